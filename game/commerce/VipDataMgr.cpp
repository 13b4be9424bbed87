/*
 * Keeps the player's paid state in named store entries, which views such as the VIP card observe,
 * and drives purchases through the channel. Pushes replace the entries; fund and recharge-pack
 * dots follow at once, while VIP, card and welfare dots wait for a recount in onUpdate. A purchase
 * goes from PreChargeReq through an optional ConsumeOrder to sendPreCharge, then PreChargeResp
 * starts the payment and SyncRechargeSuccessMsg handles the delivery. initEvent has to run before
 * the other methods, because it fetches the entries they dereference. clear resets the values at
 * logout but keeps the entries themselves.
 */
#include "game/commerce/VipDataMgr.h"

#include <algorithm>
#include <limits>

#include "content/ProtoDatabase.h"
#include "content/tables/ListText.h"
#include "content/tables/RechargeRows.h"
#include "content/tables/TC_PRIVILEGE.pb.h"
#include "content/tables/TC_RECHARGE_ITEM.pb.h"
#include "content/tables/TC_VIP.pb.h"
#include "core/DebugTool.h"
#include "core/Language.h"
#include "core/StringUtils.h"
#include "core/TimeCounter.h"
#include "engine/script/FormHooks.h"
#include "engine/script/MethodHooks.h"
#include "game/commerce/CommerceLaunchers.h"
#include "game/items/ItemsLaunchers.h"
#include "login/ChannelMgr.h"
#include "login/GameLoggerSys.h"
#include "login/LoginUi.h"
#include "model/Data.h"
#include "model/RedPointSys.h"
#include "net/Event.h"
#include "net/NetServices.h"
#include "net/ServerNumbers.h"
#include "net/SocketMgr.h"
#include "net/messages/ProtoColID.h"
#include "ui/framework/UIMgr.h"

using vell::core::DebugTool;
using vell::core::NetServices;

namespace {

// Recharge rows of this type show their delivery in the general rewards view instead of the
// recharge success window.
constexpr int kRewardPackType = 4;
// Highest VIP level whose dot hideFixedDots resets. checkRedPoint follows the table instead, so a
// table with levels above 8 needs a larger number here, or those dots would survive a logout.
constexpr int kMaxVipDot = 8;

void closeLoading() {
    NetServices::ui().closeLongTimeLoading();
}

RedPointSys& dots() {
    // Dereferenced without a check, so the red dot system must exist before initEvent runs.
    return *RedPointSys::getInstance();
}

// Answers whether a fund still has something to offer, which is wider than fundCanGet. A fund not
// bought yet counts as yes; a bought one counts until all its entries have status 2. Entries with
// status {2, 0} give true here but false in fundCanGet, and a bought fund with no entries gives
// false.
bool fundHasReward(const moraline::FundMsg* fund) {
    if (!fund) return false;
    if (!fund->buy()) return true;
    return std::any_of(fund->rewardlist().begin(), fund->rewardlist().end(),
                       [](const auto& r) { return r.status() != 2; });
}

// The levels of the VIP table, lowest first: a level outside them is one the table does not have.
std::vector<std::int32_t> vipLevels() {
    std::vector<std::int32_t> levels;
    // A missing table gives an empty list. SyncVipDataMsg then accepts level 0 alone, and
    // checkRedPoint has no level dots to update.
    if (const auto* rows = vell::content::ProtoDatabase::getInstance().GetData<vellGameData::TC_VIP>())
        for (const auto& row : *rows) levels.push_back(row.level());
    // SyncVipDataMsg takes the first and last elements as the lowest and highest allowed level, so
    // the order matters.
    std::sort(levels.begin(), levels.end());
    return levels;
}

// Status 1 is the one that lights a fund's dot. The bought flag is not consulted, and a null fund
// gives false.
bool fundCanGet(const moraline::FundMsg* fund) {
    return fund && std::any_of(fund->rewardlist().begin(), fund->rewardlist().end(),
                               [](const auto& r) { return r.status() == 1; });
}

}  // namespace

