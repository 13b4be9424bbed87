#pragma once
// The reward pop-up's model: the granted items as cells, and the heroes, pets, suits and
// suit-completing apparel held back for the windows that follow it.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "net/messages/login.pb.h"
#include "ui/framework/BaseWindowContextData.h"
#include "ui/framework/GameTool.h"

class GetRewardViewCxtData : public vell::ui::BaseWindowContextData {
  public:
    GetRewardViewCxtData(const moraline::RewardListMsg& itemData, std::function<void()> callback);

    std::string txt_getReward;
    std::string txt_close;
    std::shared_ptr<std::vector<vell::ui::RewardItemCxtData>> rewardItemList =
        std::make_shared<std::vector<vell::ui::RewardItemCxtData>>();
    std::vector<std::int32_t> recordList;
    std::string msg;
    int uiCtype = 0;
    std::string soundUrl;

    using BaseWindowContextData::initData;
    void initData(const moraline::RewardListMsg& itemData, std::function<void()> callback);
    // Whether an item of that kind is held back for its own window.
    static bool IsResItem(std::int32_t itemId, std::int32_t type);
    // Opens the window that follows for the held-back ids, then empties the list.
    static void ShowNextWindow(std::vector<std::int32_t>& rewardList);
    // The suit an apparel piece belongs to: the last suit row listing it; 0 for none.
    static std::int32_t suitOfApparel(std::int32_t apparelId);
};
