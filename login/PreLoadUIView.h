#pragma once
// The hidden pre-load window: draws the main character's avatar once, then hides and goes.

#include <memory>

#include "engine/runtime/Routine.h"
#include "login/PreLoadViewCxtData.h"
#include "ui/framework/UIWindowBase.h"

class PreLoadUIView : public vell::ui::UIWindowBase {
  public:
    static constexpr double kHideSeconds = 0.1;

    std::shared_ptr<PreLoadViewCxtData> contextData;

    void SetWindowId() override;
    void InitWindowData() override;
    void InitWindow() override;
    void ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> context) override;

  private:
    engine::runtime::Routine hideLater();
};
