/*
 * Builds the menu of gift packs and the detail record of one chosen pack, both from recharge-item
 * rows looked up by id. The menu and the detail find the same activity, so both countdowns run to
 * its end time. A detail record starts from table values alone and then subscribes to the player's
 * data for that activity. When that data arrives, onSyncUserData works out the purchases left,
 * starts the countdown and asks for a redraw. A purchase uses the count left by the last sync.
 */
#include "game/commerce/GiftShopCxtData.h"

#include <algorithm>
#include <cstdio>

#include "content/ProtoDatabase.h"
#include "content/resources/ResMgr.h"
#include "content/tables/ItemRows.h"
#include "content/tables/ListText.h"
#include "content/tables/RechargeRows.h"
#include "content/tables/RewardText.h"
#include "core/DebugTool.h"
#include "core/Language.h"
#include "engine/script/MethodHooks.h"
#include "game/commerce/VipDataMgr.h"
#include "model/ActivityDataMgr.h"
#include "model/BagDataMgr.h"

using vell::content::ProtoDatabase;
using vell::content::ResIconType;
using vell::content::ResMgr;
using vell::core::Language;

namespace {

// Null when there is no activity manager, so each caller tests the result. The lookup is repeated
// on each call, never cached, so a later call sees the activity as it is then.
std::shared_ptr<moraline::ActivityInfo> giftActivity() {
    const auto* activities = ActivityDataMgr::getInstance();
    return activities ? activities->getActivityInfoByType(GiftShopCxtData::kGiftPackActivity) : nullptr;
}

}  // namespace

// The shop

GiftShopCxtData::GiftShopCxtData() {
    // A virtual call inside a constructor runs this class's own initData, not an override in a
    // derived class.
    initData();
}

GiftShopCxtData::~GiftShopCxtData() {
    // Covers an object destroyed without dispose(); after dispose() the pointer is null and
    // nothing happens here.
    if (leftTimer) leftTimer->dispose();
}

GiftShopCxtData::MenuListData GiftShopCxtData::menuOf(const vellGameData::TC_RECHARGE_ITEM& row) {
    SCRIPT_HOOK_STATIC(GiftShopCxtData, menuOf, row);
    // The values follow the field order of MenuListData: id, icon, name.
    return {row.id(), ResMgr::getAssetsPath(ResIconType::Activity_Thumb, row.icon()),
            vellGameData::realName(row)};
}

// Selects by row type over the whole table, without looking at the activity, so the result can
// differ from menuList. A missing table gives an empty list.
std::vector<GiftShopCxtData::MenuListData> GiftShopCxtData::packRows() {
    SCRIPT_HOOK_STATIC(GiftShopCxtData, packRows);
    std::vector<MenuListData> packs;
    if (const auto* rows = ProtoDatabase::getInstance().GetData<vellGameData::TC_RECHARGE_ITEM>())
        for (const auto& row : *rows)
            if (row.type() == kGiftPackType) packs.push_back(menuOf(row));
    return packs;
}

std::int64_t GiftShopCxtData::secondsLeft(const moraline::ActivityInfo& info) {
    SCRIPT_HOOK_STATIC(GiftShopCxtData, secondsLeft, info);
    // The end time becomes a signed 64-bit value before the subtraction, so a past end goes
    // negative and is raised to 0. An end of 1000 gives 60 at time 940 and 0 at time 1010.
    return std::max<std::int64_t>(0,
                                  static_cast<std::int64_t>(info.endtime()) - vell::core::TimeCounter::now());
}

