/*
 * Draws the dialog for opening a union boss and the dialog for its damage ranking. Both follow the
 * same path: InitWindowData names the component, InitWindow binds the close button, ShowWindow
 * hands over to the shared dialog helper, and onDisplayUI copies the model into the fields and has
 * the rows rendered. The views keep no state besides the model; a purchase click goes back to it,
 * and the model decides whether a request is sent. The drawing and clean-up code looks up the UI
 * each time and allows for a null result.
 */
#include "game/union/boss/UnionDungeonOpenViews.h"

#include "engine/script/MethodHooks.h"
#include "engine/ui/Controller.h"
#include "engine/ui/List.h"
#include "engine/ui/Loader.h"
#include "game/union/UnionWidgets.h"
#include "game/union/boss/UnionBossDialog.h"
#include "ui/bindings/Lookup.h"
#include "ui/bindings/common/commonBindings.h"
#include "ui/framework/GameTool.h"

using vell::ui::GameTool;

void UnionDungeonOpenView::SetWindowId() {
    SCRIPT_HOOK(UnionDungeonOpenView, SetWindowId);
    setID(vell::ui::ViewType::UnionDungeonOpen);
}

void UnionDungeonOpenView::InitWindow() {
    SCRIPT_HOOK(UnionDungeonOpenView, InitWindow);
    BasicMotionUIView::InitWindow();
    // The button is looked up only after the base InitWindow has run; if the UI does not match the
    // binding, no close handler is attached.
    if (auto* ui = view()) bindClose(*this, ui->btn_close);
}

void UnionDungeonOpenView::InitWindowData() {
    SCRIPT_HOOK(UnionDungeonOpenView, InitWindowData);
    BasicMotionUIView::InitWindowData();
    setDialogPackage(*this, "UnionDungeonOpenView");
}

void UnionDungeonOpenView::ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> context) {
    SCRIPT_HOOK(UnionDungeonOpenView, ShowWindow, context);
    showBossDialog(*this, context);
}

void UnionDungeonOpenView::onDisplayUI() {
    SCRIPT_HOOK(UnionDungeonOpenView, onDisplayUI);
    auto* ui = view();
    // Drawing needs both the UI and the model, so a call that comes without either one leaves the
    // dialog as it is.
    if (!ui || !contextData) return;
    GameTool::setOptionalValue(ui->txt_Label1, contextData->name);
    showBossRows(*this, ui->list_info, contextData->buyItemList, &UnionDungeonOpenView::onDungeonItemRender);
}

void UnionDungeonOpenView::onDungeonItemRender(int index, Bnd::union_::UIBuyUnionDungonItem* item,
                                               const Row& data) {
    SCRIPT_HOOK(UnionDungeonOpenView, onDungeonItemRender, index, item, data);
    if (!item) return;
    if (item->cStatus) item->cStatus->setSelectedIndex(static_cast<int>(data.status));
    // Controller pages count from 0 but the payment types from 1: Wealth (1) selects page 0 and
    // Diamonds (2) page 1. The status above starts at 0 and needs no shift.
    if (item->cType) item->cType->setSelectedIndex(static_cast<int>(data.type) - 1);
    GameTool::setOptionalValue(item->txt_need, data.needNum);
    GameTool::setOptionalValue(item->txt_current, data.curNum);
    GameTool::setOptionalLabel(item->txt_name, data.name);
    // The icon slot is a generic component, so it is cast first; a slot of another kind, or one
    // without a loader, is left alone.
    if (auto* icon = Bnd::as<Bnd::common::UIItemMc>(item->mc_icon); icon && icon->loader_img)
        loadImge(*icon->loader_img, data.icon);
    bindRowClick(*this, item->btn_sel, &UnionDungeonOpenView::onBuyClick, data);
}

void UnionDungeonOpenView::onBuyClick(const Row& row) {
    SCRIPT_HOOK(UnionDungeonOpenView, onBuyClick, row);
    // The row supplies only the payment type. The boss comes from the model, which also checks the
    // right to open.
    if (contextData) contextData->OpenUnionBossReq(row.type);
}

void UnionDungeonOpenView::DestroyWindow() {
    SCRIPT_HOOK(UnionDungeonOpenView, DestroyWindow);
    auto* ui = view();
    // A missing UI is passed on as a null list, so the helper still runs and the model side of the
    // clean-up is not skipped.
    destroyBossDialog(*this, ui ? ui->list_info : nullptr);
}

void UnionDungeonDmgRankView::SetWindowId() {
    SCRIPT_HOOK(UnionDungeonDmgRankView, SetWindowId);
    setID(vell::ui::ViewType::UnionDungeonDmgRank);
}

void UnionDungeonDmgRankView::InitWindow() {
    SCRIPT_HOOK(UnionDungeonDmgRankView, InitWindow);
    BasicMotionUIView::InitWindow();
    if (auto* ui = view()) bindClose(*this, ui->btn_close);
}

void UnionDungeonDmgRankView::InitWindowData() {
    SCRIPT_HOOK(UnionDungeonDmgRankView, InitWindowData);
    BasicMotionUIView::InitWindowData();
    // The component name ends in UI, unlike the class name, and corresponds to the binding type
    // that view() asks for.
    setDialogPackage(*this, "UnionDungeonDmgRankUI");
}

void UnionDungeonDmgRankView::ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> context) {
    SCRIPT_HOOK(UnionDungeonDmgRankView, ShowWindow, context);
    showBossDialog(*this, context);
}

void UnionDungeonDmgRankView::onDisplayUI() {
    SCRIPT_HOOK(UnionDungeonDmgRankView, onDisplayUI);
    auto* ui = view();
    if (!ui || !contextData) return;
    const auto& d = *contextData;
    // Until the ranking arrives these fields show the model's starting values: the placeholder
    // rank, "0" for damage and contribution, and no rows.
    GameTool::setOptionalValue(ui->txt_des, d.descript);
    GameTool::setOptionalValue(ui->txt_myName, d.myName);
    GameTool::setOptionalValue(ui->txt_myRank, d.myRank);
    GameTool::setOptionalValue(ui->txt_myconstruct, d.myConstrut);
    GameTool::setOptionalValue(ui->txt_mydmg, d.myDmg);
    showBossRows(*this, ui->list_rank, d.ranknList, &UnionDungeonDmgRankView::onItemRenderCard);
}

void UnionDungeonDmgRankView::onItemRenderCard(int index, Bnd::union_::UIRandItem* item, const Row& data) {
    SCRIPT_HOOK(UnionDungeonDmgRankView, onItemRenderCard, index, item, data);
    if (!item) return;
    // Ranks 1 to 3 select pages 0 to 2, and any other rank selects page 3, where the number is
    // written as text. Rank 2 gives page 1 and no number; rank 4 gives page 3 and "4". The range
    // check also keeps a rank of 0 from becoming page -1.
    const bool podium = data.rank >= 1 && data.rank <= 3;
    if (item->rank) item->rank->setSelectedIndex(podium ? data.rank - 1 : 3);
    if (!podium) GameTool::setOptionalValue(item->txt_idx, std::to_string(data.rank));
    GameTool::setOptionalValue(item->txt_name, data.name);
    GameTool::setOptionalValue(item->txt_dmg, data.damage);
    GameTool::setOptionalValue(item->txt_construct, data.contribution);
}

void UnionDungeonDmgRankView::DestroyWindow() {
    SCRIPT_HOOK(UnionDungeonDmgRankView, DestroyWindow);
    auto* ui = view();
    destroyBossDialog(*this, ui ? ui->list_rank : nullptr);
}
