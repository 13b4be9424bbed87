/*
 * Builds three display records for the monthly cards by joining table rows with the player's
 * synced card state. Construction subscribes to the card data; each update stops the old
 * countdowns, rebuilds the three records and asks for a redraw. Two records describe the same
 * synced card sold as different recharge items, and secondBox chooses between them. A reward claim
 * leaves as a request, and its reply comes back through the event-method table.
 */
#include "content/ProtoDatabase.h"
#include "content/tables/RechargeRows.h"
#include "core/Language.h"
#include "engine/script/MethodHooks.h"
#include "game/commerce/VipViewCxtData.h"
#include "game/items/ItemsLaunchers.h"
#include "model/CommerceText.h"
#include "net/messages/ProtoColID.h"
#include "ui/framework/UIMgr.h"

using vell::content::ProtoDatabase;
using vell::core::Language;
using MonthCard = VipViewCxtData::MonthCardViewCxtData;

namespace {

template <class Row>
const Row* rowOf(std::int32_t id) {
    return ProtoDatabase::getInstance().GetTypeAndId<Row>(id);
}

// Follows the item's recharge_id to its price row. A null item or a missing price gives an empty
// string, so callers can pass a failed lookup straight in.
std::string priceOfItem(const vellGameData::TC_RECHARGE_ITEM* item) {
    const auto* price = item ? rowOf<vellGameData::TC_RECHARGE>(item->recharge_id()) : nullptr;
    return price ? vellGameData::PriceLabel(*price) : std::string();
}

}  // namespace

MonthCard::MonthCardViewCxtData() {
    initData();
}

MonthCard::~MonthCardViewCxtData() {
    stopTimers();
}

const vell::core::MethodTable& MonthCard::eventMethods() const {
    using vell::core::method;
    // Built once, on the first call, and shared by all instances; it extends the base class's
    // methods with the reward reply.
    static const vell::core::MethodTable table(baseMethods(),
                                               {method("GetCardRewardResp", &MonthCard::GetCardRewardResp)});
    return table;
}

void MonthCard::initData() {
    SCRIPT_HOOK(MonthCardViewCxtData, initData);
    // The labels are loaded before the subscription because cardRecord copies label3, label4 and
    // label6 into the records.
    title = Language::getText("welfare_txt_lzykkdjgm");
    label3 = Language::getText("welfare_txt_djs") + ":";
    label4 = Language::getText("welfare_txt_zj30ttqty");
    label6 = Language::getText("welfare_txt_zj30tgjtqty");
    using Cards = std::shared_ptr<moraline::SyncCardMsg>;
    addPropertyChange<Cards>("card_info",
                             [this](const Cards&, const Cards& current, bool) { onUpdate(current); });
}

void MonthCard::stopTimers() {
    SCRIPT_HOOK(MonthCardViewCxtData, stopTimers);
    // Covers the three records; resetting each pointer makes a second call do nothing.
    for (auto* record : {&normalMonthCardData, &privilegeMonthCardData, &privilegeMonthCardData2}) {
        if (record->leftTimer) record->leftTimer->dispose();
        record->leftTimer.reset();
    }
}

void MonthCard::onUpdate(const std::shared_ptr<moraline::SyncCardMsg>& current) {
    SCRIPT_HOOK(MonthCardViewCxtData, onUpdate, current);
    const moraline::CardMsg* card1 = nullptr;
    const moraline::CardMsg* card2 = nullptr;
    // The first entry for each id wins and later duplicates are ignored. The pointers refer into
    // the message and are used only during this call. Without a message both stay null, and all
    // three records come out as purchasable.
    if (current)
        for (const auto& card : current->carddata()) {
            if (card.id() == 1 && !card1) card1 = &card;
            if (card.id() == 2 && !card2) card2 = &card;
        }
    // Must precede the assignments below, which would overwrite the timer pointers without
    // disposing the timers.
    stopTimers();
    normalMonthCardData = cardRecord(kMonthCardItem, CardType::MonthCard, card1);
    privilegeMonthCardData = cardRecord(kPrivilegeCardItem, CardType::PrivilegeMonthCard, card2);
    privilegeMonthCardData2 = cardRecord(kPrivilegeCardItemAlone, CardType::PrivilegeMonthCard, card2);
    reDrawUI();
}