void VipDataMgr::initEvent() {
    SCRIPT_HOOK(VipDataMgr, initEvent);
    // Entries are found by name, which is how other code reaches the same value:
    // VipCardViewCxtData subscribes to "vipMsg" without touching this class. Changing a name here
    // cuts such readers off.
    privilegeCardInfo = MsgEntry<moraline::SyncPrivilegeMsg>::getProperty("privilege_card_info");
    // An empty message is stored so that readers find a value before the first push.
    privilegeCardInfo->Value(std::make_shared<moraline::SyncPrivilegeMsg>());
    cardInfo = MsgEntry<moraline::SyncCardMsg>::getProperty("card_info");
    cardInfo->Value(std::make_shared<moraline::SyncCardMsg>());
    // Unlike its neighbours this entry gets no starting value, so code reading vipData has to
    // handle null.
    vipData = MsgEntry<moraline::SyncVipDataMsg>::getProperty("vipMsg");
    growthData = MsgEntry<moraline::FundMsg>::getProperty("fund_data");
    growthData->Value(std::make_shared<moraline::FundMsg>());
    fashionData = MsgEntry<moraline::FundMsg>::getProperty("fashion_data");
    fashionData->Value(std::make_shared<moraline::FundMsg>());
    vipLevel = Property<int>::getProperty("vipLevel");
    vipLevel->Value(0);
    vipExp = Property<int>::getProperty("vipExp");
    vipExp->Value(0);
    firstRechargeList = IdsEntry::getProperty("first_recharge_list");
    firstRechargeList->Value(std::make_shared<std::vector<std::int32_t>>());
    rechargeTimeRewardList = PacksEntry::getProperty("recharge_time_reward_list");
    rechargeTimeRewardList->Value(std::make_shared<std::vector<moraline::RechargeStatusDataMsg>>());
    hideFixedDots();
    dots().updata(RedPointType::ReChargeTimes, 1, RedPointStatus::Hide);
    dots().updata(RedPointType::ReChargeTimes, 2, RedPointStatus::Hide);
    // One string serves as both event name and handler name, so each of these must also appear in
    // eventMethods. onPreChargeAnswer is left out on purpose: sendPreCharge registers it per
    // request.
    for (const char* name : {"SyncRechargeSuccessMsg", "SyncFirstRechargeMsg", "SyncPrivilegeMsg",
                             "SyncCardMsg", "SyncVipDataMsg", "SyncFirstRechargeStatusMsg", "SyncFundMsg"})
        vell::core::Event::registerIn(name, *this, name);
}

const vell::core::MethodTable& VipDataMgr::eventMethods() const {
    using vell::core::method;
    static const vell::core::MethodTable table(
        BaseNet::baseMethods(),
        {method("SyncRechargeSuccessMsg", &VipDataMgr::SyncRechargeSuccessMsg),
         method("SyncFirstRechargeMsg", &VipDataMgr::SyncFirstRechargeMsg),
         method("SyncPrivilegeMsg", &VipDataMgr::SyncPrivilegeMsg),
         method("SyncCardMsg", &VipDataMgr::SyncCardMsg),
         method("SyncVipDataMsg", &VipDataMgr::SyncVipDataMsg),
         method("SyncFirstRechargeStatusMsg", &VipDataMgr::SyncFirstRechargeStatusMsg),
         method("SyncFundMsg", &VipDataMgr::SyncFundMsg), method("PreChargeResp", &VipDataMgr::PreChargeResp),
         method("onPreChargeAnswer", &VipDataMgr::onPreChargeAnswer),
         method("GetFirstRechargeRewardResp", &VipDataMgr::GetFirstRechargeRewardResp)});
    return table;
}

// Shared by initEvent and clear, so a new session starts without dots from the previous account.
// The dots of the recharge packs are not part of it; initEvent hides those two itself.
void VipDataMgr::hideFixedDots() {
    SCRIPT_HOOK(VipDataMgr, hideFixedDots);
    for (RedPointType type : {RedPointType::Welfare, RedPointType::Vip, RedPointType::GrowthFunds,
                              RedPointType::FashionFunds, RedPointType::Privilege})
        dots().updata(type, RedPointStatus::Hide);
    // The indexes 1 to 3 are the values of CardType.
    for (int card = 1; card <= 3; ++card) dots().updata(RedPointType::Card, card, RedPointStatus::Hide);
    for (int level = 1; level <= kMaxVipDot; ++level)
        dots().updata(RedPointType::Vip, level, RedPointStatus::Hide);
}

