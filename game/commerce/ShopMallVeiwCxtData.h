#pragma once
// The shop mall: the single goods of the shop table with their purchase limits, the discount
// packages of activity 30001 with their bought counts and period, the blue-diamond check before a
// purchase and the two purchase requests.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/TimeCounter.h"
#include "engine/runtime/Input.h"
#include "net/messages/activities.pb.h"
#include "net/messages/shop.pb.h"
#include "ui/framework/BaseWindowContextData.h"
#include "ui/framework/GameTool.h"

class UserValue;

enum class ShopType : std::int32_t { Single = 0, Discount = 1 };

struct SingleItemInfoData {
    std::int32_t id = 0;
    std::int32_t itemId = 0;
    std::string buyNum;
    std::int32_t needDiamond = 0;
    std::string vipLevel;
    std::string itemName;
    std::int32_t cLimit = 0;
    std::int32_t cIsVIP = 0;
    std::string itemImg;
    std::string diamonImg;
};

struct DisCountShopItemCxtData {
    std::int32_t id = 0;
    std::string name;
    std::int32_t costItemId = 0;
    std::string costItemNums_Original;
    std::string costItemNums_Discount;
    std::vector<vell::ui::RewardItemCxtData> itemList;
    std::string costItemIcon;
    std::string numLabel;
};

class ShopMallVeiwCxtData : public vell::ui::BaseWindowContextData {
  public:
    enum ShowDiscount { Show = 0, NotShow = 1 };
    static constexpr std::int32_t kDiscountActivityType = 30001;

    explicit ShopMallVeiwCxtData(ShopType type);
    ~ShopMallVeiwCxtData() override;

    std::string txt_single1, txt_single2, txt_package1, txt_package2, txt_title;
    std::int32_t curType = 0;
    std::int32_t curStatus = Show;
    std::vector<SingleItemInfoData> singleItemInfos;
    // None until the activity's user data first arrives.
    std::shared_ptr<std::vector<DisCountShopItemCxtData>> discountShopItemList;
    std::string timeLabel, timeValue, leftTimeLabel;
    vell::core::TimeCounter::Ptr leftTimer;
    std::shared_ptr<moraline::ActivityInfo> activityData;
    std::int32_t diamonId = 1;
    std::int64_t activityId = 0;
    std::int64_t blueDiamonNum = 0;
    engine::runtime::Vec2 curBtnPos;

    void OnUIEnable() override;
    void onItemData(const std::shared_ptr<moraline::SyncShopDataMsg>& current);
    void onActivtyDataChange(const std::shared_ptr<moraline::UserActivityData>& current);
    void DiamondNum(const std::shared_ptr<UserValue>& current);

    // The purchases: false when the blue diamonds are short (the not-enough box opens), else sent.
    bool buySingle(const SingleItemInfoData& item, engine::runtime::Vec2 pos);
    bool buyPackage(const DisCountShopItemCxtData& item);
    void BuyShopResp(const moraline::BuyShopResp& resp);
    void GetActivityRewardResp(const moraline::GetActivityRewardResp& resp);

    // A single good from its shop row, with `bought` of it bought (none: no purchase data yet).
    static std::optional<SingleItemInfoData> singleItem(std::int32_t shopId,
                                                        std::optional<std::int32_t> bought);
    // A package from its condition; none (logged) when the condition lacks the parameters it reads.
    static std::optional<DisCountShopItemCxtData> package(const moraline::ActivityConditionInfo& condition,
                                                          const moraline::UserActivityData* user);

    void dispose() override;
    const vell::core::MethodTable& eventMethods() const override;
};
