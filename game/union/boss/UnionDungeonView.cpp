/*
 * Lists the union's bosses and leads from a row to the next window. onDisplayUI writes the
 * description and has the rows rendered from the model's dungeonList; a row shows the boss's state
 * and progress and binds two buttons. The rank button opens the damage ranking, and the other
 * button opens the payment dialog or the fight, depending on the row's status. Those windows
 * receive only the boss id, so nothing else is carried over from this view.
 */
#include "game/union/boss/UnionDungeonView.h"

#include <cmath>

#include "engine/script/MethodHooks.h"
#include "engine/ui/Controller.h"
#include "engine/ui/Image.h"
#include "engine/ui/List.h"
#include "engine/ui/Loader.h"
#include "game/union/UnionLaunchers.h"
#include "game/union/UnionWidgets.h"
#include "game/union/boss/UnionBossDialog.h"
#include "ui/bindings/Lookup.h"
#include "ui/bindings/common/commonBindings.h"
#include "ui/framework/GameTool.h"
#include "ui/framework/UIMgr.h"

using Status = UnionDungeonCxtData::UnionDungeonStatus;
using vell::ui::GameTool;
using vell::ui::UIMgr;

void UnionDungeonView::SetWindowId() {
    SCRIPT_HOOK(UnionDungeonView, SetWindowId);
    setID(vell::ui::ViewType::UnionDungeon);
}

void UnionDungeonView::InitWindow() {
    SCRIPT_HOOK(UnionDungeonView, InitWindow);
    BasicMotionUIView::InitWindow();
    if (auto* ui = view()) bindClose(*this, ui->btn_close);
}

void UnionDungeonView::InitWindowData() {
    SCRIPT_HOOK(UnionDungeonView, InitWindowData);
    BasicMotionUIView::InitWindowData();
    setDialogPackage(*this, "UnionDungeonView");
}

void UnionDungeonView::ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> context) {
    SCRIPT_HOOK(UnionDungeonView, ShowWindow, context);
    showBossDialog(*this, context);
}

void UnionDungeonView::onDisplayUI() {
    SCRIPT_HOOK(UnionDungeonView, onDisplayUI);
    auto* ui = view();
    if (!ui || !contextData) return;
    GameTool::setOptionalLabel(ui->txt_Label2, contextData->descript);
    // The list may be absent while the description is already known, so the text is written first
    // and only the rows are left out.
    if (!contextData->dungeonList) return;
    showBossRows(*this, ui->list_info, contextData->dungeonList, &UnionDungeonView::onDungeonItemRender);
}

void UnionDungeonView::onDungeonItemRender(int index, Bnd::union_::UIUnionDungeonOpenItem* item,
                                           const Row& data) {
    SCRIPT_HOOK(UnionDungeonView, onDungeonItemRender, index, item, data);
    if (!item) return;
    // The status number is used directly as the page index, so the order of the enum must match
    // the pages of the controller.
    if (item->cStatus) item->cStatus->setSelectedIndex(static_cast<int>(data.status));
    if (auto* hero = Bnd::as<Bnd::common::UIHeroImageMc>(item->mc_hero); hero && hero->loader_img)
        loadImge(*hero->loader_img, data.heroImage);
    GameTool::setOptionalLabel(item->txt_name, data.name);
    GameTool::setOptionalValue(item->txt_exp, data.exp);
    GameTool::setOptionalValue(item->txt_value, data.contribution);
    // Progress is a percentage from 0 to 100, rounded to a whole number for the text only: 37.5 is
    // shown as "38%".
    GameTool::setOptionalValue(item->txt_progress,
                               std::to_string(static_cast<int>(std::lround(data.progress))) + "%");
    GameTool::setOptionalValue(item->txt_lock, data.lockDes);
    // The bar takes a fraction and uses the unrounded value, so 37.5 fills 0.375 of it.
    if (item->img_progress) item->img_progress->setFillAmount(data.progress * 0.01f);
    bindRowClick(*this, item->btn_rank, &UnionDungeonView::onRankClick, data);
    bindRowClick(*this, item->btn_ok, &UnionDungeonView::onEnterClick, data);
}

// Does not look at the status, so the ranking can be requested for any listed boss.
void UnionDungeonView::onRankClick(const Row& row) {
    SCRIPT_HOOK(UnionDungeonView, onRankClick, row);
    if (auto* ui = UIMgr::getInstance()) showUnionDungeonDmgRankView(*ui, row.bossId);
}

void UnionDungeonView::onEnterClick(const Row& row) {
    SCRIPT_HOOK(UnionDungeonView, onEnterClick, row);
    auto* ui = UIMgr::getInstance();
    if (!ui) return;
    // A boss that can be opened leads to the payment dialog, and one already open leads straight
    // to the fight. With any other status the click does nothing.
    if (row.status == Status::CanOpen)
        showUnionDungeonOpenView(*ui, row.bossId);
    else if (row.status == Status::Open)
        showUnionDungeonFightBossView(*ui, row.bossId);
}

void UnionDungeonView::DestroyWindow() {
    SCRIPT_HOOK(UnionDungeonView, DestroyWindow);
    auto* ui = view();
    // The list is looked up before the shared clean-up starts, and null stands in for it when
    // there is no UI.
    destroyBossDialog(*this, ui ? ui->list_info : nullptr);
}