MonthCard::MonthCardCxtData MonthCard::cardRecord(std::int32_t mallItem, CardType type,
                                                  const moraline::CardMsg* card) {
    SCRIPT_HOOK(MonthCardViewCxtData, cardRecord, mallItem, type, card);
    MonthCardCxtData record;
    const auto* item = rowOf<vellGameData::TC_RECHARGE_ITEM>(mallItem);
    const auto* item2 = rowOf<vellGameData::TC_RECHARGE_ITEM>(kPrivilegeCardItem);
    // The item sold alone takes its diamonds and VIP points from the kPrivilegeCardItem row, but
    // its price, icon and id from its own row.
    const auto* amounts = mallItem == kPrivilegeCardItemAlone ? item2 : item;
    const std::int32_t diamonds = amounts ? amounts->star_diamond() : 0;
    const std::int32_t exp = amounts ? amounts->vip_exp() : 0;
    // The numeric value of the card type doubles as the row id in the monthly-card table.
    const auto* monthly = rowOf<vellGameData::TC_MONTHLY_CARD>(static_cast<std::int32_t>(type));
    const auto* privilege = monthly ? rowOf<vellGameData::TC_PRIVILEGE>(monthly->privilege_id()) : nullptr;
    if (privilege)
        for (std::int32_t id : vellGameData::GetPrivilegeIDs(*privilege))
            if (const auto* kind = rowOf<vellGameData::TC_PRIVILEGE_TYPE>(id))
                record.valueNameList.push_back({vellGameData::realName(*kind)});
    record.buttonLabel = commerce::format("welfare_btn_gm", {priceOfItem(item)});
    // This member is rewritten for each record and copied into record.tip at the end. The normal
    // card's tip quotes the price of the privilege card, not its own.
    tips = mallItem == kMonthCardItem ? commerce::format("welfare_txt_gmptykts", {priceOfItem(item2)})
                                      : Language::getText("welfare_txt_gmczykts");
    const std::int64_t now = vell::core::TimeCounter::now();
    // The comparison is strict, so the timer starts with at least one second. An expiry of 1000
    // gives a one-second timer at time 999; at time 1000 the card counts as expired and can be
    // bought.
    const bool inForce = card && now < card->expiretime();
    if (inForce) {
        // Replaces the purchase label set above: a card in force offers its reward or shows it as
        // taken.
        record.buttonLabel = Language::getText(card->canreward() ? "activity_btn_lq" : "welfare_txt_ylq");
        record.leftTimer =
            vell::core::TimeCounter::CreateTimer(static_cast<std::int64_t>(card->expiretime()) - now);
        tipSwitch = false;
        record.status = card->canreward() ? Reward : Rewarded;
    } else {
        record.status = CanBuy;
    }
    record.type = type;
    record.name = Language::getText(type == CardType::MonthCard ? "welfare_txt_yk" : "welfare_txt_czyk");
    if (item) record.icon = vellGameData::itemIcon(*item);
    record.reward1 = commerce::format("welfare_txt_ljhd", {std::to_string(diamonds)});
    const auto daily = vell::ui::GameTool::toList(monthly ? monthly->daily_reward() : std::string());
    // Takes the second element of the daily reward list; a shorter list leaves the amount blank.
    record.reward2 = commerce::format("welfare_txt_lx30tmrf", {daily.size() > 1 ? daily[1] : std::string()});
    // One text slot with two uses: the countdown caption while the card runs, otherwise the VIP
    // points gained by buying it.
    record.getVipExp = inForce ? label3 : commerce::format("welfare_txt_khdvipjy", {std::to_string(exp)});
    record.privilegeDescript = type == CardType::MonthCard ? label4 : label6;
    // If a table row is missing, the record falls back to the requested ids, so it still names an
    // item and a card.
    record.mallId = item ? item->id() : mallItem;
    record.cardId = monthly ? monthly->id() : static_cast<std::int32_t>(type);
    record.tip = tips;
    return record;
}

const MonthCard::MonthCardCxtData& MonthCard::secondBox() const {
    SCRIPT_HOOK(MonthCardViewCxtData, secondBox);
    // cardRecord creates a timer only for a card in force, so its presence tells that the normal
    // card is running. Then the second box offers kPrivilegeCardItem, otherwise the item sold
    // alone.
    return normalMonthCardData.leftTimer ? privilegeMonthCardData : privilegeMonthCardData2;
}

void MonthCard::GetCardRewardReq(std::int32_t cardId) {
    SCRIPT_HOOK(MonthCardViewCxtData, GetCardRewardReq, cardId);
    moraline::GetCardRewardReq req;
    req.set_id(cardId);
    sendMsg(ProtoColID::S_GET_CARD_REWARD, &req, true);
}

void MonthCard::GetCardRewardResp(const moraline::GetCardRewardResp& info) {
    SCRIPT_HOOK(MonthCardViewCxtData, GetCardRewardResp, info);
    // Any result other than 0 ends here without opening the reward window.
    if (info.ret() != 0) return;
    if (auto* windows = vell::ui::UIMgr::getInstance()) showRewardsItemView(*windows, info.reward());
}

void MonthCard::dispose() {
    SCRIPT_HOOK(MonthCardViewCxtData, dispose);
    for (auto* record : {&normalMonthCardData, &privilegeMonthCardData, &privilegeMonthCardData2})
        record->valueNameList.clear();
    // Leaves the timer pointers null, so the destructor's own call finds nothing to stop.
    stopTimers();
    BaseWindowContextData::dispose();
}
