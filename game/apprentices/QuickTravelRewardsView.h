#pragma once
// The quick-travel sum: one row per group with its cells; a click closes it and runs its close
// callback once.

#include <memory>

#include "game/apprentices/QuickTravelRewardsCxtData.h"
#include "ui/widgets/BasicMotionUIView.h"

class QuickTravelRewardsView : public vell::ui::BasicMotionUIView {
  public:
    std::shared_ptr<QuickTravelRewardsCxtData> contextData;
    float totalHeight = 0;

    void SetWindowId() override;
    void InitWindowData() override;
    void InitWindow() override;
    void ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> data) override;
    void onDisplayUI() override;
    void hide() override;
    void DestroyWindow() override;

  private:
    bool closed_ = false;
};
