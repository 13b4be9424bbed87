#pragma once
// The view-model of the role-title upgrade window: the current and next title with three perks side
// by side, the next title's rewards, the experience bar and the upgrade request.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "net/messages/login.pb.h"
#include "ui/framework/BaseWindowContextData.h"

class MainRolerUpGradeCxtData : public vell::ui::BaseWindowContextData {
  public:
    struct UpLevelData {
        std::string prevValue;
        std::string nextValue;
        std::string label;
    };
    struct MainRoleRewardItemData {
        std::int32_t itemId = 0;
        std::string icon;
        std::int32_t type = 0;  // 2 hero, 4 apparel
        std::int32_t quality = 0;
        std::string desc;
    };
    // The client code of "not enough title experience".
    static constexpr std::int32_t kNotEnoughCode = 26;

    explicit MainRolerUpGradeCxtData(std::function<void()> callback = nullptr) {
        closeCallBack = std::move(callback);
    }

    std::string title;
    std::string buttonLabel;
    std::string curLevelName;
    std::string nextLevelName;
    std::shared_ptr<std::vector<MainRoleRewardItemData>> rewardItems =
        std::make_shared<std::vector<MainRoleRewardItemData>>();
    float progress = 0;
    std::string maxFashionLabel;
    std::string maxFashionValue;
    std::string heroImageBg;
    std::shared_ptr<std::vector<UpLevelData>> upLevelList = std::make_shared<std::vector<UpLevelData>>();
    bool canUpLevel = false;
    std::int64_t curTitleExp = 0;
    std::int32_t heroId = 0;
    bool isMax = false;

    void initData() override;
    void OnUIEnable() override;
    void onLevelChange(std::int32_t level);
    void UpTitleReq();
    void UpTitleResp(const moraline::UpTitleResp& resp);
    void dispose() override;

    const vell::core::MethodTable& eventMethods() const override;
};