// Queries

const moraline::CardMsg* VipDataMgr::getCardInfo(int type) const {
    SCRIPT_HOOK(VipDataMgr, getCardInfo, type);
    const auto& cards = cardInfo->Value();
    if (!cards) return nullptr;
    for (const auto& card : cards->carddata())
        if (card.id() == type) return &card;
    return nullptr;
}

bool VipDataMgr::isFirstCharged() const {
    SCRIPT_HOOK(VipDataMgr, isFirstCharged);
    const auto& packs = rechargeTimeRewardList->Value();
    // Type 1 is the first recharge pack, and status 2 is the state that counts. Status 1, which
    // lights the pack's dot in SyncFirstRechargeStatusMsg, still gives false here.
    return packs && std::any_of(packs->begin(), packs->end(),
                                [](const auto& p) { return p.type() == 1 && p.status() == 2; });
}

bool VipDataMgr::isSecondCharged() const {
    SCRIPT_HOOK(VipDataMgr, isSecondCharged);
    const auto& packs = rechargeTimeRewardList->Value();
    return packs && std::any_of(packs->begin(), packs->end(),
                                [](const auto& p) { return p.type() == 2 && p.status() == 2; });
}

bool VipDataMgr::hasGrowthFundReward() const {
    SCRIPT_HOOK(VipDataMgr, hasGrowthFundReward);
    return fundHasReward(growthData->Value().get());
}

bool VipDataMgr::hasFashionFundReward() const {
    SCRIPT_HOOK(VipDataMgr, hasFashionFundReward);
    return fundHasReward(fashionData->Value().get());
}

bool VipDataMgr::hasMonthCard() const {
    SCRIPT_HOOK(VipDataMgr, hasMonthCard);
    const auto& cards = cardInfo->Value();
    if (!cards) return false;
    // Read once, so all cards are compared with the same moment.
    const std::int64_t now = vell::core::TimeCounter::now();
    return std::any_of(cards->carddata().begin(), cards->carddata().end(), [now](const auto& card) {
        // Ids 1 and 2 are the two month cards of CardType; a running year card, id 3, does not
        // count. A card whose expiry equals the current time is already over.
        return (card.id() == 1 || card.id() == 2) && card.expiretime() > now;
    });
}

bool VipDataMgr::hasToVipLevel(int level) const {
    SCRIPT_HOOK(VipDataMgr, hasToVipLevel, level);
    // Before the first VIP push: level 0, nothing claimed.
    const auto& vip = vipData->Value();
    const int stored = vip ? vip->lv() : 0;
    const bool claimed = vip && std::find(vip->rewardlist().begin(), vip->rewardlist().end(), level) !=
                                    vip->rewardlist().end();
    // False just for a claimed level that is not the next one. With stored level 3 and claims {1,
    // 2}, level 2 gives false, while 3, 4 and even 7 give true because they are unclaimed. This
    // does not tell whether the player has reached the level; hasVipLevelRedPoint checks that.
    return !claimed || level == stored + 1;
}

bool VipDataMgr::hasVipLevelRedPoint(int level) const {
    SCRIPT_HOOK(VipDataMgr, hasVipLevelRedPoint, level);
    const auto& vip = vipData->Value();
    // Needs a level that is reached and not yet claimed, the same condition that makes the VIP
    // card show its claim button. With lv 3 and claims {1}, levels 2 and 3 give true, 1 and 4
    // false. Before the first push the answer is false.
    if (!vip || vip->lv() < level) return false;
    return std::find(vip->rewardlist().begin(), vip->rewardlist().end(), level) == vip->rewardlist().end();
}

