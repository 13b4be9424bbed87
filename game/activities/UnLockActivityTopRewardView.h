#pragma once
// The premium track's unlock pop-up: what the purchase grants at once and later, and the buy button
// with the price.

#include <memory>

#include "game/activities/UnLockTopRewardViewCxtData.h"
#include "ui/widgets/BasicMotionUIView.h"

class UnLockActivityTopRewardView : public vell::ui::BasicMotionUIView {
  public:
    std::shared_ptr<UnLockTopRewardViewCxtData> contextData;

    void SetWindowId() override;
    void InitWindowData() override;
    void InitWindow() override;
    void ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> _contextData) override;
    void onDisplayUI() override;
    void DestroyWindow() override;
};