void GiftShopCxtData::initData() {
    SCRIPT_HOOK(GiftShopCxtData, initData);
    BaseWindowContextData::initData();
    // Cleared first so that a repeat call does not double the entries, and so that a missing
    // activity leaves an empty menu.
    menuList.clear();
    const auto activity = giftActivity();
    if (!activity) {
        vell::core::DebugTool::LogError("GiftShopCxtData: no gift-pack activity");
        return;
    }
    // A repeat call resets the existing timer instead of replacing it, so code that already took
    // the pointer still holds the current countdown.
    if (!leftTimer)
        leftTimer = vell::core::TimeCounter::CreateTimer(secondsLeft(*activity));
    else
        leftTimer->resetTime(secondsLeft(*activity));
    // The condition ids are recharge-item ids, and the menu keeps their order. An id without a row
    // is logged and skipped, so one bad entry does not cost the rest of the menu.
    for (const auto& condition : activity->condition()) {
        const auto* row =
            ProtoDatabase::getInstance().GetTypeAndId<vellGameData::TC_RECHARGE_ITEM>(condition.id());
        if (!row) {
            vell::core::DebugTool::LogError("GiftShopCxtData: no recharge item " +
                                            std::to_string(condition.id()));
            continue;
        }
        menuList.push_back(menuOf(*row));
    }
}

void GiftShopCxtData::dispose() {
    SCRIPT_HOOK(GiftShopCxtData, dispose);
    BaseWindowContextData::dispose();
    if (leftTimer) leftTimer->dispose();
    leftTimer.reset();
    menuList.clear();
}

// One pack

GiftShopInfoMcCxtData::GiftShopInfoMcCxtData(std::int32_t id) {
    initData(id);
}

GiftShopInfoMcCxtData::~GiftShopInfoMcCxtData() {
    stopTimer();
}

std::string GiftShopInfoMcCxtData::percentText(std::int32_t rebate) {
    SCRIPT_HOOK_STATIC(GiftShopInfoMcCxtData, percentText, rebate);
    char text[64];
    // The format drops trailing zeros and stops at 15 digits, before binary rounding of the
    // product can show: 1250 gives 12.5.
    std::snprintf(text, sizeof text, "%.15g", rebate * 0.01);
    return std::string(text) + "%";
}

void GiftShopInfoMcCxtData::initData(std::int32_t id) {
    SCRIPT_HOOK(GiftShopInfoMcCxtData, initData, id);
    currentId = id;
    const auto* row = ProtoDatabase::getInstance().GetTypeAndId<vellGameData::TC_RECHARGE_ITEM>(id);
    // For an unknown id a new record keeps its default counts of 0, so reBuyGiftPack refuses it,
    // and no subscription is made.
    if (!row) {
        vell::core::DebugTool::LogError("GiftShopInfoMcCxtData: no recharge item " + std::to_string(id));
        return;
    }
    // The price sits in another table, reached through recharge_id; without that row the buy label
    // is empty.
    const auto* price =
        ProtoDatabase::getInstance().GetTypeAndId<vellGameData::TC_RECHARGE>(row->recharge_id());
    btn_buyLabel = price ? vellGameData::PriceLabel(*price) : std::string();
    // A reward whose item has no config still gets a cell, with an empty icon and quality 0.
    for (const auto& entry : vell::content::rewardEntries(row->reward())) {
        const auto* item = BagDataMgr::getConfig(entry.itemId);
        rewardItems.push_back({std::to_string(entry.itemId),
                               item ? vellGameData::itemIcon(*item) : std::string(),
                               item ? item->quality() : 0, "[color=1]" + entry.itemNums});
    }
    giftName = vellGameData::realName(*row);
    tips = Language::getText("cash_pack_txt_gmts");
    limit = Language::getText("cash_pack_txt_mrxg") + ":";
    time = Language::getText("cash_pack_txt_djs") + ":";
    fanli = Language::getText("cash_pack_txt_fl");
    only = Language::getText("cash_pack_txt_zx");
    maxBuyNum = row->max_buy_num();
    // Until the player's data arrives the pack reads as untouched: a limit of 3 shows 3/3.
    limitNum = std::to_string(maxBuyNum) + "/" + std::to_string(maxBuyNum);
    // The three flags are 0 or 1 and serve as page indices in the detail panel. VIP level 0 means
    // no badge, while -1 marks a pack without a limit or without a rebate.
    vipStatus = row->vip_level() != 0 ? 1 : 0;
    limitStatus = row->max_buy_num() != -1 ? 1 : 0;
    backStatus = row->rebate_percentage() != -1 ? 1 : 0;
    percent = percentText(row->rebate_percentage());
    vipLV = ResMgr::getAssetsPath(ResIconType::VipIcon, std::to_string(row->vip_level()));
    // An unlimited pack, and a pack not bought yet, can be bought before the player's data arrives.
    leftBuyTime = maxBuyNum < 0 ? 1 : maxBuyNum;
    const auto activity = giftActivity();
    if (!activity) return;
    using User = std::shared_ptr<moraline::UserActivityData>;
    // The property name contains the activity id, so without an activity there is nothing to
    // subscribe to. Subscribing last means the callback finds currentId and maxBuyNum already
    // filled.
    addPropertyChange<User>("ActivityMSG" + std::to_string(activity->id()),
                            [this](const User&, const User& current, bool) { onSyncUserData(current); });
}