// Walks the player's running privileges and looks for `type` among the kinds their table rows
// grant. One match is enough; expired privileges, unknown ids and unreadable pieces are passed
// over so that they cannot hide a later match.
bool VipDataMgr::hasPrivilege(int type) const {
    SCRIPT_HOOK(VipDataMgr, hasPrivilege, type);
    const auto& privileges = privilegeCardInfo->Value();
    if (!privileges) return false;
    const std::int64_t now = vell::core::TimeCounter::now();
    const auto& db = vell::content::ProtoDatabase::getInstance();
    for (const auto& p : privileges->privilegedata()) {
        if (p.expiretime() <= now) continue;
        const auto* row = db.GetTypeAndId<vellGameData::TC_PRIVILEGE>(p.id());
        if (!row) {
            DebugTool::LogError("VipDataMgr: privilege " + std::to_string(p.id()) + " has no row");
            continue;
        }
        // The row's text is a list of pieces split by ';', and within a piece the part before the
        // first ',' is the granted kind. The text "3,10;5,20" grants kinds 3 and 5; the 10 and 20
        // are not looked at.
        for (const auto& piece : vell::content::splitText(row->privilege_type(), ';')) {
            const auto parts = vell::content::splitText(piece, ',');
            if (parts.empty()) continue;
            // A first part that is not a number gives no value and is skipped, so it cannot be
            // mistaken for kind 0.
            if (auto granted = vell::content::parseInt32(parts[0]); granted && *granted == type) return true;
        }
    }
    return false;
}

// Pushes

void VipDataMgr::SyncFirstRechargeMsg(const moraline::SyncFirstRechargeMsg& msg) {
    SCRIPT_HOOK(VipDataMgr, SyncFirstRechargeMsg, msg);
    // The push carries the full list, so the old one is replaced and not merged.
    firstRechargeList->Value(
        std::make_shared<std::vector<std::int32_t>>(msg.itemid().begin(), msg.itemid().end()));
}

void VipDataMgr::SyncPrivilegeMsg(const moraline::SyncPrivilegeMsg& msg) {
    SCRIPT_HOOK(VipDataMgr, SyncPrivilegeMsg, msg);
    privilegeCardInfo->Value(std::make_shared<moraline::SyncPrivilegeMsg>(msg));
    needCheckRedPoint = true;
}

void VipDataMgr::SyncCardMsg(const moraline::SyncCardMsg& msg) {
    SCRIPT_HOOK(VipDataMgr, SyncCardMsg, msg);
    cardInfo->Value(std::make_shared<moraline::SyncCardMsg>(msg));
    // The dots are not computed here. Setting the flag lets several pushes that arrive close
    // together share one recount in onUpdate.
    needCheckRedPoint = true;
}

void VipDataMgr::SyncVipDataMsg(const moraline::SyncVipDataMsg& push) {
    SCRIPT_HOOK(VipDataMgr, SyncVipDataMsg, push);
    // A level beyond the table's is refused like an unknown id: the level stays, the rest applies.
    auto msg = std::make_shared<moraline::SyncVipDataMsg>(push);
    // Checked against the table and not a constant. With levels 0 to 8 and a pushed 12, the copy
    // gets the level held in vipLevel, while its claimed list is still taken over. The copy is
    // needed because the push itself is const.
    const auto levels = vipLevels();
    if (!vell::core::server::inRange("SyncVipDataMsg.lv", push.lv(), levels.empty() ? 0 : levels.front(),
                                     levels.empty() ? 0 : levels.back()))
        msg->set_lv(vipLevel->Value());
    // Must come before vipPushed_ and vipLevel are updated below, since it compares the new level
    // with the old one. A refused level was set back to the old one above, so it reports no rise.
    if (reportsVipRise(msg->lv())) {
        const std::string lv = std::to_string(msg->lv());
        GameLoggerSys::LogToSDKEvent(GameLoggerSys::EvnetType::roleviplvup, std::vector<std::string>{lv});
        const Data* data = Data::getInstance();
        const int level = data ? data->userData().level->Value() : 0;
        GameLoggerSys::LogEvent(GameLoggerSys::EvnetType::event_111, "0",
                                nlohmann::json{{"level", std::to_string(level)}, {"viplevel", lv}});
    }
    // Set after the rise check, so the first push of a session is taken as the starting point. If
    // that push says 5, nothing is logged; a following 6 logs one rise.
    vipPushed_ = true;
    // The message is stored before vipLevel and vipExp, so code that reacts to this entry should
    // take the level from the message. The message also keeps the pushed experience even when the
    // check below refuses it; vipExp holds the accepted value.
    vipData->Value(msg);
    vipLevel->Value(msg->lv());
    // Experience is a count: a negative one is refused and the last kept.
    if (vell::core::server::inRange("SyncVipDataMsg.exp", msg->exp(), 0,
                                    std::numeric_limits<std::int32_t>::max()))
        vipExp->Value(msg->exp());
    needCheckRedPoint = true;
}

