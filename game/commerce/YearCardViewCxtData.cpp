/*
 * Turns the stored card list into what the year-card page shows: buy or claim status, button text,
 * countdown, reward lines and showpiece hero. Construction loads the fixed labels and subscribes
 * to "card_info"; each change then passes through onUpdate, which works out the status anew and
 * ends with a redraw. GetCardRewardReq sends a claim, and its answer only opens the reward window,
 * so the status stays as it is until the next card update. The countdown belongs to this object
 * and is stopped on update, disposal and destruction.
 */
#include "game/commerce/YearCardViewCxtData.h"

#include "content/ProtoDatabase.h"
#include "content/tables/HeroRows.h"
#include "content/tables/ItemRows.h"
#include "content/tables/RechargeRows.h"
#include "content/tables/TC_VIP.pb.h"
#include "core/Language.h"
#include "engine/script/MethodHooks.h"
#include "game/items/ItemsLaunchers.h"
#include "model/BagDataMgr.h"
#include "model/CommerceText.h"
#include "model/HeroDataMgr.h"
#include "net/messages/ProtoColID.h"
#include "ui/framework/UIMgr.h"

using vell::core::Language;

namespace {

template <class Row>
const Row* rowOf(std::int32_t id) {
    return vell::content::ProtoDatabase::getInstance().GetTypeAndId<Row>(id);
}

}  // namespace

YearCardViewCxtData::YearCardViewCxtData() {
    // A virtual call inside a constructor resolves to this class's own initData, so an override in
    // a derived class would not run here.
    initData();
}

YearCardViewCxtData::~YearCardViewCxtData() {
    stopTimer();
}

const vell::core::MethodTable& YearCardViewCxtData::eventMethods() const {
    using vell::core::method;
    // Built once, on first use, and shared by all instances; it extends the inherited table with
    // this class's handler.
    static const vell::core::MethodTable table(
        baseMethods(), {method("GetCardRewardResp", &YearCardViewCxtData::GetCardRewardResp)});
    return table;
}

void YearCardViewCxtData::initData() {
    SCRIPT_HOOK(YearCardViewCxtData, initData);
    label1 = Language::getText("welfare_txt_qslj");
    label2 = Language::getText("welfare_txt_zsvip");
    label3 = Language::getText("welfare_txt_jsrc");
    cardName = Language::getText("welfare_txt_nk");
    setVipLevel();
    using Cards = std::shared_ptr<moraline::SyncCardMsg>;
    addPropertyChange<Cards>("card_info",
                             [this](const Cards&, const Cards& current, bool) { onUpdate(current); });
}

void YearCardViewCxtData::setVipLevel() {
    SCRIPT_HOOK(YearCardViewCxtData, setVipLevel);
    mallId = kYearCardItem;
    cardId = kYearCard;
    vipLevel = kShowpieceVipLevel;
}

void YearCardViewCxtData::stopTimer() {
    SCRIPT_HOOK(YearCardViewCxtData, stopTimer);
    // The null check and the reset let this run repeatedly, as dispose and the destructor both
    // call it.
    if (leftTimer) leftTimer->dispose();
    leftTimer.reset();
}

