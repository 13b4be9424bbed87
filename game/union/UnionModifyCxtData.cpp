/*
 * Supplies the rename and banner dialogs with their prices and their link to the union's data. The
 * rename model sends the typed name through UnionDataMgr and closes its window when the reply
 * arrives. The banner model subscribes to the union's data and passes the pushed banner to the
 * selection it inherits.
 */
#include "game/union/UnionModifyCxtData.h"

#include "core/GameConfig.h"
#include "core/Language.h"
#include "engine/script/MethodHooks.h"
#include "game/union/UnionConfig.h"
#include "game/union/UnionDataMgr.h"
#include "game/union/UnionWidgets.h"
#include "net/messages/ProtoColID.h"
#include "ui/framework/UIMgr.h"

using vell::core::GameConfig;

// The reply handler is listed by name, so the string has to stay equal to the event's name. The
// table is static and built once, on the first call, on top of the base's methods.
const vell::core::MethodTable& UnionModifyNameCxtData::eventMethods() const {
    static const vell::core::MethodTable table(
        baseMethods(),
        {vell::core::method("ChangeUnionNameResp", &UnionModifyNameCxtData::ChangeUnionNameResp)});
    return table;
}

void UnionModifyNameCxtData::initData() {
    SCRIPT_HOOK(UnionModifyNameCxtData, initData);
    inputTips = vell::core::Language::getText("union_txt_lmmcts");
    const auto cost =
        unionCost(&UnionConfig::MofidyUnionNameCostId, &UnionConfig::MofidyUnionNameCostNum, "union name");
    costItemIcon = cost.icon;
    // The markup is put in front of the count, so a count of 50 becomes "[color=23][b]50"; the
    // banner dialog's price stays plain.
    costNum = "[color=23][b]" + cost.count;
}

void UnionModifyNameCxtData::ChangeUnionNameReq(const std::string& newName) {
    SCRIPT_HOOK(UnionModifyNameCxtData, ChangeUnionNameReq, newName);
    if (newName.empty()) return;
    if (auto* mgr = UnionDataMgr::getInstance()) mgr->ChangeUnionNameReq(newName, this);
}

void UnionModifyNameCxtData::ChangeUnionNameResp(const moraline::ChangeUnionNameResp& info) {
    SCRIPT_HOOK(UnionModifyNameCxtData, ChangeUnionNameResp, info);
    // A refusal's text is already shown; the dialog closes either way.
    if (auto* w = vell::ui::UIMgr::getInstance()) w->closeWindow(vell::ui::ViewType::UnionModifyName);
}

// Calls initData itself, since a virtual call made while the base is being constructed would reach
// the base's version, not this one.
UnionModifyBannerCxtData::UnionModifyBannerCxtData() : UnionSelectedBannerCxtData(0, nullptr) {
    initData();
}

void UnionModifyBannerCxtData::initData() {
    SCRIPT_HOOK(UnionModifyBannerCxtData, initData);
    const auto cost = unionCost(&UnionConfig::MofidyUnionBannerCostId, &UnionConfig::MofidyUnionBannerCostNum,
                                "union banner");
    costItemIcon = cost.icon;
    costNum = cost.count;
    addPropertyChange<std::shared_ptr<moraline::SyncUnionDataMsg>>(
        std::string(UnionDataMgr::kUnionInfo),
        [this](const auto&, const auto& current, bool) { onUnionMsgChange(current); });
}

void UnionModifyBannerCxtData::onUnionMsgChange(const std::shared_ptr<moraline::SyncUnionDataMsg>& current) {
    SCRIPT_HOOK(UnionModifyBannerCxtData, onUnionMsgChange, current);
    if (!current || !current->has_data()) return;
    // A push also moves the selection: if the player has picked banner 5 and data with banner 3
    // arrives, 3 is selected. Data without content changes nothing.
    lastBannerId = current->data().banner();
    setBannerId(lastBannerId);
}

void UnionModifyBannerCxtData::setBannerId(std::int32_t bannerId) {
    SCRIPT_HOOK(UnionModifyBannerCxtData, setBannerId, bannerId);
    select(bannerId);
}
