/*
 * Builds the content of the growth fund and the fashion fund and keeps their milestones in step
 * with the server. Each fund's initData loads the shared texts, turns its table rows into a
 * milestone list and then subscribes to its store entry. Pushes arrive in the shared onUpdate,
 * which checks each state and hands it to the fund's own applyStatus. Claims and purchases go out
 * through the shared base, and a claim reply opens the reward window.
 */
#include "game/commerce/FundViewCxtData.h"

#include "content/ProtoDatabase.h"
#include "content/resources/ResMgr.h"
#include "content/tables/RechargeRows.h"
#include "content/tables/TC_GROWTH_FUND_FASHION.pb.h"
#include "content/tables/TC_GROWTH_FUND_HERO_TITLE.pb.h"
#include "content/tables/TC_ROLE_TITLE.pb.h"
#include "core/DebugTool.h"
#include "core/Language.h"
#include "engine/script/MethodHooks.h"
#include "game/commerce/VipDataMgr.h"
#include "game/items/ItemsLaunchers.h"
#include "model/CommerceText.h"
#include "model/Data.h"
#include "net/messages/ProtoColID.h"
#include "ui/framework/UIMgr.h"

using vell::content::ProtoDatabase;
using vell::core::Language;

namespace {

// Returns one table row by id; callers test the pointer, since an id may have no row.
template <class Row>
const Row* rowOf(std::int32_t id) {
    return ProtoDatabase::getInstance().GetTypeAndId<Row>(id);
}

template <class Table>
auto rowsOf() {
    return ProtoDatabase::getInstance().GetData<Table>();
}

}  // namespace

// Both funds

FundViewCxtData::FundViewCxtData(std::int32_t fundType, std::string key)
    : fundType_(fundType), key_(std::move(key)) {}

const vell::core::MethodTable& FundViewCxtData::eventMethods() const {
    using vell::core::method;
    static const vell::core::MethodTable table(
        baseMethods(), {method("GetFundRewardResp", &FundViewCxtData::GetFundRewardResp)});
    return table;
}

// Fills the texts common to both funds. It has to run from the derived initData, which supplies
// the title key.
void FundViewCxtData::initFund(std::string_view titleKey) {
    SCRIPT_HOOK(FundViewCxtData, initFund, titleKey);
    title = Language::getText(titleKey);
    desc1 = Language::getText("growth_fund_txt_zjtxjjsm");
    desc2 = Language::getText("growth_fund_txt_ljhd");
    alreayBuyLabel = Language::getText("growth_fund_txt_ymr");
    const auto* item = rowOf<vellGameData::TC_RECHARGE_ITEM>(kFundItem);
    // Without the item row the hint shows 0 experience, and without the price row the buy button
    // stays blank, so incomplete tables do not stop the window.
    tips2 = commerce::format("growth_fund_txt_gmts", {std::to_string(item ? item->vip_exp() : 0)});
    const auto* price = rowOf<vellGameData::TC_RECHARGE>(kFundPrice);
    btnBuyLabel = price ? vellGameData::PriceLabel(*price) : std::string();
}

void FundViewCxtData::onUpdate(const std::shared_ptr<moraline::FundMsg>& current) {
    SCRIPT_HOOK(FundViewCxtData, onUpdate, current);
    // A null entry changes nothing: the buy state and milestones keep their values and the window
    // is just redrawn.
    if (current) {
        buyStatus = current->buy() ? 1 : 0;
        for (const auto& reward : current->rewardlist()) {
            auto status = reward.status();
            // A state the rows have no page for shows as locked, which offers no claim.
            if (status < Locked || status > AlreadyGet) {
                // For example, a state of 7 is logged and then stored as Locked (0); states 0 to 3
                // pass unchanged.
                vell::core::DebugTool::LogError("fund " + std::to_string(fundType_) + " milestone " +
                                                std::to_string(reward.id()) + ": no state " +
                                                std::to_string(status));
                status = Locked;
            }
            // An id absent from the list is logged and the loop goes on, so one unknown milestone
            // does not hold up the others.
            if (!applyStatus(reward.id(), status))
                vell::core::DebugTool::Log("fund " + std::to_string(fundType_) + " has no milestone " +
                                           std::to_string(reward.id()));
        }
    }
    reDrawUI();
}

