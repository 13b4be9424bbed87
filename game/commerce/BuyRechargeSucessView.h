#pragma once
// The recharge-success dialog: what the server delivered and the VIP progress; a touch anywhere
// closes it. It is drawn once, when shown.

#include <memory>

#include "game/commerce/BuyRechargeSucessViewCxtData.h"
#include "ui/widgets/BasicMotionUIView.h"

class BuyRechargeSucessView : public vell::ui::BasicMotionUIView {
  public:
    std::shared_ptr<BuyRechargeSucessViewCxtData> contextData;

    void SetWindowId() override;
    void InitWindowData() override;
    void ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> data) override;
    void hide() override;
    void DestroyWindow() override;

  private:
    void draw();
};
