#pragma once
// The star-up window of a shop: now and after the next star, the cost item on the button.

#include <memory>

#include "game/street/BuildeUpStarCxtData.h"
#include "ui/widgets/BasicMotionUIView.h"

class BuildeUpStarUIView : public vell::ui::BasicMotionUIView {
  public:
    std::shared_ptr<BuildeUpStarCxtData> contextData;

    void SetWindowId() override;
    void InitWindowData() override;
    void InitWindow() override;
    void ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> data) override;
    void DestroyWindow() override;
};
