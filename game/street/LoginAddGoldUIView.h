#pragma once
// The offline-earnings dialog: the gold earned while away, how long, the maximum that counts; OK
// collects the gold with its effect and lets the login pop-up queue go on, exactly once.

#include <memory>

#include "game/street/LoginAddGoldCxtData.h"
#include "ui/widgets/BasicMotionUIView.h"

class LoginAddGoldUIView : public vell::ui::BasicMotionUIView {
  public:
    std::shared_ptr<LoginAddGoldCxtData> contextData;

    void SetWindowId() override;
    void InitWindowData() override;
    void InitWindow() override;
    void ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> data) override;
    void onCloseClick();
    void DestroyWindow() override;

  private:
    // Runs the close callback the first time only.
    void runCloseCallback();
    bool closed_ = false;
};