bool VipDataMgr::reportsVipRise(int newLevel) const {
    SCRIPT_HOOK(VipDataMgr, reportsVipRise, newLevel);
    // Without the flag, logging in with a level 5 account would compare 5 with the initial 0 and
    // report a rise that happened long ago. An equal or lower level reports nothing.
    return vipPushed_ && vipLevel->Value() < newLevel;
}

void VipDataMgr::SyncFirstRechargeStatusMsg(const moraline::SyncFirstRechargeStatusMsg& msg) {
    SCRIPT_HOOK(VipDataMgr, SyncFirstRechargeStatusMsg, msg);
    rechargeTimeRewardList->Value(
        std::make_shared<std::vector<moraline::RechargeStatusDataMsg>>(msg.data().begin(), msg.data().end()));
    // The pack's type doubles as the index of its dot. Status 1 lights it and any other status
    // hides it; packs absent from the push keep their dot as it was.
    for (const auto& pack : msg.data())
        dots().updata(RedPointType::ReChargeTimes, pack.type(), toStatus(pack.status() == 1));
}

void VipDataMgr::SyncFundMsg(const moraline::SyncFundMsg& msg) {
    SCRIPT_HOOK(VipDataMgr, SyncFundMsg, msg);
    // Picks the first fund of the given type and copies it, because the stored value must outlive
    // the push. A missing type gives null, which the fund queries read as no reward.
    auto fundOf = [&msg](int type) -> std::shared_ptr<moraline::FundMsg> {
        for (const auto& fund : msg.data())
            if (fund.type() == type) return std::make_shared<moraline::FundMsg>(fund);
        DebugTool::Log("SyncFundMsg holds no fund of type " + std::to_string(type));
        return nullptr;
    };
    // Type 2 is the growth fund and type 1 the fashion fund. Swapping the numbers would exchange
    // both the stored funds and their dots.
    growthData->Value(fundOf(2));
    fashionData->Value(fundOf(1));
    // Computed from the values just stored, so this must follow the two assignments. A fund
    // missing from the push has its dot hidden.
    dots().updata(RedPointType::GrowthFunds, toStatus(fundCanGet(growthData->Value().get())));
    dots().updata(RedPointType::FashionFunds, toStatus(fundCanGet(fashionData->Value().get())));
}

void VipDataMgr::onUpdate() {
    SCRIPT_HOOK(VipDataMgr, onUpdate);
    if (!needCheckRedPoint) return;
    // The counter is compared before it is raised: 51 pending calls see 0 to 50 and return, and
    // the next one sees 51 and recounts. Further pushes do not restart the count, so a steady
    // stream of them cannot put the recount off.
    if (RedTimeCount++ < kRedPointFrames) return;
    checkRedPoint();
}

void VipDataMgr::checkRedPoint() {
    SCRIPT_HOOK(VipDataMgr, checkRedPoint);
    // Counter and flag are reset together, so the next push begins a full wait, also when this
    // method is called directly and not from onUpdate.
    RedTimeCount = 0;
    needCheckRedPoint = false;
    // Before the first VIP push: level 0, nothing claimed.
    const auto& vip = vipData->Value();
    const int lv = vip ? vip->lv() : 0;
    const int claimed = vip ? vip->rewardlist_size() : 0;
    // The levels the table has, so the work is bounded by the table whatever the level.
    for (const std::int32_t level : vipLevels()) {
        // Levels the player has not reached are left untouched, neither lit nor hidden. With lv 3,
        // only the dots of levels 1 to 3 are updated.
        if (level < 1 || level > lv) continue;
        dots().updata(RedPointType::Vip, level, toStatus(hasVipLevelRedPoint(level)));
    }
    bool cardReward = false;
    if (const auto& cards = cardInfo->Value()) {
        for (const auto& card : cards->carddata()) {
            dots().updata(RedPointType::Card, card.id(), toStatus(card.canreward()));
            // The loop does not stop at the first claimable card, because each card's own dot has
            // to be updated too.
            cardReward = cardReward || card.canreward();
        }
    }
    // The claimed part compares counts, not levels. With lv 5, three claimed gifts light the entry
    // (3 < 4), while four do not (4 < 4 fails), unless a card can be claimed. With lv 0 the right
    // side is -1, so the VIP part is always false.
    dots().updata(RedPointType::Welfare, toStatus(claimed < lv - 1 || cardReward));
}

