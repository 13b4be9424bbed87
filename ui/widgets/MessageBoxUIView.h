#pragma once
// The modal message box: title, message, one centre button or a left and a right one, and a close
// button; each button hides the box and then runs its callback.

#include "ui/widgets/BasicMotionUIView.h"
#include "ui/widgets/MessageBoxCxtData.h"

namespace vell::ui {

class MessageBoxUIView : public BasicMotionUIView {
  public:
    std::shared_ptr<MessageBoxCxtData> contextData;

    void SetWindowId() override { setID(ViewType::MessageBox); }
    void InitWindowData() override;
    void InitWindow() override {}
    void ShowWindow(std::shared_ptr<BaseWindowContextData> contextData) override;

    void okClick() { clickWith(contextData ? contextData->centerCallBack : nullptr); }
    void closeClick() { clickWith(contextData ? contextData->closeCallBack : nullptr); }
    void leftClick() { clickWith(contextData ? contextData->leftCallBack : nullptr); }
    void rightClick() { clickWith(contextData ? contextData->rightCallBack : nullptr); }

    // The page of the button layout: 0 one button, 1 two buttons.
    int layoutPage() const { return layoutPage_; }
    // Whether the left or right button got its own click this show.
    bool leftBound() const { return leftBound_; }
    bool rightBound() const { return rightBound_; }

  private:
    void clickWith(std::function<void()> callback);
    void setLabel(const char* path, const std::string& value);
    void setClick(const char* path, void (MessageBoxUIView::*handler)());

    int layoutPage_ = 0;
    bool leftBound_ = false;
    bool rightBound_ = false;
};

}  // namespace vell::ui
