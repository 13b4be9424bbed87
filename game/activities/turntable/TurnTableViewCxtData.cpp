/*
 * Holds the state behind the turntable window: texts, wheel cells, shop entries, costs and the
 * reply of a draw. The constructor reads the activities, fills the three pages and then subscribes
 * to user values, bag items, activity data and talk messages; the handlers update fields and ask
 * for a redraw. A draw goes from drawLucky or drawStar through TurntableReq to the server,
 * GetActivityRewardResp stores the prize and blocks touch, and onSpinEnd shows the rewards and
 * gives touch back. curUI, rewardNo and rewardList link these steps, so a draw has to pass through
 * them in that order.
 */
#include "game/activities/turntable/TurnTableViewCxtData.h"

#include <algorithm>
#include <limits>

#include "content/ProtoDatabase.h"
#include "content/resources/ResMgr.h"
#include "content/tables/ItemRows.h"
#include "content/tables/ListText.h"
#include "core/DebugTool.h"
#include "core/GameConfig.h"
#include "core/Language.h"
#include "engine/script/MethodHooks.h"
#include "game/commerce/CommerceLaunchers.h"
#include "game/items/ItemsLaunchers.h"
#include "model/ActivityDataMgr.h"
#include "model/BagDataMgr.h"
#include "model/CommerceText.h"
#include "model/ItemData.h"
#include "model/TalkDataMgr.h"
#include "model/UserData.h"
#include "net/ServerNumbers.h"
#include "net/messages/ProtoColID.h"
#include "ui/framework/GameTool.h"
#include "ui/framework/UIMgr.h"

using vell::core::DebugTool;
using vell::core::Language;

namespace {

using User = std::shared_ptr<moraline::UserActivityData>;
// Bounds msgQue while one SyncTalkDataMsg call fills it; msgList is not measured against it.
constexpr std::size_t kMarqueeLines = 10;

std::string iconOf(std::int32_t itemId) {
    return vell::content::ResMgr::getAssetsPath(vell::content::ResIconType::ItemIcon, std::to_string(itemId));
}

// Gives null when the table has no such id, so each caller tests the result before reading it.
const vellGameData::TC_ITEM* itemRow(std::int32_t itemId) {
    return vell::content::ProtoDatabase::getInstance().GetTypeAndId<vellGameData::TC_ITEM>(itemId);
}

// Reads one positional parameter as a number. A position past the end, text that is no number and
// a refused value all give 0, so callers cannot tell a missing parameter from a real 0. With three
// parameters, index 3 gives 0.
std::int32_t paramInt(const moraline::ActivityConditionInfo& c, int index) {
    if (index >= c.paramlist_size()) return 0;
    // An id, a VIP level, a price or a limit: a negative one is refused and counts as none.
    const auto value = vell::content::parseInt32(c.paramlist(index));
    return value ? vell::core::server::inRange("ActivityConditionInfo.paramList", *value, 0,
                                               std::numeric_limits<std::int32_t>::max())
                       .value_or(0)
                 : 0;
}

}  // namespace