void FundViewCxtData::GetFundRewardReq(std::int32_t currentId) {
    SCRIPT_HOOK(FundViewCxtData, GetFundRewardReq, currentId);
    moraline::GetFundRewardReq req;
    // The type tells the server which fund the id belongs to: 2 for the growth fund, 1 for the
    // fashion fund, as set in their constructors.
    req.set_type(fundType_);
    req.set_id(currentId);
    sendMsg(ProtoColID::S_GET_FUND_REWARD, &req, true);
}

void FundViewCxtData::GetFundRewardResp(const moraline::GetFundRewardResp& info) {
    SCRIPT_HOOK(FundViewCxtData, GetFundRewardResp, info);
    // The reply just opens the reward window. The milestone's own state is not changed here; it
    // changes when onUpdate receives a new fund message.
    if (info.ret() != 0 || !info.has_reward()) return;
    if (auto* windows = vell::ui::UIMgr::getInstance()) showRewardsItemView(*windows, info.reward());
}

void FundViewCxtData::buyFund() {
    SCRIPT_HOOK(FundViewCxtData, buyFund);
    if (auto* vip = VipDataMgr::getInstance()) vip->PreChargeReq(kFundItem, 0);
}

// Growth fund

GrowthFundViewCxtData::GrowthFundViewCxtData() : FundViewCxtData(2, "fund_data") {
    // Called from this constructor and not from the base one, because the milestone list must
    // exist before initData fills it. The fashion fund does the same.
    initData();
}

std::string GrowthFundViewCxtData::ChangeLabel(std::int32_t status) {
    SCRIPT_HOOK_STATIC(GrowthFundViewCxtData, ChangeLabel, status);
    switch (status) {
        case Locked:
            return Language::getText("growth_fund_txt_wdc");
        // Finish and CanGet share the claim label. A number outside the enum gives an empty
        // string, though onUpdate has already turned such states into Locked.
        case Finish:
        case CanGet:
            return Language::getText("growth_fund_btn_klq");
        case AlreadyGet:
            return Language::getText("welfare_txt_ylq");
        default:
            return {};
    }
}

void GrowthFundViewCxtData::initData() {
    SCRIPT_HOOK(GrowthFundViewCxtData, initData);
    initFund("growth_fund_txt_zjtxczjj");
    // Clearing first lets initData run again without doubling the milestones.
    growthFunds.clear();
    if (const auto* table = rowsOf<vellGameData::TC_GROWTH_FUND_HERO_TITLE>())
        for (const auto& row : *table) {
            const auto parts = vell::ui::GameTool::toList(row.reward());
            GrowthFundData data;
            data.id = row.id();
            // Item and count are both needed below, so a shorter reward is logged and its row left
            // out. A later push for that id then finds no milestone.
            if (parts.size() < 2) {
                vell::core::DebugTool::LogError("growth fund milestone " + std::to_string(row.id()) +
                                                " has no reward item and count");
                continue;
            }
            data.icon = vell::content::ResMgr::getAssetsPath(vell::content::ResIconType::ItemIcon, parts[0]);
            // Parts "1" and "300" give the icon of item 1 and the value "300" followed by the text
            // of item_name_1.
            data.value = parts[1] + Language::getText("item_name_1");
            const auto* roleTitle = rowOf<vellGameData::TC_ROLE_TITLE>(row.hero_title());
            data.title = roleTitle ? Language::getText(roleTitle->key_name()) : std::string();
            data.getLabel = Language::getText("growth_fund_btn_klq");
            growthFunds.push_back(std::move(data));
        }
    using Fund = std::shared_ptr<moraline::FundMsg>;
    // Subscribing comes last because onUpdate looks up milestones by id; with the list still
    // empty, states delivered by then would be logged as unknown and lost.
    addPropertyChange<Fund>("fund_data",
                            [this](const Fund&, const Fund& current, bool) { onUpdate(current); });
}

