/*
 * Feeds the construction window from two messages held by UnionDataMgr and carries a donation from
 * request to reward effect. Construction runs initData, which sets the fixed labels and then
 * subscribes two handlers through OnUIEnable; one handler fills the union's header, the other the
 * player's totals and the donation rows, and both end in a redraw. A donation passes through
 * ConstructUnionReq, which stores its gains and position in creatData and curPos, and
 * ConstructUnionResp, which reads them back because it takes nothing but ret from the answer.
 */
#include "game/union/construct/UnionConstructCxtData.h"

#include "content/ProtoDatabase.h"
#include "content/resources/ResMgr.h"
#include "content/tables/UnionRows.h"
#include "core/AudioMgr.h"
#include "core/DebugTool.h"
#include "core/Language.h"
#include "core/StringFormat.h"
#include "core/kpUtility.h"
#include "engine/script/MethodHooks.h"
#include "game/union/UnionDataMgr.h"
#include "game/union/UnionDetailInfoCxtData.h"
#include "net/ServerNumbers.h"
#include "net/messages/ProtoColID.h"
#include "ui/framework/EffectMgr.h"
#include "ui/framework/UBBParser.h"

using vell::core::Language;

namespace {

// The gains start this far apart.
constexpr double kGainStep = 0.35;

}  // namespace

// The member's one used row settles the status of all rows. With constructItem 0 each row is
// CanBuild; with constructItem 2, row 2 is Builded and rows 1 and 3 are None. Zero is tested first
// because it means no row was used, so it must not be compared with a row id.
ConstructStatus constructStatus(std::int32_t constructItem, std::int32_t rowId) {
    if (constructItem == 0) return ConstructStatus::CanBuild;
    return constructItem == rowId ? ConstructStatus::Builded : ConstructStatus::None;
}

// The parentheses are needed: + binds tighter than ?:, so without them the colour tag would become
// part of the condition and vanish from the result. A currency with needNum "500" gives
// "[color=12]500".
std::string constructCostText(const NeedItemCxtData& cost) {
    const bool currency = cost.type == vellGameData::ItemType::UserValue;
    return "[color=12]" + (currency ? cost.needNum : cost.numLabel);
}

// The table is static, so it is built on the first call and shared by all instances. It starts
// from baseMethods(), which keeps the inherited handlers in it.
const vell::core::MethodTable& UnionConstructCxtData::eventMethods() const {
    static const vell::core::MethodTable table(
        baseMethods(),
        {vell::core::method("ConstructUnionResp", &UnionConstructCxtData::ConstructUnionResp)});
    return table;
}

// The constructor calls this, so an override in a derived class would not run from there. The
// labels are set before OnUIEnable so that they are in place for any redraw the subscriptions lead
// to.
void UnionConstructCxtData::initData() {
    SCRIPT_HOOK(UnionConstructCxtData, initData);
    title = Language::getText("union_txt_lm");
    label3 = Language::getText("union_txt_jy");
    label4 = Language::getText("union_txt_cf");
    label5 = Language::getText("union_txt_gx");
    label6 = Language::getText("union_txt_lsgx");
    OnUIEnable();
}

void UnionConstructCxtData::OnUIEnable() {
    SCRIPT_HOOK(UnionConstructCxtData, OnUIEnable);
    BaseWindowContextData::OnUIEnable();
    // Both callbacks hold a bare `this`, so the subscriptions must not outlive the model.
    addPropertyChange<std::shared_ptr<moraline::SyncUnionDataMsg>>(
        std::string(UnionDataMgr::kUnionInfo),
        [this](const auto&, const auto& current, bool) { onUnionMsgChange(current); });
    addPropertyChange<std::shared_ptr<moraline::SyncUnionUserDataMsg>>(
        std::string(UnionDataMgr::kUserInfo),
        [this](const auto&, const auto& current, bool) { onUnionUserChange(current); });
}

// A null message or one without data changes nothing, so the last known header stays on screen.
void UnionConstructCxtData::onUnionMsgChange(const std::shared_ptr<moraline::SyncUnionDataMsg>& current) {
    SCRIPT_HOOK(UnionConstructCxtData, onUnionMsgChange, current);
    if (!current || !current->has_data()) return;
    const auto& d = current->data();
    bannerImage = UnionDataMgr::getBannerIcon(d.banner());
    // Players choose this name, so it is escaped to keep typed markup from being read as text
    // tags.
    unionName = vell::ui::UBBParser::escapePlayerText(d.unionname());
    unionLevel = d.unionlv();
    // The bar's fill and its label come from one call with the same level and experience, so they
    // can't disagree.
    std::tie(constructProgress, constructLabel) = unionExpProgress(d.unionlv(), d.exp());
    wealth = vell::core::StringFormat::getMoneyFormat(static_cast<double>(d.wealth()));
    reDrawUI();
}