// Order matters here: the activity ids are set before the "ActivityMSG" keys are built from them,
// and the pages are filled before the handlers that update them are registered. A missing activity
// leaves its id at 0 and its handler unregistered.
TurnTableViewCxtData::TurnTableViewCxtData() {
    title = Language::getText("lucky_turntable_txt_xydwj");
    txt_luckcy = Language::getText("lucky_turntable_txt_xyzp");
    txt_star = Language::getText("lucky_turntable_txt_xzzp");
    txt_store = Language::getText("lucky_turntable_txt_xysd");
    auto* activities = ActivityDataMgr::getInstance();
    const auto lucky = activities ? activities->getActivityInfoByType(kLuckyType) : nullptr;
    const auto star = activities ? activities->getActivityInfoByType(kStarType) : nullptr;
    const auto shop = activities ? activities->getActivityInfoByType(kShopType) : nullptr;
    updata(uiSelected);
    // Only the lucky wheel and the shop are required. The star wheel is optional, and its absence
    // merely switches starTurnDisplay to Off at the end.
    complete = lucky && shop;
    if (!lucky) DebugTool::LogError("turntable: no open lucky wheel (" + std::to_string(kLuckyType) + ")");
    if (!shop) DebugTool::LogError("turntable: no open turntable shop (" + std::to_string(kShopType) + ")");
    luckyID = lucky ? lucky->id() : 0;
    shopID = shop ? shop->id() : 0;
    const auto now = vell::core::TimeCounter::now();
    // Without a lucky activity the timer is still created, with a duration of 0, so the pointer
    // does not depend on the activity being open.
    leftTimerBylucky = vell::core::TimeCounter::CreateTimer(lucky ? lucky->endtime() - now : 0);
    ListLuckyData.clear();
    ListStarData.clear();
    if (lucky) ListLuckyData = AnalysisParam(*lucky);
    InitPage1();
    InitPage2();
    InitPage3(shop);
    // The two balances kept here are what drawLucky and drawStar compare with the price. A null
    // value counts as a balance of 0.
    addPropertyChange<std::shared_ptr<UserValue>>(
        "UserValue1", [this](const auto&, const std::shared_ptr<UserValue>& current, bool) {
            blueDiamonNum = current ? current->itemNums() : 0;
        });
    addPropertyChange<std::shared_ptr<UserValue>>(
        "UserValue18", [this](const auto&, const std::shared_ptr<UserValue>& current, bool) {
            starDiamonNum = current ? current->itemNums() : 0;
        });
    if (shop)
        addPropertyChange<User>("ActivityMSG" + std::to_string(shopID),
                                [this](const User&, const User& current, bool) { onSyncShopData(current); });
    if (lucky)
        addPropertyChange<User>("ActivityMSG" + std::to_string(luckyID),
                                [this](const User&, const User& current, bool) { onLuckData(current); });
    using Bag = std::shared_ptr<ItemData>;
    // Uses the same "x" plus count format as itemCount, which InitPage3 used for the first value,
    // so the label keeps its look when the bag changes.
    addPropertyChange<Bag>(std::string(BagDataMgr::kItemKey) + std::to_string(costID1),
                           [this](const Bag&, const Bag& current, bool) {
                               txt_itemNum1 = "x" + std::to_string(current ? current->itemNums() : 0);
                           });
    addPropertyChange<Bag>(std::string(BagDataMgr::kItemKey) + std::to_string(costID2),
                           [this](const Bag&, const Bag& current, bool) {
                               txt_itemNum2 = "x" + std::to_string(current ? current->itemNums() : 0);
                           });
    using Talk = std::shared_ptr<std::vector<moraline::TalkDataMsg>>;
    addPropertyChange<Talk>(TalkDataMgr::listKey(TalkType::Turn),
                            [this](const Talk&, const Talk& current, bool) { SyncTalkDataMsg(current); });
    // starID has to be assigned before the subscription below, because it is part of the key and
    // onStarData uses it to ask for the red point.
    if (star) {
        starTurnDisplay = StarDisPlay::On;
        starID = star->id();
        leftTimeByStar = vell::core::TimeCounter::CreateTimer(star->endtime() - now);
        ListStarData = AnalysisParam(*star);
        addPropertyChange<User>("ActivityMSG" + std::to_string(starID),
                                [this](const User&, const User& current, bool) { onStarData(current); });
    } else {
        starTurnDisplay = StarDisPlay::Off;
    }
}

// Splits the text into entries at ';' and each entry into id and count at ','. "7,1;8,20" gives
// {7, 1} and {8, 20}. One bad entry rejects the whole text: "7,1;8" gives nullopt, since its
// second entry has a single part. Callers therefore never work with a partly read list.
std::optional<std::vector<TurnTableViewCxtData::Cost>> TurnTableViewCxtData::parseCosts(
    std::string_view text) {
    SCRIPT_HOOK_STATIC(TurnTableViewCxtData, parseCosts, text);
    std::vector<Cost> costs;
    for (const auto& entry : vell::ui::GameTool::toList(text, ';')) {
        const auto parts = vell::ui::GameTool::toList(entry, ',');
        const auto id = parts.size() == 2 ? vell::content::parseInt32(parts[0]) : std::nullopt;
        const auto num = parts.size() == 2 ? vell::content::parseInt32(parts[1]) : std::nullopt;
        if (!id || !num) {
            DebugTool::LogError("turntable: malformed cost \"" + std::string(text) + "\"");
            return std::nullopt;
        }
        costs.push_back({*id, *num});
    }
    return costs;
}