bool GrowthFundViewCxtData::applyStatus(std::int32_t id, std::int32_t status) {
    SCRIPT_HOOK(GrowthFundViewCxtData, applyStatus, id, status);
    bool found = false;
    // The loop does not stop at the first match, so rows sharing an id would all get the state.
    // The label follows the state through ChangeLabel.
    for (auto& data : growthFunds)
        if (data.id == id) {
            data.status = status;
            data.getLabel = ChangeLabel(status);
            found = true;
        }
    return found;
}

// Fashion fund

FashionFundViewCxtData::FashionFundViewCxtData() : FundViewCxtData(1, "fashion_data") {
    initData();
}

std::string FashionFundViewCxtData::progressText(std::int64_t fashion, std::int64_t threshold) {
    SCRIPT_HOOK_STATIC(FashionFundViewCxtData, progressText, fashion, threshold);
    // A fashion value of 120 against a threshold of 100 gives "[color=24](120/100)", and 80 gives
    // "[color=6](80/100)".
    return std::string(fashion > threshold ? "[color=24]" : "[color=6]") + "(" + std::to_string(fashion) +
           "/" + std::to_string(threshold) + ")";
}

void FashionFundViewCxtData::initData() {
    SCRIPT_HOOK(FashionFundViewCxtData, initData);
    initFund("growth_fund_txt_ssljj");
    desc3 = Language::getText("growth_fund_txt_zslq");
    const Data* data = Data::getInstance();
    // Missing user data counts as 0. The value is read once per initData, so the progress texts
    // show the fashion value of that moment; onUpdate changes states, not these texts.
    const std::int64_t fashion = data && data->userData().fashion ? data->userData().fashion->Value() : 0;
    fashionFunds.clear();
    if (const auto* table = rowsOf<vellGameData::TC_GROWTH_FUND_FASHION>())
        for (const auto& row : *table) {
            FashionhFundData milestone;
            milestone.id = row.id();
            milestone.fashionLabel =
                commerce::format("growth_fund_txt_ssldd", {std::to_string(row.fashion())});
            milestone.value = progressText(fashion, row.fashion());
            milestone.rewardList = vell::ui::GameTool::RewardItemDataToCxt(row.reward());
            milestone.getLabel = Language::getText("growth_fund_btn_klq");
            fashionFunds.push_back(std::move(milestone));
        }
    using Fund = std::shared_ptr<moraline::FundMsg>;
    // As in the growth fund, the list must be complete before this subscription can deliver
    // states.
    addPropertyChange<Fund>("fashion_data",
                            [this](const Fund&, const Fund& current, bool) { onUpdate(current); });
}

bool FashionFundViewCxtData::applyStatus(std::int32_t id, std::int32_t status) {
    SCRIPT_HOOK(FashionFundViewCxtData, applyStatus, id, status);
    bool found = false;
    for (auto& milestone : fashionFunds)
        if (milestone.id == id) {
            milestone.status = status;
            // Unlike the growth fund, both labels are set whatever the state is. AlreadyGet is
            // here the text field of the milestone, not the enum value.
            milestone.getLabel = Language::getText("growth_fund_btn_klq");
            milestone.AlreadyGet = Language::getText("welfare_txt_ylq");
            found = true;
        }
    return found;
}

void FashionFundViewCxtData::dispose() {
    SCRIPT_HOOK(FashionFundViewCxtData, dispose);
    BaseWindowContextData::dispose();
    for (auto& milestone : fashionFunds) milestone.rewardList.clear();
    // With the list empty, applyStatus finds nothing and returns false for any id.
    fashionFunds.clear();
}
