#pragma once
// The switch-account window: choosing the current channel logs out; another logs in with it.

#include <memory>

#include "login/LogoutViewCxtData.h"
#include "ui/widgets/BasicMotionUIView.h"

class GameLoginOutView : public vell::ui::BasicMotionUIView {
  public:
    std::shared_ptr<LogoutViewCxtData> contextData;

    void SetWindowId() override;
    void InitWindowData() override;
    void InitWindow() override;
    void ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> context) override;
    void onDisplayUI() override;
};
