#pragma once
// The new-suit pop-up: the suit's name, quality and bonuses and the main role wearing it; OK leads
// on to the hero the same reward granted.

#include <memory>

#include "game/items/GetNewSuitViewCxtData.h"
#include "ui/widgets/BasicMotionUIView.h"

class GetNewSuitView : public vell::ui::BasicMotionUIView {
  public:
    std::shared_ptr<GetNewSuitViewCxtData> contextData;

    void SetWindowId() override;
    void InitWindowData() override;
    void ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> data) override;
    void EnterAnimationComplete() override;
    void DestroyWindow() override;
};
