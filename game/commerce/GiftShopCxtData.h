#pragma once
// The cash gift-pack shop: the packs of the gift-pack activity as a menu, and the detail of one pack
// (contents, daily limit against the bought count, VIP badge, rebate, price, countdown) with its
// purchase.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/TimeCounter.h"
#include "net/messages/activities.pb.h"
#include "ui/framework/BaseWindowContextData.h"
#include "ui/framework/GameTool.h"

namespace vellGameData {
class TC_RECHARGE_ITEM;
}

class GiftShopCxtData : public vell::ui::BaseWindowContextData {
  public:
    // The activity whose conditions name the packs.
    static constexpr std::int32_t kGiftPackActivity = 50001;
    // The recharge-item type of a pack shown in the gift-pack screens.
    static constexpr std::int32_t kGiftPackType = 4;
    struct MenuListData {
        std::int32_t id = 0;
        std::string icon;
        std::string name;
    };

    GiftShopCxtData();
    ~GiftShopCxtData() override;

    std::vector<MenuListData> menuList;
    vell::core::TimeCounter::Ptr leftTimer;

    void initData() override;
    // The menu record of a pack row.
    static MenuListData menuOf(const vellGameData::TC_RECHARGE_ITEM& row);
    // The rows of the packs shown in the gift-pack screens, in table order.
    static std::vector<MenuListData> packRows();
    // Seconds from now to the activity's end, never below 0.
    static std::int64_t secondsLeft(const moraline::ActivityInfo& info);
    void dispose() override;
};

class GiftShopInfoMcCxtData : public vell::ui::BaseWindowContextData {
  public:
    // The refusal of a purchase with none left.
    static constexpr std::int32_t kNoneLeft = 292;

    explicit GiftShopInfoMcCxtData(std::int32_t id);
    ~GiftShopInfoMcCxtData() override;

    std::string giftName, tips, limit, limitNum, time, fanli, percent, only, vipLV;
    std::vector<vell::ui::RewardItemCxtData> rewardItems;
    std::int32_t currentId = 0;
    std::string btn_buyLabel;
    std::int32_t vipStatus = 0;
    std::int32_t limitStatus = 0;
    std::int32_t backStatus = 0;
    vell::core::TimeCounter::Ptr leftTimer;
    std::int32_t leftBuyTime = 0;
    std::int32_t maxBuyNum = 0;

    using BaseWindowContextData::initData;
    void initData(std::int32_t id);
    // The rebate text of a rebate in hundredths of a percent: 500 gives "5%", 150 gives "1.5%".
    static std::string percentText(std::int32_t rebate);
    void onSyncUserData(const std::shared_ptr<moraline::UserActivityData>& current);
    void reBuyGiftPack();
    void dispose() override;

  private:
    void stopTimer();
};