// Sorts a shop entry by the item_type of its row: 2 is Hero, 4 is Cloth, everything else is Item.
// An item without a row is also Item, so the result is usable without a further check.
TurnTableViewCxtData::ShopItemType TurnTableViewCxtData::GetShopItemType(std::int32_t itemId) {
    SCRIPT_HOOK_STATIC(TurnTableViewCxtData, GetShopItemType, itemId);
    const auto* row = itemRow(itemId);
    if (!row) return ShopItemType::Item;
    if (row->item_type() == 2) return ShopItemType::Hero;
    if (row->item_type() == 4) return ShopItemType::Cloth;
    return ShopItemType::Item;
}

// Uses the same type value 2 as GetShopItemType, so the two have to change together. An item
// without a row is no hero.
bool TurnTableViewCxtData::IsHeroOrNot(std::int32_t itemId) {
    SCRIPT_HOOK_STATIC(TurnTableViewCxtData, IsHeroOrNot, itemId);
    const auto* row = itemRow(itemId);
    return row && row->item_type() == 2;
}

// Pads to three characters with leading zeros: "7" becomes "007" and "42" becomes "042". Longer
// text and empty text pass through unchanged.
std::string TurnTableViewCxtData::luckText(const std::string& value) {
    SCRIPT_HOOK_STATIC(TurnTableViewCxtData, luckText, value);
    if (value.size() == 1) return "00" + value;
    if (value.size() == 2) return "0" + value;
    return value;
}

void TurnTableViewCxtData::updata(std::int32_t page) {
    SCRIPT_HOOK(TurnTableViewCxtData, updata, page);
    uiSelected = page;
    reDrawUI();
}

// Besides the texts, this reads the draw costs of both wheels, so it has to run before any draw is
// priced. A cost text that fails to parse becomes an empty list, and the fields it would have set
// keep their previous values.
void TurnTableViewCxtData::InitPage1() {
    SCRIPT_HOOK(TurnTableViewCxtData, InitPage1);
    btn_oneLabel = "[color=12]" + Language::getText("lucky_turntable_btn_c1c");
    btn_tenLabel = "[color=23]" + Language::getText("lucky_turntable_btn_c10c");
    txt_xycsbz = Language::getText("lucky_turntable_txt_xyzbzts");
    txt_tishi = Language::getText("txt_tishi");
    txt_numL = txt_numR = Language::getText("lucky_turntable_txt_xycs");
    txt_tips = Language::getText("lucky_turntable_txt_mzsm");
    txt_time = Language::getText("lucky_turntable_txt_hdsysj");
    txt_luckdec = commerce::format("lucky_turntable_txt_xyzpsm", {"200"});
    const auto one = parseCosts(vell::core::GameConfig::lucky_turntable_1()).value_or(std::vector<Cost>{});
    const auto ten = parseCosts(vell::core::GameConfig::lucky_turntable_10()).value_or(std::vector<Cost>{});
    // The position decides the meaning: the first entry is the ticket cost, the second the diamond
    // cost. The ids come from this single-draw text alone; the ten-draw text below supplies only
    // counts.
    if (one.size() >= 2) {
        luckyNumId = one[0].id;
        luckyTimeNum_1 = one[0].num;
        luckyBlueId = one[1].id;
        luckyBlueNum_1 = one[1].num;
    } else {
        DebugTool::LogError("turntable: lucky_turntable_1 names no ticket and diamond cost");
    }
    if (ten.size() >= 2) {
        luckyTimeNum_10 = ten[0].num;
        luckyBlueNum_10 = ten[1].num;
    } else {
        DebugTool::LogError("turntable: lucky_turntable_10 names no ticket and diamond cost");
    }
    const auto starOne =
        parseCosts(vell::core::GameConfig::star_diamond_turntable_1()).value_or(std::vector<Cost>{});
    const auto starTen =
        parseCosts(vell::core::GameConfig::star_diamond_turntable_10()).value_or(std::vector<Cost>{});
    // The star wheel has one currency, so one entry is enough. As with the lucky wheel, the id is
    // taken from the single-draw cost.
    if (!starOne.empty()) {
        starDiamonId = starOne[0].id;
        starTimeNum_1 = starOne[0].num;
    }
    if (!starTen.empty()) starTimeNum_10 = starTen[0].num;
    // Must come last: it counts the item luckyNumId and colours the labels by luckyTimeNum_1 and
    // luckyTimeNum_10, all set above.
    refreshTickets();
}

