#pragma once
// The toast: a one-line message that stays 1.5 s and goes away by itself.

#include "ui/widgets/BasicMotionUIView.h"
#include "ui/widgets/MessageBoxCxtData.h"

namespace vell::ui {

class TipsWindowUIView : public BasicMotionUIView {
  public:
    static constexpr double kShowSeconds = 1.5;

    std::shared_ptr<MessageBoxCxtData> contextData;

    void SetWindowId() override { setID(ViewType::TipsWindow); }
    void InitWindowData() override;
    void ShowWindow(std::shared_ptr<BaseWindowContextData> contextData) override;
    void timeOut();
    // The text shown.
    const std::string& text() const { return text_; }

  private:
    engine::runtime::Routine waitTimeOut();
    engine::runtime::RoutineHandle timeOut_;
    std::string text_;
};

}  // namespace vell::ui
