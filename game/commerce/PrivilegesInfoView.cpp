/*
 * Turns a privilege id into a heading and numbered lines and paints them on a panel supplied by
 * the caller. PrivilegesDetailData does the table lookups in its constructor. PrivilegesInfoView's
 * constructor then runs initData, initUI and initEvent in that order, so the panel is painted by
 * the time construction ends.
 */
#include "game/commerce/PrivilegesInfoView.h"

#include <utility>

#include "content/ProtoDatabase.h"
#include "content/tables/RechargeRows.h"
#include "core/DebugTool.h"
#include "core/Language.h"
#include "engine/script/MethodHooks.h"
#include "ui/framework/GameTool.h"

using vell::content::ProtoDatabase;
using vell::core::Language;
using vell::ui::GameTool;

PrivilegesDetailData::PrivilegesDetailData(std::int32_t privilege_id) {
    // Set before the lookup, so an id without a table row still gets a heading. Id 1 has its own;
    // every other id shares the second.
    name = Language::getText(privilege_id == 1 ? "welfare_txt_tyxy" : "welfare_txt_gjtyxy");
    auto& tables = ProtoDatabase::getInstance();
    const auto* row = tables.GetTypeAndId<vellGameData::TC_PRIVILEGE>(privilege_id);
    if (!row) {
        vell::core::DebugTool::LogError("PrivilegesDetailData: no privilege " + std::to_string(privilege_id));
        return;
    }
    int number = 0;
    for (std::int32_t type : vellGameData::GetPrivilegeIDs(*row)) {
        const auto* kind = tables.GetTypeAndId<vellGameData::TC_PRIVILEGE_TYPE>(type);
        if (!kind) {
            vell::core::DebugTool::LogError("PrivilegesDetailData: no privilege type " +
                                            std::to_string(type));
            continue;
        }
        // The number rises only for types that were found, so the lines have no gaps: for types 4,
        // 9 and 6 with 9 missing, they start with "1." and "2.".
        valueNameList.push_back({std::to_string(++number) + "." + vellGameData::descript(*kind)});
    }
}

PrivilegesInfoView::PrivilegesInfoView(Bnd::activity::UIPrivilegeInfoView* panel,
                                       std::shared_ptr<PrivilegesDetailData> data)
    : BaiscViewController(panel), contextData(std::move(data)) {
    // Virtual calls made during construction reach this class's versions, not those of a subclass.
    initData({});
    initUI();
    initEvent();
}

void PrivilegesInfoView::initData(std::vector<std::any> param) {
    SCRIPT_HOOK(PrivilegesInfoView, initData, param);
    setData(contextData);
}

void PrivilegesInfoView::initUI() {
    SCRIPT_HOOK(PrivilegesInfoView, initUI);
    onDisplayUI();
}

void PrivilegesInfoView::initEvent() {}

void PrivilegesInfoView::onDisplayUI() {
    SCRIPT_HOOK(PrivilegesInfoView, onDisplayUI);
    if (!ui || !contextData || disposed) return;
    if (ui->txt_itemName) GameTool::setTextLabel(*ui->txt_itemName, contextData->name);
    if (!ui->list_label) return;
    using Line = PrivilegesDetailData::PrivilegeData;
    GameTool::setList<Line, Bnd::activity::UIprivilegeLabel>(
        *ui->list_label, std::make_shared<const std::vector<Line>>(contextData->valueNameList),
        [](int32_t, Bnd::activity::UIprivilegeLabel* item, Line line) {
            if (item && item->txt_effect) GameTool::setTextLabel(*item->txt_effect, line.context);
        });
    // Sized from the same list that filled it; a missing privilege row gives zero lines.
    ui->list_label->resizeToFit(static_cast<int>(contextData->valueNameList.size()));
}