void TurnTableViewCxtData::InitPage2() {
    SCRIPT_HOOK(TurnTableViewCxtData, InitPage2);
    txt_Startime = Language::getText("lucky_turntable_txt_hdsysj");
    txt_xzcjts = Language::getText("lucky_turntable_txt_xzcjts");
    txt_myzgslxz = Language::getText("role_txt_xzbgts");
    txt_first = Language::getText("lucky_turntable_txt_scmf");
    txt_dayFree = Language::getText("lucky_turntable_txt_xzzpsm");
    txt_freedec = Language::getText("lucky_turntable_txt_xzzpsm2");
    txt_diamonNum1 = commerce::format("lucky_turntable_btn_xzsl", {"50"});
    txt_diamonNum2 = commerce::format("lucky_turntable_btn_xzsl", {"450"});
}

// Rebuilds the shop entries from the conditions of the activity. Parameters are read by position:
// 0 is the item, 2 the item whose icon stands for the cost, 3 the price, 4 the purchase limit and
// 5 the VIP level. With a null shop the list stays empty, but the two balance labels and icons are
// still filled.
void TurnTableViewCxtData::InitPage3(const std::shared_ptr<moraline::ActivityInfo>& shop) {
    SCRIPT_HOOK(TurnTableViewCxtData, InitPage3, shop);
    luckShopItems.clear();
    if (shop) {
        const std::string limit = Language::getText("shop_txt_xg2");
        for (const auto& c : shop->condition()) {
            LuckShopItemData entry;
            entry.id = c.id();
            entry.itemId = paramInt(c, 0);
            entry.needCost = paramInt(c, 3);
            entry.canBuyNum = paramInt(c, 4);
            const auto vip = paramInt(c, 5);
            // Starts with the limit on both sides, so a limit of 5 reads 5/5. onSyncShopData
            // replaces the label once a bought count arrives.
            entry.buyNum = "[color=24]" + limit + std::to_string(entry.canBuyNum) + "/" +
                           std::to_string(entry.canBuyNum);
            entry.vipLevel = "VIP" + std::to_string(vip);
            // An entry whose item has no row is logged but kept, without name and image;
            // AnalysisParam, by contrast, drops such a cell.
            if (const auto* row = itemRow(entry.itemId)) {
                entry.itemName = vellGameData::realName(*row);
                entry.itemImg = vellGameData::turnTabelShopIcon(*row);
            } else {
                DebugTool::LogError("turntable shop: goods item " + std::to_string(entry.itemId) +
                                    " has no row");
            }
            // A limit of 0 means unlimited and a VIP level of 0 means no VIP condition. cLimit and
            // cIsVIP turn these into 0 or 1.
            entry.cLimit = entry.canBuyNum != 0 ? 1 : 0;
            entry.cIsVIP = vip != 0 ? 1 : 0;
            entry.costImg = iconOf(paramInt(c, 2));
            entry.cType = GetShopItemType(entry.itemId);
            luckShopItems.push_back(std::move(entry));
        }
    }
    txt_itemNum1 = itemCount(costID1);
    txt_itemNum2 = itemCount(costID2);
    costImg1 = iconOf(costID1);
    costImg2 = iconOf(costID2);
}

