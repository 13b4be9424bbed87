#pragma once
// The pop-up that announces a newly unlocked shop after a dungeon fight: confirm lets the caller's
// queue go on; "go" returns to the street and leads to the shop.

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/items/ExtendRewardData.h"
#include "ui/framework/BaseWindowContextData.h"
#include "ui/framework/ViewType.h"
#include "ui/widgets/BasicMotionUIView.h"

class UnLockBuildingViewCxtData : public vell::ui::BaseWindowContextData {
  public:
    explicit UnLockBuildingViewCxtData(const ExtendRewardData& reward);

    std::string name;
    std::string title;
    std::string leftButtonLabel;
    std::string rihgtButtonLabel;
    std::string thumb;
    // None for a reward of another feature.
    std::optional<vell::ui::ViewType> gotoPlace;
    std::int32_t targetID = 0;
    std::vector<std::any> gotoParam;
};

class UnLockNewFeaterView : public vell::ui::BasicMotionUIView {
  public:
    std::shared_ptr<UnLockBuildingViewCxtData> contextData;

    void SetWindowId() override;
    void InitWindowData() override;
    void ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> data) override;
    void onGotoClick();
    void onConfirmClick();
    void DestroyWindow() override;
};
