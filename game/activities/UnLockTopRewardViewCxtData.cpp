/*
 * Fills the purchase pop-up from the activity record, the recharge tables and the player's record,
 * then keeps the track's state current. The constructor runs initData, which looks up the price,
 * works out the level reached, splits the premium rewards by it and subscribes last. After that
 * onActivityChanged moves status alone; the two reward lists stay as initData split them. A
 * purchase leaves through buy(), and the server's reply comes in through the table that
 * eventMethods() returns.
 */
#include "game/activities/UnLockTopRewardViewCxtData.h"

#include <algorithm>
#include <limits>

#include "content/ProtoDatabase.h"
#include "content/tables/RewardText.h"
#include "content/tables/TC_RECHARGE.pb.h"
#include "content/tables/TC_RECHARGE_ITEM.pb.h"
#include "core/DebugTool.h"
#include "core/Language.h"
#include "core/PropertyType.h"
#include "engine/script/MethodHooks.h"
#include "game/commerce/VipDataMgr.h"
#include "model/ActivityDataMgr.h"
#include "model/ActivityPageRules.h"
#include "net/ServerNumbers.h"
#include "net/messages/ProtoColID.h"
#include "ui/framework/UIMgr.h"

using vell::content::ProtoDatabase;
using vell::core::DebugTool;
using vell::core::Language;

namespace {

using UserPtr = std::shared_ptr<moraline::UserActivityData>;

// Falls back to 0 after logging, so an unreadable target counts as met at a progress of 0 or more,
// and an unreadable progress reads as none made.
double numberOf(const std::string& text, std::int64_t activity, const char* what) {
    if (auto value = vell::content::parseDouble(text)) return *value;
    DebugTool::LogError("premium track of activity " + std::to_string(activity) + ": " + what + " \"" + text +
                        "\" is no number");
    return 0;
}

}  // namespace

// The table is built on the first call and shared by all instances; it starts from the base's
// methods so that those stay registered.
const vell::core::MethodTable& UnLockTopRewardViewCxtData::eventMethods() const {
    static const vell::core::MethodTable table(
        baseMethods(), {vell::core::method("PreChargeResp", &UnLockTopRewardViewCxtData::PreChargeResp)});
    return table;
}

UnLockTopRewardViewCxtData::UnLockTopRewardViewCxtData(std::int64_t id) {
    initData(id);
}

// With goals 1, 2 and 3 at targets 10, 20 and 30, a progress of 25 stops at goal 3 and gives level
// 2; a progress of 20 also gives 2, as a target that is equalled counts as reached; a progress of
// 5 gives 0.
std::int32_t UnLockTopRewardViewCxtData::reachedLevel(const moraline::ActivityInfo& info, double progress) {
    SCRIPT_HOOK_STATIC(UnLockTopRewardViewCxtData, reachedLevel, info, progress);
    std::vector<const moraline::ActivityConditionInfo*> levels;
    // A level is numbered from 1: one below is refused, as the level before it could not be named.
    for (const auto& goal : info.condition())
        if (goal.type() == minipages::ConditionType::Normal &&
            vell::core::server::inRange("premium track level", goal.id(), 1,
                                        std::numeric_limits<std::int32_t>::max()))
            levels.push_back(&goal);
    // The scan below stops at the first goal not reached, so it needs the goals in id order,
    // whatever order the record lists them in.
    std::sort(levels.begin(), levels.end(), [](const auto* a, const auto* b) { return a->id() < b->id(); });
    for (const auto* goal : levels) {
        const double target =
            goal->paramlist_size() > 0 ? numberOf(goal->paramlist(0), info.id(), "target") : 0;
        if (target > progress) return goal->id() - 1;
    }
    // Without a usable goal the level is 0, and premium rewards numbered from 1 then all go to the
    // later list.
    return levels.empty() ? 0 : levels.back()->id();
}

void UnLockTopRewardViewCxtData::addRewards(std::vector<vell::ui::RewardItemCxtData>& list,
                                            const std::string& reward) {
    SCRIPT_HOOK_STATIC(UnLockTopRewardViewCxtData, addRewards, list, reward);
    for (const auto& entry : vell::content::rewardEntries(reward)) {
        // Cells keep the item id as text, so the entry's id is turned into text once for the
        // comparison.
        const std::string id = std::to_string(entry.itemId);
        auto held =
            std::find_if(list.begin(), list.end(), [&id](const auto& cell) { return cell.itemId == id; });
        if (held == list.end()) {
            list.push_back(vell::ui::GameTool::RewardItemDataToCxt(entry));
            continue;
        }
        const auto before = vell::content::parseInt64(held->numLabel);
        const auto added = vell::content::parseInt64(entry.itemNums);
        // Both counts must parse before they are added: a list holding item 7 with "3" that meets
        // "2" more ends with "5". If either does not parse, the cell keeps the count it had.
        if (!before || !added) {
            DebugTool::LogError("premium track: the count of item " + id + " is no integer; \"" +
                                entry.itemNums + "\" is left out");
            continue;
        }
        auto sum = *held;
        sum.numLabel = std::to_string(*before + *added);
        *held = std::move(sum);
    }
}