void GiftShopInfoMcCxtData::stopTimer() {
    SCRIPT_HOOK(GiftShopInfoMcCxtData, stopTimer);
    if (leftTimer) leftTimer->dispose();
    leftTimer.reset();
}

void GiftShopInfoMcCxtData::onSyncUserData(const std::shared_ptr<moraline::UserActivityData>& current) {
    SCRIPT_HOOK(GiftShopInfoMcCxtData, onSyncUserData, current);
    const auto activity = giftActivity();
    if (!activity || !activity->show()) return;
    if (maxBuyNum >= 0) {
        // A pack the player's data does not name yet counts as none bought.
        std::int64_t bought = 0;
        // The scan does not stop at a match, so the last entry with this id decides. A count that
        // cannot be parsed is logged and taken as 0.
        if (current)
            for (const auto& condition : current->conditiondata())
                if (condition.id() == currentId) {
                    const auto value = vell::content::parseInt64(condition.value());
                    if (!value)
                        vell::core::DebugTool::LogError("GiftShopInfoMcCxtData: bad bought count " +
                                                        condition.value());
                    bought = value.value_or(0);
                }
        // Clamped to 0..maxBuyNum. With a limit of 3, 1 bought leaves 2, 5 bought gives -2 and so
        // 0, and a negative count cannot raise the result above 3.
        const std::int64_t left =
            std::max<std::int64_t>(0, std::min<std::int64_t>(maxBuyNum, maxBuyNum - bought));
        leftBuyTime = static_cast<std::int32_t>(left);
        limitNum = std::string(left < 1 ? "[color=6]" : "[color=4]") + std::to_string(leftBuyTime) + "/" +
                   std::to_string(maxBuyNum);
    }
    // The old timer is disposed and the new one is in place before the redraw, because the redraw
    // is what binds the countdown label to it.
    stopTimer();
    leftTimer = vell::core::TimeCounter::CreateTimer(GiftShopCxtData::secondsLeft(*activity));
    reDrawUI();
}

void GiftShopInfoMcCxtData::reBuyGiftPack() {
    SCRIPT_HOOK(GiftShopInfoMcCxtData, reBuyGiftPack);
    // A negative limit means unlimited and skips this check, whatever leftBuyTime holds.
    if (maxBuyNum >= 0 && leftBuyTime <= 0) {
        LogError(kNoneLeft);
        return;
    }
    const auto activity = giftActivity();
    // The request is still sent when the activity cannot be found, with 0 as its id.
    if (auto* vip = VipDataMgr::getInstance()) vip->PreChargeReq(currentId, activity ? activity->id() : 0);
}

void GiftShopInfoMcCxtData::dispose() {
    SCRIPT_HOOK(GiftShopInfoMcCxtData, dispose);
    BaseWindowContextData::dispose();
    stopTimer();
    rewardItems.clear();
}