void YearCardViewCxtData::onUpdate(const std::shared_ptr<moraline::SyncCardMsg>& current) {
    SCRIPT_HOOK(YearCardViewCxtData, onUpdate, current);
    // Stays null when there is no message or no year card in it, which leaves the page in the
    // CanBuy state set below.
    const moraline::CardMsg* card = nullptr;
    if (current)
        for (const auto& c : current->carddata())
            if (c.id() == kYearCard) {
                card = &c;
                break;
            }
    const auto* monthly = rowOf<vellGameData::TC_MONTHLY_CARD>(kYearCard);
    const auto* price = monthly ? rowOf<vellGameData::TC_RECHARGE>(monthly->recharge_id()) : nullptr;
    const auto* item = rowOf<vellGameData::TC_RECHARGE_ITEM>(kYearCardItem);
    status = VipViewCxtData::CanBuy;
    buttonName =
        commerce::format("welfare_btn_gm", {price ? vellGameData::PriceLabel(*price) : std::string()});
    // The old countdown has to go before the expiry check, because a missing or expired card
    // creates no new one to replace it.
    stopTimer();
    const std::int64_t now = vell::core::TimeCounter::now();
    // The end moment itself counts as expired: with expiretime 1000, now 400 leaves 600 to count
    // down, while now 1000 keeps CanBuy.
    if (card && now < card->expiretime()) {
        status = card->canreward() ? VipViewCxtData::Reward : VipViewCxtData::Rewarded;
        buttonName = Language::getText(card->canreward() ? "activity_btn_lq" : "welfare_txt_ylq");
        leftTimer = vell::core::TimeCounter::CreateTimer(static_cast<std::int64_t>(card->expiretime()) - now);
    }
    descriptLabel =
        status != VipViewCxtData::CanBuy
            ? Language::getText("welfare_txt_djs") + ":"
            : commerce::format("welfare_txt_khdvipjy", {std::to_string(item ? item->vip_exp() : 0)});
    // Only the second entry of the daily reward reaches the text; a list with fewer than two
    // entries gives an empty value.
    const auto daily = vell::ui::GameTool::toList(monthly ? monthly->daily_reward() : std::string());
    rewardDescriptList = {
        {commerce::format("welfare_txt_nkljhd", {std::to_string(item ? item->star_diamond() : 0)})},
        {commerce::format("welfare_txt_nkmrhd", {daily.size() > 1 ? daily[1] : std::string()})},
        {Language::getText("welfare_txt_nkmzhd")}};
    rewardList = vell::ui::GameTool::RewardItemDataToCxt(monthly ? monthly->weekly_reward() : std::string());
    if (const auto* gift = rowOf<vellGameData::TC_VIP>(kShowpieceVipLevel))
        for (const auto& reward : vell::ui::GameTool::RewardItemDataToCxt(gift->reward())) {
            std::int64_t id = 0;
            // Rewards with an unreadable id or a non-hero item are skipped; the first hero item
            // ends the search, even when its hero row is missing.
            if (!commerce::parseInt(reward.itemId, id, "YearCardViewCxtData")) continue;
            const auto* row = BagDataMgr::getConfig(id);
            if (!row || row->item_type() != static_cast<std::int32_t>(vellGameData::ItemType::HERO)) continue;
            heroId = static_cast<std::int32_t>(row->id());
            if (const auto* hero = HeroDataMgr::getHeroDataT(heroId)) {
                heroName = vellGameData::realName(*hero);
                bgImage = vellGameData::heroImageBg(*hero);
                label3 = commerce::format("welfare_txt_jsrc", {heroName});
            }
            break;
        }
    reDrawUI();
}

void YearCardViewCxtData::GetCardRewardReq(std::int32_t id) {
    SCRIPT_HOOK(YearCardViewCxtData, GetCardRewardReq, id);
    moraline::GetCardRewardReq req;
    req.set_id(id);
    sendMsg(ProtoColID::S_GET_CARD_REWARD, &req, true);
}

void YearCardViewCxtData::GetCardRewardResp(const moraline::GetCardRewardResp& info) {
    SCRIPT_HOOK(YearCardViewCxtData, GetCardRewardResp, info);
    if (info.ret() != 0 || !info.has_reward()) return;
    if (auto* windows = vell::ui::UIMgr::getInstance()) showRewardsItemView_Max(*windows, info.reward());
}

void YearCardViewCxtData::dispose() {
    SCRIPT_HOOK(YearCardViewCxtData, dispose);
    BaseWindowContextData::dispose();
    rewardList.clear();
    rewardDescriptList.clear();
    stopTimer();
}