// The purchase road

void VipDataMgr::PreChargeReq(int mallId, std::int64_t activeID) {
    SCRIPT_HOOK(VipDataMgr, PreChargeReq, mallId, activeID);
    GameLoggerSys::LogToAppsflyer(GameLoggerSys::AppsflyerEvnetType::af_purchase_start,
                                  GameLoggerSys::getAppsflyerData_Recharge(mallId));
    ChannelMgr* channel = ChannelMgr::getInstance();
    if (!channel) {
        DebugTool::LogError("VipDataMgr.PreChargeReq: no channel manager");
        return;
    }
    // The channel may answer much later. The weak handle lets the callbacks do nothing if the
    // manager is gone by then.
    engine::runtime::Weak<VipDataMgr> self(this);
    auto send = [self, mallId, activeID] {
        if (self) self->sendPreCharge(mallId, activeID);
    };
    channel->CheckConsumeOrder(
        mallId,
        [send] {
            DebugTool::Log("检查完成没有可消耗的定单 发起支付===============");
            send();
        },
        [self, mallId, send] {
            DebugTool::Log("检查完成有可消耗的定单 发起消耗===============");
            // `true` makes a failure ask the player for a retry, and `send` is handed on so that a
            // successful retry still continues the purchase.
            if (self) self->ConsumeOrder(mallId, send, true);
        });
}

void VipDataMgr::sendPreCharge(int mallId, std::int64_t activeID) {
    SCRIPT_HOOK(VipDataMgr, sendPreCharge, mallId, activeID);
    moraline::PreChargeReq req;
    req.set_activityid(activeID);
    req.set_mallid(mallId);
    sendMsg(ProtoColID::S_PRE_CHARGE, &req, true);
    // The extra listener exists to catch refusals, which never reach PreChargeResp. It belongs to
    // this one request and is removed by its answer.
    if (auto* socket = vell::core::SocketMgr::getInstance())
        socket->addNetListener(ProtoColID::S_PRE_CHARGE, *this, "onPreChargeAnswer");
}

void VipDataMgr::onPreChargeAnswer(const std::string& eventName, const moraline::PreChargeResp& info) {
    SCRIPT_HOOK(VipDataMgr, onPreChargeAnswer, eventName, info);
    // Removed before the result is looked at, so it goes on success as well as on refusal and does
    // not pile up over several purchases.
    if (auto* socket = vell::core::SocketMgr::getInstance())
        socket->removeNetListener(eventName, *this, "onPreChargeAnswer");
    // A successful answer is left to PreChargeResp, which starts the payment.
    if (info.ret() == 0) return;
    // The reply routing shows the server's text and drops the reply; the purchase ends here.
    DebugTool::Log("PreChargeResp refused, ret=" + std::to_string(info.ret()));
    closeLoading();
}

void VipDataMgr::PreChargeResp(const moraline::PreChargeResp& info) {
    SCRIPT_HOOK(VipDataMgr, PreChargeResp, info);
    // Without an order there is no number to pay for, so the loading screen is closed here. On the
    // normal path it is left alone, and SyncRechargeSuccessMsg closes it on delivery.
    if (!info.has_order()) {
        DebugTool::LogError("PreChargeResp carries no order; the purchase ends");
        closeLoading();
        return;
    }
    if (ChannelMgr* channel = ChannelMgr::getInstance())
        channel->Pay(info.order().orderno(), info.order().rechargeid());
    DebugTool::Log("PreChargeResp=" + info.order().ShortDebugString());
}

