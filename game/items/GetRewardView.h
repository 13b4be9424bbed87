#pragma once
// The reward pop-up: the granted items as cells with their counts; a tap anywhere (or at once when
// only held-back items came) opens the follow-up window and closes it, running its close callback.

#include <memory>

#include "game/items/GetRewardViewCxtData.h"
#include "ui/widgets/BasicMotionUIView.h"

class GetRewardView : public vell::ui::BasicMotionUIView {
  public:
    std::shared_ptr<GetRewardViewCxtData> contextData;

    void SetWindowId() override;
    void InitWindowData() override;
    void ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> data) override;
    void onDisplayUI() override;
    void hide() override;
    void DestroyWindow() override;

  private:
    void onClick();
};