std::string TurnTableViewCxtData::itemCount(std::int32_t id) {
    return "x" + std::to_string(BagDataMgr::getItemNums(id));
}

// Turns the conditions of a wheel activity into its cells, in the order given. Parameter 0 is the
// prize item, 1 its count and 2 the VIP value. A condition without an item row is skipped, so a
// cell's index can differ from its condition's position; No keeps the condition id for targetOf.
std::vector<TurnTableViewCxtData::TurnItemData> TurnTableViewCxtData::AnalysisParam(
    const moraline::ActivityInfo& info) const {
    SCRIPT_HOOK(TurnTableViewCxtData, AnalysisParam, info);
    std::vector<TurnItemData> cells;
    const std::string badge = Language::getText("lucky_turntable_txt_xy");
    for (const auto& c : info.condition()) {
        const auto* row = itemRow(paramInt(c, 0));
        if (!row) {
            DebugTool::LogError("turntable: prize of cell " + std::to_string(c.id()) + " has no item row");
            continue;
        }
        TurnItemData cell;
        cell.ID = row->id();
        cell.No = std::to_string(c.id());
        // The trailing "x" leads into the count, which is kept apart in nums.
        cell.name = vellGameData::realName(*row) + "x";
        cell.img = vellGameData::itemIcon(*row);
        // The prize's count is an amount: one that is none shows none.
        if (c.paramlist_size() > 1)
            cell.nums = vell::core::server::amount("ActivityConditionInfo.paramList", c.paramlist(1))
                            ? c.paramlist(1)
                            : "0";
        cell.cVip = paramInt(c, 2);
        cell.vipLabel = badge;
        cells.push_back(std::move(cell));
    }
    return cells;
}

// Takes a fresh ticket count from the bag and rebuilds both labels. With 3 tickets and costs of 1
// and 10, the left label is "[color=4]3/1" and the right one "[color=6]3/10"; color=6 marks too
// few tickets.
void TurnTableViewCxtData::refreshTickets() {
    SCRIPT_HOOK(TurnTableViewCxtData, refreshTickets);
    const auto owned = BagDataMgr::getItemNums(luckyNumId);
    // The bag count is clamped to 0..INT32_MAX before the narrowing, so a huge count stays at the
    // maximum instead of wrapping to a negative one.
    curLuckyNum = static_cast<std::int32_t>(std::clamp<std::int64_t>(owned, 0, INT32_MAX));
    value_numL = std::string(curLuckyNum < luckyTimeNum_1 ? "[color=6]" : "[color=4]") +
                 std::to_string(curLuckyNum) + "/1";
    value_numR = std::string(curLuckyNum < luckyTimeNum_10 ? "[color=6]" : "[color=4]") +
                 std::to_string(curLuckyNum) + "/10";
}

// Tries tickets first, then diamonds. Tickets never cover part of a draw: with 9 tickets and a
// need of 10, the player is asked for the full luckyBlueNum_10. The ticket check uses curLuckyNum
// as refreshTickets last stored it. The result tells the caller which path was taken; Sent means
// the request went out without a question. Any num other than 10 is priced as a single draw.
TurnTableViewCxtData::DrawAction TurnTableViewCxtData::drawLucky(std::int32_t num) {
    SCRIPT_HOOK(TurnTableViewCxtData, drawLucky, num);
    auto* ui = vell::ui::UIMgr::getInstance();
    const std::int32_t need = num == 10 ? luckyTimeNum_10 : luckyTimeNum_1;
    const std::int32_t price = num == 10 ? luckyBlueNum_10 : luckyBlueNum_1;
    if (curLuckyNum >= need) {
        TurntableReq(luckyID, num, curUI.get());
        return DrawAction::Sent;
    }
    if (!ui) return DrawAction::None;
    if (blueDiamonNum < price) {
        showExchangeDiamonView(*ui);
        return DrawAction::Exchange;
    }
    // The confirmation can outlive this object, so its callback holds a weak pointer and checks
    // disposed() as well. The id is copied so that the request goes to the wheel that was
    // confirmed.
    std::weak_ptr<vell::ui::BaseWindowContextData> weak = weak_from_this();
    const auto id = luckyID;
    showUseDiamonView(*ui, luckyBlueId, std::to_string(need), std::to_string(price), txt_tishi, txt_xycsbz,
                      [weak, id, num] {
                          auto self = std::static_pointer_cast<TurnTableViewCxtData>(weak.lock());
                          if (self && !self->disposed()) self->TurntableReq(id, num, self->curUI.get());
                      });
    return DrawAction::Confirm;
}