void UnionConstructCxtData::onUnionUserChange(
    const std::shared_ptr<moraline::SyncUnionUserDataMsg>& current) {
    SCRIPT_HOOK(UnionConstructCxtData, onUnionUserChange, current);
    if (!current || !current->has_data()) return;
    const auto& user = current->data();
    // Contributions are counts and the history an amount: one outside its range is refused and shows 0.
    personalContribution = vell::core::server::countText("UnionUserData.contribution", user.contribution());
    historyTotalConstrut = vell::core::server::amountText("UnionUserData.historyTotalContribution",
                                                          user.historytotalcontribution());
    // The rows are built in a fresh vector and swapped in whole below. A holder of the old pointer
    // keeps a complete, unchanged list.
    auto rows = std::make_shared<std::vector<UnionConstructItemCxtData>>();
    if (const auto* table =
            vell::content::ProtoDatabase::getInstance().GetData<vellGameData::TC_UNION_CONSTRUCTION>()) {
        for (const auto& row : *table) {
            UnionConstructItemCxtData item;
            item.constructIcon = vellGameData::iconUrl(row);
            item.id = row.id();
            item.exp = row.union_exp();
            item.wealth = row.union_wealth();
            item.contribution = row.personal_contribution();
            item.name = vellGameData::realName(row);
            item.costItem = NeedItemCxtData::parse(row.need_item());
            // The status follows the server's user data alone. ConstructUnionResp does not touch
            // the rows, so a donation shows as used once new user data arrives.
            item.status = constructStatus(user.constructitem(), row.id());
            rows->push_back(std::move(item));
        }
    } else {
        // With no table the empty vector still replaces the old rows, and the contributions set
        // above are still drawn.
        vell::core::DebugTool::LogError("UnionConstructCxtData: TC_UNION_CONSTRUCTION is not loaded");
    }
    constructItemList = std::move(rows);
    reDrawUI();
}

// Position and gains are saved before sending, because the answer's handler depends on them. There
// is room for one donation only: another request replaces the stored values.
void UnionConstructCxtData::ConstructUnionReq(std::int32_t itemId, std::int32_t exp, std::int32_t wealth,
                                              std::int32_t contribution, engine::ui::Vec2 position) {
    SCRIPT_HOOK(UnionConstructCxtData, ConstructUnionReq, itemId, exp, wealth, contribution, position);
    curPos = position;
    creatData = {exp, wealth, contribution};
    if (auto* mgr = UnionDataMgr::getInstance()) mgr->ConstructUnionReq(itemId, this);
}

// A nonzero ret ends here without effect or sound.
void UnionConstructCxtData::ConstructUnionResp(const moraline::ConstructUnionResp& resp) {
    SCRIPT_HOOK(UnionConstructCxtData, ConstructUnionResp, resp);
    if (resp.ret() != 0) return;
    // The effect service runs the delays; without it only the sounds play, at once.
    auto* effects = vell::ui::EffectMgr::getInstance();
    // The index picks value, icon and delay together, so creatData must keep its order: experience
    // with "creat_0" at 0 s, wealth with "creat_1" at 0.35 s, contribution with "creat_2" at 0.7
    // s.
    for (std::size_t i = 0; i < creatData.size(); ++i) {
        // Everything is captured by value, since a delayed run comes after this call has returned
        // and must not rely on the model.
        auto play = [icon = vell::content::ResMgr::getAssetsPath(vell::content::ResIconType::UnionCreatIcon,
                                                                 "creat_" + std::to_string(i)),
                     value = std::to_string(creatData[i]), pos = curPos] {
            // The service is looked up again because it may have gone during the delay; the sound
            // plays either way.
            if (auto* fx = vell::ui::EffectMgr::getInstance()) fx->playGetRewardEffect(icon, value, pos);
            vell::core::AudioMgr::playSound(vell::content::ResMgr::gameSpecAwardMinSoundURL);
        };
        if (effects)
            effects->startRoutine(
                vell::core::kpUtility::DelayCallBack(static_cast<double>(i) * kGainStep, play));
        else
            play();
    }
}