// Tells the channel to consume a paid order, in two settings. Before a purchase, `callback` sends
// the pre-order and needAask is true. After a delivery there is no callback and needAask is false.
// The loading screen opens here but is not closed on success, so the steps that follow have to
// close it.
void VipDataMgr::ConsumeOrder(int rechargeId, std::function<void()> callback, bool needAask) {
    SCRIPT_HOOK(VipDataMgr, ConsumeOrder, rechargeId, callback, needAask);
    NetServices::ui().showLongTimeLoading();
    ChannelMgr* channel = ChannelMgr::getInstance();
    if (!channel) {
        closeLoading();
        return;
    }
    engine::runtime::Weak<VipDataMgr> self(this);
    channel->ConsumeOrder(
        rechargeId,
        [callback] {
            DebugTool::Log("消耗成功 ===============");
            // SyncRechargeSuccessMsg passes nullptr, and calling an empty std::function would
            // throw.
            if (callback) callback();
        },
        [self, rechargeId, callback, needAask] {
            DebugTool::Log("消耗失败 需要重试===============");
            // Without a retry question the failure ends silently, and the loading screen is left
            // to the caller: SyncRechargeSuccessMsg closes it itself.
            if (!needAask) return;
            closeLoading();
            // The question runs as a routine because it may have to wait several frames for
            // another box to close.
            if (self) self->startRoutine(self->askRetry(rechargeId, callback));
        });
}

// The parameters are taken by value on purpose: the routine can be suspended over many frames, and
// references to the caller's variables would be dead by then.
engine::runtime::Routine VipDataMgr::askRetry(int rechargeId, std::function<void()> callback) {
    SCRIPT_HOOK_ROUTINE(VipDataMgr, askRetry, rechargeId, callback);
    // The store's own error box may be up, and a shown box takes no other: the question waits.
    auto boxShown = [] {
        // The window is looked up again on each check, since it may be created or destroyed
        // between frames. No UI manager or no box counts as nothing shown.
        auto* ui = vell::ui::UIMgr::getInstance();
        auto* box = ui ? ui->GetGameWindow(vell::ui::ViewType::MessageBox) : nullptr;
        return box && box->isShown;
    };
    while (boxShown()) co_await engine::runtime::nextFrame();
    const auto* row =
        vell::content::ProtoDatabase::getInstance().GetTypeAndId<vellGameData::TC_RECHARGE_ITEM>(rechargeId);
    // Without a table row the question names the item by its id, for example "20001", instead of
    // failing.
    const std::string name = row ? vellGameData::realName(*row) : std::to_string(rechargeId);
    auto* ui = vell::ui::UIMgr::getInstance();
    if (!ui) co_return;
    using vell::core::Language;
    engine::runtime::Weak<VipDataMgr> self(this);
    // Cancelling just writes a log line: `callback` is not run, so a purchase waiting on it stops
    // here. Confirming calls ConsumeOrder with the same arguments, so another failure brings the
    // question back.
    ui->showMessageBox(
        vell::core::StringUtils::toRexText(Language::getText("vip_txt_cxyzddts"),
                                           std::vector<std::string>{name}, ""),
        Language::getText("btn_quxiao"), [] { DebugTool::Log("取消重试==============="); },
        Language::getText("btn_queding"),
        [self, rechargeId, callback] {
            DebugTool::Log("确定重试===============");
            if (self) self->ConsumeOrder(rechargeId, callback, true);
        });
}