// A free draw applies to a single draw only: with useNum at 3, a ten-draw still needs
// starTimeNum_10. Otherwise the balance decides between an offer to recharge and a confirmation,
// whose callback follows the same weak pointer rule as in drawLucky.
TurnTableViewCxtData::DrawAction TurnTableViewCxtData::drawStar(std::int32_t num) {
    SCRIPT_HOOK(TurnTableViewCxtData, drawStar, num);
    auto* ui = vell::ui::UIMgr::getInstance();
    if (num == 1 && useNum >= 1) {
        TurntableReq(starID, num, curUI.get());
        return DrawAction::Sent;
    }
    if (!ui) return DrawAction::None;
    const std::int32_t price = num == 10 ? starTimeNum_10 : starTimeNum_1;
    if (starDiamonNum < price) {
        // Here the dialog only carries a message: item -1 and two empty counts are passed, and
        // confirming opens the recharge window instead of sending a draw.
        showUseDiamonView(*ui, -1, "", "", txt_tishi, txt_myzgslxz, [] {
            if (auto* windows = vell::ui::UIMgr::getInstance()) showRechargeVIPView(*windows, 0);
        });
        return DrawAction::Recharge;
    }
    std::weak_ptr<vell::ui::BaseWindowContextData> weak = weak_from_this();
    const auto id = starID;
    showUseDiamonView(*ui, starDiamonId, std::to_string(num), std::to_string(price), txt_tishi, txt_xzcjts,
                      [weak, id, num] {
                          auto self = std::static_pointer_cast<TurnTableViewCxtData>(weak.lock());
                          if (self && !self->disposed()) self->TurntableReq(id, num, self->curUI.get());
                      });
    return DrawAction::Confirm;
}

// Remembers the touch target before sending, because GetActivityRewardResp blocks that object and
// releaseTouch frees it. The reference is weak, so each use first checks that the object still
// exists. The second parameter is the number of draws.
void TurnTableViewCxtData::TurntableReq(std::int64_t id, std::int32_t num, engine::ui::UiObject* ui) {
    SCRIPT_HOOK(TurnTableViewCxtData, TurntableReq, id, num, ui);
    curUI = engine::runtime::Weak<engine::ui::UiObject>(ui);
    moraline::GetActivityRewardReq req;
    req.set_activityid(id);
    req.add_param("1");
    req.add_param(std::to_string(num));
    sendMsg(ProtoColID::S_GET_ACTIVITY_SELECTED_REWARD, &req, true);
}

// Sends the same message id as a draw, with the shop's activity and the entry id as second
// parameter. Replies to both kinds of request therefore have to be told apart by their content.
void TurnTableViewCxtData::TurnTableBuyShopReq(std::int32_t id) {
    SCRIPT_HOOK(TurnTableViewCxtData, TurnTableBuyShopReq, id);
    moraline::GetActivityRewardReq req;
    req.set_activityid(shopID);
    req.add_param("1");
    req.add_param(std::to_string(id));
    sendMsg(ProtoColID::S_GET_ACTIVITY_SELECTED_REWARD, &req, true);
}

