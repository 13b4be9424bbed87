#pragma once
// The turntable window's model: the lucky and star wheels (cells, costs, tickets, luck value, free
// draws, countdowns), the draw and its reply, the turntable shop's entries and currencies, and the
// marquee lines of the latest turntable wins.

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/TimeCounter.h"
#include "engine/runtime/Object.h"
#include "engine/ui/UiObject.h"
#include "game/activities/turntable/TurnAnimation.h"
#include "net/messages/activities.pb.h"
#include "ui/framework/BaseWindowContextData.h"

class ItemData;
class UserValue;

class TurnTableViewCxtData : public vell::ui::BaseWindowContextData {
  public:
    static constexpr std::int32_t kLuckyType = 70001;
    static constexpr std::int32_t kStarType = 70002;
    static constexpr std::int32_t kShopType = 70003;
    // The prompt of an activity that is not available.
    static constexpr std::int32_t kNotAvailable = 10002;

    enum class StarDisPlay : std::int32_t { On = 0, Off = 1 };
    enum class ShopItemType : std::int32_t { Item = 0, Hero = 1, Cloth = 2 };
    enum class LimitStatus : std::int32_t { notLimit = 0, isLimit = 1 };
    enum class VipStatus : std::int32_t { notVIP = 0, isVIP = 1 };
    // What a draw button led to.
    enum class DrawAction { Sent, Confirm, Exchange, Recharge, None };

    struct TurnItemData {
        std::int32_t ID = 0;
        std::string No, name, img, nums;
        std::int32_t cVip = 0;
        std::string vipLabel;
    };
    struct LuckShopItemData {
        std::int32_t id = 0;
        std::int32_t itemId = 0;
        std::string buyNum;
        std::int32_t canBuyNum = 0;
        std::int32_t needCost = 0;
        std::string vipLevel, itemName;
        std::int32_t cLimit = 0;
        std::int32_t cIsVIP = 0;
        std::string itemImg, costImg;
        ShopItemType cType = ShopItemType::Item;
    };
    // One "item,count" entry of a cost text.
    struct Cost {
        std::int32_t id = 0;
        std::int32_t num = 0;
    };

    TurnTableViewCxtData();

    std::string title, txt_luckcy, txt_star, txt_store, btn_oneLabel, btn_tenLabel, txt_numL, txt_numR,
        value_numL, value_numR, txt_luckNum, txt_luckdec, txt_time, value_time, txt_tips, txt_tishi,
        txt_xycsbz, txt_first, txt_diamonNum1, txt_diamonNum2, txt_dayFree, txt_freedec, txt_Startime,
        value_Startime, txt_xzcjts, txt_myzgslxz, txt_itemNum1, txt_itemNum2;
    std::int32_t costID1 = 6066, costID2 = 6065;
    std::string costImg1, costImg2;
    std::vector<LuckShopItemData> luckShopItems;
    std::int64_t luckyID = 0, starID = 0, shopID = 0;
    std::int32_t rewardNo = 0;
    std::int32_t curLuckyNum = 0;
    std::int64_t blueDiamonNum = 0, starDiamonNum = 0;
    std::int32_t useNum = 0;
    std::vector<TurnItemData> ListLuckyData, ListStarData;
    vell::core::TimeCounter::Ptr leftTimerBylucky, leftTimeByStar;
    std::vector<moraline::RewardMsg> rewardList;
    bool luckRedPoint = false, starRedPoint = false;
    StarDisPlay starTurnDisplay = StarDisPlay::Off;
    std::int32_t itemDisplay = 1;
    std::int32_t uiSelected = 0;
    std::deque<std::string> msgQue;
    std::vector<std::string> msgList;
    std::int32_t luckyNumId = 0, luckyTimeNum_1 = 0, luckyTimeNum_10 = 0, luckyBlueId = 0, luckyBlueNum_1 = 0,
                 luckyBlueNum_10 = 0, starDiamonId = 0, starTimeNum_1 = 0, starTimeNum_10 = 0;
    engine::runtime::Weak<engine::ui::UiObject> curUI;
    // Both the lucky wheel and the shop were found when the model was built.
    bool complete = false;

    // "id,count;id,count": the entries in order; none (logged) for a malformed text.
    static std::optional<std::vector<Cost>> parseCosts(std::string_view text);
    static ShopItemType GetShopItemType(std::int32_t itemId);
    static bool IsHeroOrNot(std::int32_t itemId);
    // The luck value padded to three digits.
    static std::string luckText(const std::string& value);

    void updata(std::int32_t page);
    void InitPage1();
    void InitPage2();
    void InitPage3(const std::shared_ptr<moraline::ActivityInfo>& shop);
    std::vector<TurnItemData> AnalysisParam(const moraline::ActivityInfo& info) const;
    void refreshTickets();
    // The draw buttons of the page on screen: num 1 or 10.
    DrawAction drawLucky(std::int32_t num);
    DrawAction drawStar(std::int32_t num);
    void TurntableReq(std::int64_t id, std::int32_t num, engine::ui::UiObject* ui);
    void TurnTableBuyShopReq(std::int32_t id);
    void GetActivityRewardResp(const moraline::GetActivityRewardResp& info);
    // The prize position in a wheel's cells: the first cell numbered rewardNo, else 0.
    std::int32_t targetOf(TurnTableType type) const;
    // The spin ended (or could not start): rewards, touch back, marquee.
    void onSpinEnd();
    void releaseTouch();

    void onLuckData(const std::shared_ptr<moraline::UserActivityData>& current);
    void onStarData(const std::shared_ptr<moraline::UserActivityData>& current);
    void onSyncShopData(const std::shared_ptr<moraline::UserActivityData>& current);
    void SyncTalkDataMsg(const std::shared_ptr<std::vector<moraline::TalkDataMsg>>& current);
    // Hands the marquee lines to the strip (line, priority) and clears them.
    std::vector<std::string> takeMarquee();

    void dispose() override;
    const vell::core::MethodTable& eventMethods() const override;

  private:
    static std::string itemCount(std::int32_t id);
};