void VipDataMgr::SyncRechargeSuccessMsg(const moraline::SyncRechargeSuccessMsg& info) {
    SCRIPT_HOOK(VipDataMgr, SyncRechargeSuccessMsg, info);
    DebugTool::Log("SyncRechargeSuccessMsg  ===============" + std::to_string(info.itemid()));
    // Consumes the order of the delivered item. There is no callback, because nothing waits for
    // the result, and no retry question, which would cover the reward window.
    ConsumeOrder(info.itemid(), nullptr, false);
    // Must come after ConsumeOrder, which opens the loading screen.
    closeLoading();
    const Data* data = Data::getInstance();
    // The VIP numbers are those stored at this moment. If the VIP push for this purchase arrives
    // later, the log shows the values from before it.
    nlohmann::json facts{{"loginDayTimes", std::to_string(data ? data->userData().loginDayTimes : 0)},
                         {"fashionValue", std::to_string(data ? data->userData().fashion->Value() : 0)},
                         {"viplevel", std::to_string(vipLevel->Value())},
                         {"vipExp", std::to_string(vipExp->Value())}};
    using Event = GameLoggerSys::EvnetType;
    // Four item ids have an event of their own; other items pass through without one. This is
    // independent of the reward display below.
    switch (info.itemid()) {
        case 50001:
            GameLoggerSys::LogEvent(Event::event_115, "0", facts);
            break;
        case 20001:
            GameLoggerSys::LogEvent(Event::event_116, "0", facts);
            break;
        case 20002:
            GameLoggerSys::LogEvent(Event::event_117, "0", facts);
            break;
        case 20003:
            GameLoggerSys::LogEvent(Event::event_118, "0", facts);
            break;
        default:
            break;
    }
    const auto* row =
        vell::content::ProtoDatabase::getInstance().GetTypeAndId<vellGameData::TC_RECHARGE_ITEM>(
            info.itemid());
    auto* ui = vell::ui::UIMgr::getInstance();
    // The payment has gone through even if the item is unknown or came without a reward, so the
    // success window still opens, with an empty reward list.
    if (!row || !info.has_reward()) {
        // Nothing to show but the success itself.
        DebugTool::LogError("SyncRechargeSuccessMsg: item " + std::to_string(info.itemid()) +
                            (row ? " came with no reward" : " has no recharge row"));
        if (ui) showRechargeSuccess(*ui, moraline::RewardListMsg());
        return;
    }
    // Packs go through LoginUi, so they are shown even when `ui` is null. The event here comes on
    // top of one logged by the switch above.
    if (row->type() == kRewardPackType) {
        LoginUi::get().showRewardsItemView(info.reward());
        GameLoggerSys::LogEvent(Event::event_120, "0", facts);
        return;
    }
    if (ui) showRechargeSuccess(*ui, info.reward());
}

void VipDataMgr::GetFirstRechargeRewardReq() {
    SCRIPT_HOOK(VipDataMgr, GetFirstRechargeRewardReq);
    moraline::GetFirstRechargeRewardReq req;
    sendMsg(ProtoColID::S_GET_FIRST_CHARGE_REWARD, &req, true);
}

void VipDataMgr::GetFirstRechargeRewardResp(const moraline::GetFirstRechargeRewardResp& info) {
    SCRIPT_HOOK(VipDataMgr, GetFirstRechargeRewardResp, info);
    // Only the reward is shown. The pack's status and its dot change when
    // SyncFirstRechargeStatusMsg arrives.
    LoginUi::get().showRewardsItemView(info.reward());
}

// Resets the state at logout. The entries stay registered and get empty values, so views that
// observe them keep their connection for the next account.
void VipDataMgr::clear() {
    SCRIPT_HOOK(VipDataMgr, clear);
    if (firstRechargeList->Value()) firstRechargeList->Value()->clear();
    cardInfo->Value(std::make_shared<moraline::SyncCardMsg>());
    // After a logout this holds an empty message and not null. Both read the same in the queries:
    // level 0 and nothing claimed.
    vipData->Value(std::make_shared<moraline::SyncVipDataMsg>());
    growthData->Value(std::make_shared<moraline::FundMsg>());
    fashionData->Value(std::make_shared<moraline::FundMsg>());
    privilegeCardInfo->Value(std::make_shared<moraline::SyncPrivilegeMsg>());
    if (rechargeTimeRewardList->Value()) rechargeTimeRewardList->Value()->clear();
    // Hides the dots directly, since the recount does not touch levels above the current one and
    // would leave those lit.
    hideFixedDots();
    // The next account starts from nothing: no level, no pending dots, no rise against this one.
    vipLevel->Value(0);
    vipExp->Value(0);
    needCheckRedPoint = false;
    RedTimeCount = 0;
    vipPushed_ = false;
    BaseNet::clear();
}