// A nonzero ret changes nothing. A reply without parameters shows its rewards at once; one with
// parameters is a draw, whose rewards are held back in rewardList until the wheel stops.
void TurnTableViewCxtData::GetActivityRewardResp(const moraline::GetActivityRewardResp& info) {
    SCRIPT_HOOK(TurnTableViewCxtData, GetActivityRewardResp, info);
    if (info.ret() != 0) return;
    auto* ui = vell::ui::UIMgr::getInstance();
    if (info.param_size() == 0) {
        if (ui) showRewardsItemView(*ui, info.reward());
        return;
    }
    rewardList.assign(info.reward().reward().begin(), info.reward().reward().end());
    // The prize cell is the second parameter. If it is missing or no number, rewardNo becomes 0,
    // and targetOf falls back to the first cell when no cell has that number.
    const auto cell = info.param_size() > 1 ? vell::content::parseInt32(info.param(1)) : std::nullopt;
    if (!cell) DebugTool::LogError("turntable: the draw's reply names no prize cell");
    rewardNo = cell.value_or(0);
    // Blocks touch for the length of the spin. Each way out has to free it again: the empty-reward
    // branch below, onSpinEnd, or dispose when the window closes first.
    if (auto* touch = curUI.get()) touch->setTouchable(false);
    if (rewardList.empty()) {
        // Nothing to spin toward: touch comes back at once.
        DebugTool::LogError("turntable: the draw's reply carries no reward");
        releaseTouch();
    } else {
        // rewardNo and rewardList must be set before this call, since the spin depends on them.
        batchUpdate();
    }
    refreshTickets();
    reDrawUI();
}

// Finds the index of the won cell by its number, not its position. If the cells are numbered "1",
// "3" and "4" and rewardNo is 4, the result is 2. An unknown number or an empty list gives 0, so a
// caller must not index the list without checking its size.
std::int32_t TurnTableViewCxtData::targetOf(TurnTableType type) const {
    SCRIPT_HOOK(TurnTableViewCxtData, targetOf, type);
    const auto& cells = type == TurnTableType::Lucky ? ListLuckyData : ListStarData;
    const std::string wanted = std::to_string(rewardNo);
    for (std::size_t i = 0; i < cells.size(); ++i)
        if (cells[i].No == wanted) return static_cast<std::int32_t>(i);
    return 0;
}

void TurnTableViewCxtData::releaseTouch() {
    if (auto* touch = curUI.get()) touch->setTouchable(true);
}

// Ends a draw once the wheel has stopped. The disposed() check covers an animation that finishes
// after the window has closed.
void TurnTableViewCxtData::onSpinEnd() {
    SCRIPT_HOOK(TurnTableViewCxtData, onSpinEnd);
    if (disposed()) return;
    if (!rewardList.empty())
        if (auto* ui = vell::ui::UIMgr::getInstance()) {
            // The rewards are copied into a list message, the form showRewardsItemView takes,
            // before rewardList is cleared. Clearing it keeps a second call from showing the same
            // rewards again.
            moraline::RewardListMsg rewards;
            for (const auto& r : rewardList) *rewards.add_reward() = r;
            showRewardsItemView(*ui, rewards);
        }
    releaseTouch();
    rewardList.clear();
    reDrawUI();
}

// The red point is recomputed on each call, even when current is null; the lucky value changes
// only when one was delivered.
void TurnTableViewCxtData::onLuckData(const std::shared_ptr<moraline::UserActivityData>& current) {
    SCRIPT_HOOK(TurnTableViewCxtData, onLuckData, current);
    auto* activities = ActivityDataMgr::getInstance();
    luckRedPoint = activities && activities->getActivityRedPoint(luckyID) == RedPointStatus::Show;
    // The lucky value is an amount: one that is none is refused and the last one kept.
    if (current && current->value_size() > 0 &&
        vell::core::server::amount("UserActivityData.value", current->value(0)))
        txt_luckNum = luckText(current->value(0));
    reDrawUI();
}

