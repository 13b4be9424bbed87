#pragma once
// The recharge-success dialog's view-model: what was delivered and how far the VIP experience now is
// from the next level.

#include <string>
#include <vector>

#include "net/messages/shop.pb.h"
#include "ui/framework/BaseWindowContextData.h"
#include "ui/framework/GameTool.h"

class BuyRechargeSucessViewCxtData : public vell::ui::BaseWindowContextData {
  public:
    explicit BuyRechargeSucessViewCxtData(const moraline::RewardListMsg& reward);

    std::string title;
    std::string subTitle;
    std::string descript;
    std::vector<vell::ui::RewardItemCxtData> rewardList;
    float progress = 0;
    std::string vipValue;
    std::string descriptLabel;
    bool isMaxLevel = false;

    using BaseWindowContextData::initData;
    void initData(const moraline::RewardListMsg& reward);
    void OnUIEnable() override;
    void onVipChange(int last, int level);
};