void UnLockTopRewardViewCxtData::initData(std::int64_t id) {
    SCRIPT_HOOK(UnLockTopRewardViewCxtData, initData, id);
    activityID = id;
    title1 = Language::getText("activity_txt_gmhljhd");
    title2 = Language::getText("activity_txt_gmhljjfhd");
    // addRewards sums into what the lists already hold, so a second run without clearing would
    // double the counts.
    rewardList1.clear();
    rewardList2.clear();
    auto* activities = ActivityDataMgr::getInstance();
    const auto info = activities ? activities->getActivityInfo(id) : nullptr;
    // Leaves the titles set, the lists empty and nothing subscribed.
    if (!info) {
        DebugTool::LogError("premium track: no activity " + std::to_string(id));
        return;
    }
    const auto user = activities->getActivityUserInfo(id);
    if (info->param_size() > 0) {
        // A missing or unreadable parameter leaves moneyStoreID as it was, 0 in a new object,
        // which buy() refuses.
        if (auto store = vell::content::parseInt32(info->param(0))) moneyStoreID = *store;
    }
    const auto& db = ProtoDatabase::getInstance();
    const auto* item = db.GetTypeAndId<vellGameData::TC_RECHARGE_ITEM>(moneyStoreID);
    // The price takes two steps: the item row names a recharge row, and that row holds the amount.
    const auto* price = item ? db.GetTypeAndId<vellGameData::TC_RECHARGE>(item->recharge_id()) : nullptr;
    if (price)
        buttonLabel = price->amount_rmb();
    else
        DebugTool::LogError("premium track of activity " + std::to_string(id) + ": no price for item " +
                            std::to_string(moneyStoreID));
    // The player may have no record yet, which counts as progress 0.
    const double progress = user && user->value_size() > 0 ? numberOf(user->value(0), id, "progress") : 0;
    const std::int32_t reached = reachedLevel(*info, progress);
    for (const auto& goal : info->condition()) {
        if (goal.type() != minipages::ConditionType::TOP) continue;
        // At level 2, the premium goals 1 and 2 go to rewardList1 and goal 3 to rewardList2.
        addRewards(goal.id() <= reached ? rewardList1 : rewardList2, goal.reward());
    }
    subscribe();
}

void UnLockTopRewardViewCxtData::subscribe() {
    SCRIPT_HOOK(UnLockTopRewardViewCxtData, subscribe);
    // The handler holds a bare this, so the subscription must not outlive the model.
    addPropertyChange<UserPtr>(std::string(PropertyType::ActivityMSG) + std::to_string(activityID),
                               [this](const UserPtr& last, const UserPtr& current, bool first) {
                                   onActivityChanged(last, current, first);
                               });
}

void UnLockTopRewardViewCxtData::OnUIEnable() {
    SCRIPT_HOOK(UnLockTopRewardViewCxtData, OnUIEnable);
    BaseWindowContextData::OnUIEnable();
    // An id of 0 means no activity was set, so there is no record to follow.
    if (activityID != 0) subscribe();
}

void UnLockTopRewardViewCxtData::onActivityChanged(const UserPtr& lastValue, const UserPtr& currentValue,
                                                   bool isFirst) {
    SCRIPT_HOOK(UnLockTopRewardViewCxtData, onActivityChanged, lastValue, currentValue, isFirst);
    // The state is the second value of the record; a shorter record leaves status untouched, as
    // does a state that is no integer.
    if (!currentValue || currentValue->value_size() < 2) return;
    if (auto state = vell::content::parseInt32(currentValue->value(1)))
        status = *state;
    else
        DebugTool::LogError("premium track of activity " + std::to_string(activityID) + ": state \"" +
                            currentValue->value(1) + "\" is no integer");
}

void UnLockTopRewardViewCxtData::buy() {
    SCRIPT_HOOK(UnLockTopRewardViewCxtData, buy);
    if (moneyStoreID == 0) {
        DebugTool::LogError("premium track of activity " + std::to_string(activityID) + ": nothing to buy");
        return;
    }
    if (auto* vip = VipDataMgr::getInstance()) vip->PreChargeReq(moneyStoreID, activityID);
}

// Sends the request from the model itself, with the ids initData stored, whereas buy() hands the
// same two ids to VipDataMgr.
void UnLockTopRewardViewCxtData::PreChargeReq() {
    SCRIPT_HOOK(UnLockTopRewardViewCxtData, PreChargeReq);
    moraline::PreChargeReq req;
    req.set_activityid(activityID);
    req.set_mallid(moneyStoreID);
    sendMsg(ProtoColID::S_PRE_CHARGE, &req, true);
}

void UnLockTopRewardViewCxtData::PreChargeResp(const moraline::PreChargeResp& msg) {
    SCRIPT_HOOK(UnLockTopRewardViewCxtData, PreChargeResp, msg);
    // A result other than 0 ends here without a message.
    if (msg.ret() != 0) return;
    if (auto* ui = vell::ui::UIMgr::getInstance()) ui->showTipBox("购买成功!", nullptr);
}