// Sets the number of free draws that drawStar relies on. Data without values leaves useNum as it
// was, while text that is no number sets it to 0, so that no free draw is assumed.
void TurnTableViewCxtData::onStarData(const std::shared_ptr<moraline::UserActivityData>& current) {
    SCRIPT_HOOK(TurnTableViewCxtData, onStarData, current);
    auto* activities = ActivityDataMgr::getInstance();
    starRedPoint = activities && activities->getActivityRedPoint(starID) == RedPointStatus::Show;
    if (current && current->value_size() > 0) {
        const auto free = vell::content::parseInt32(current->value(0));
        if (!free) DebugTool::LogError("turntable: free draws \"" + current->value(0) + "\" is no number");
        useNum = free.value_or(0);
    }
    reDrawUI();
}

// Matches the delivered conditions to the shop entries by id. Unknown ids are skipped, and a count
// that cannot be read leaves that entry's label as it was while the rest are still updated.
void TurnTableViewCxtData::onSyncShopData(const std::shared_ptr<moraline::UserActivityData>& current) {
    SCRIPT_HOOK(TurnTableViewCxtData, onSyncShopData, current);
    if (!current) return;
    for (const auto& c : current->conditiondata()) {
        auto it = std::find_if(luckShopItems.begin(), luckShopItems.end(),
                               [&](const LuckShopItemData& e) { return e.id == c.id(); });
        if (it == luckShopItems.end()) continue;
        const auto bought = vell::content::parseInt32(c.value());
        if (!bought) {
            DebugTool::LogError("turntable shop: bought count \"" + c.value() + "\" of entry " +
                                std::to_string(c.id()) + " is no number");
            continue;
        }
        if (it->canBuyNum != 0)
            it->buyNum = commerce::limitLabel(*bought, it->canBuyNum, false);  // 0: no limit
        it->cType = GetShopItemType(it->itemId);
    }
    reDrawUI();
}

// Passes the newest messages of one delivery on to msgList. Of 13 messages the first three are
// pushed out of msgQue and the last ten are kept in order. msgQue is empty again at the end, so
// the bound applies to each delivery, and lines from several deliveries collect in msgList until
// takeMarquee.
void TurnTableViewCxtData::SyncTalkDataMsg(
    const std::shared_ptr<std::vector<moraline::TalkDataMsg>>& current) {
    SCRIPT_HOOK(TurnTableViewCxtData, SyncTalkDataMsg, current);
    if (!current) return;
    for (const auto& message : *current) {
        if (msgQue.size() >= kMarqueeLines) msgQue.pop_front();
        msgQue.push_back(TalkDataMgr::getScrollText(message));
    }
    while (!msgQue.empty()) {
        msgList.push_back(std::move(msgQue.front()));
        msgQue.pop_front();
    }
    reDrawUI();
}

// Swapping with an empty list hands over the waiting lines and clears msgList in one step, so each
// line is given out once.
std::vector<std::string> TurnTableViewCxtData::takeMarquee() {
    SCRIPT_HOOK(TurnTableViewCxtData, takeMarquee);
    std::vector<std::string> lines;
    lines.swap(msgList);
    return lines;
}

// Touch is freed first, so that closing the window during a spin does not leave the object behind
// curUI blocked. The timers are stopped before their pointers are dropped, and the base class is
// disposed last, after this class has let go of its own data.
void TurnTableViewCxtData::dispose() {
    SCRIPT_HOOK(TurnTableViewCxtData, dispose);
    releaseTouch();
    luckShopItems.clear();
    ListLuckyData.clear();
    ListStarData.clear();
    rewardList.clear();
    msgList.clear();
    msgQue.clear();
    if (leftTimerBylucky) leftTimerBylucky->dispose();
    if (leftTimeByStar) leftTimeByStar->dispose();
    leftTimerBylucky.reset();
    leftTimeByStar.reset();
    BaseWindowContextData::dispose();
}

// The table is built on the first call and shared by all instances. It extends the base methods
// with the reply handler, which is registered under the name given as text, so that text has to be
// kept in step with whatever looks it up.
const vell::core::MethodTable& TurnTableViewCxtData::eventMethods() const {
    static const vell::core::MethodTable table(
        baseMethods(),
        {vell::core::method("GetActivityRewardResp", &TurnTableViewCxtData::GetActivityRewardResp)});
    return table;
}
