/*
 * Shows an avatar trying on a suit and forwards taps to a ClothingViewCxtData, which decides what
 * is worn. A tap goes from the list through onclickApparel to the model's putOn; the model
 * recomputes the skins and signals a batch update, and showSkins dresses the figure again. The
 * full draw in onDisplayUI happens when the window is shown, while a batch update touches only the
 * figure.
 */
#include "game/items/dress/ClothingView.h"

#include "engine/script/MethodHooks.h"
#include "engine/ui/List.h"
#include "ui/bindings/Lookup.h"
#include "ui/framework/BigImageBgLoader.h"
#include "ui/framework/GameTool.h"
#include "ui/framework/SpineLoader.h"

using vell::ui::GameTool;
using Piece = ClothingViewCxtData::SuitItemCxtData;

void ClothingView::SetWindowId() {
    SCRIPT_HOOK(ClothingView, SetWindowId);
    setID(vell::ui::ViewType::Clothing);
}

void ClothingView::InitWindowData() {
    SCRIPT_HOOK(ClothingView, InitWindowData);
    resURL = "bnd/common";
    packageName = "common";
    componentName = "ClothingView";
    windowData.windowGroup = vell::ui::UIWindowGroup::Mid1;
    windowData.windowType = vell::ui::UIWindowType::Normal;
    windowData.showMode = vell::ui::UIWindowShowMode::HideOtherWindow;
    windowData.navigationMode = vell::ui::UIWindowNavigationMode::NormalNavigation;
}

void ClothingView::InitWindow() {
    SCRIPT_HOOK(ClothingView, InitWindow);
    auto* ui = view();
    // The handlers below are stored in widgets and can be called late, so they hold the window
    // weakly and test it first.
    engine::runtime::Weak<ClothingView> self(this);
    if (ui && ui->list_suitList)
        ui->list_suitList->onClickItem().set([self](engine::ui::EventContext& context) {
            auto* item = std::any_cast<engine::ui::UiObject*>(&context.data);
            // Only cells of the expected binding type are passed on; a null or different item is
            // ignored.
            auto* cell = item && *item ? Bnd::as<Bnd::common::UIClothesItem>(*item) : nullptr;
            if (self && cell) self->onclickApparel(*cell);
        });
    if (ui && ui->btn_back)
        bindButton(*ui->btn_back, [self] {
            if (self) self->back();
        });
    UIWindowBase::InitWindow();
}

void ClothingView::ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> data) {
    SCRIPT_HOOK(ClothingView, ShowWindow, data);
    if (auto model = std::dynamic_pointer_cast<ClothingViewCxtData>(data)) {
        // A model that is being replaced is disposed, but the same model shown again is not, since
        // dispose would clear the suit it is about to draw.
        if (contextData && contextData != model) contextData->dispose();
        contextData = std::move(model);
    }
    // Without a usable argument the earlier model is shown again; if there is none either, nothing
    // is drawn and the base is not called.
    if (!contextData) return;
    engine::runtime::Weak<ClothingView> self(this);
    // Set before the first draw so that later outfit changes, which the model announces through
    // batchUpdate, reach the figure. The weak capture avoids a cycle, because the window owns the
    // model that stores this callback.
    contextData->onBatchUpdate = [self] {
        if (self) self->onBatchUpdate();
    };
    onDisplayUI();
    UIWindowBase::ShowWindow(contextData);
}

void ClothingView::showSkins() {
    SCRIPT_HOOK(ClothingView, showSkins);
    auto* ui = view();
    // The figure is nested several bindings deep, so each link is checked before the next is
    // followed.
    if (!ui || !contextData || !ui->heroSpine || !ui->heroSpine->mc_spine) return;
    if (auto* figure = Bnd::as<vell::ui::SpineLoader>(ui->heroSpine->mc_spine->player_self))
        figure->resetSkin(contextData->curSkinList);
}

void ClothingView::onDisplayUI() {
    SCRIPT_HOOK(ClothingView, onDisplayUI);
    auto* ui = view();
    if (!ui || !contextData) return;
    if (auto* bg = Bnd::as<vell::ui::BigImageBgLoader>(ui->Bg)) bg->loadImg(contextData->bgImage);
    if (ui->heroSpine && ui->heroSpine->cType) ui->heroSpine->cType->setSelectedIndex(1);
    showSkins();
    GameTool::setOptionalLabel(ui->txt_suitName, contextData->txt_suitName);
    GameTool::setOptionalLabel(ui->txt_tips, contextData->txt_tips);
    if (!ui->list_suitList) return;
    engine::runtime::Weak<ClothingView> self(this);
    GameTool::setList<Piece, Bnd::common::UIClothesItem>(
        *ui->list_suitList, contextData->suitItemCxts,
        [self](int32_t, Bnd::common::UIClothesItem* cell, Piece piece) {
            if (!self || !cell) return;
            // The starting page for a piece that is on, which matches a fresh model, where the
            // whole suit is worn. Cells are reset here explicitly because a tap changes this page.
            if (cell->cStatus) cell->cStatus->setSelectedIndex(0);
            if (cell->txt_name) GameTool::setTextLabel(*cell->txt_name, piece.name);
            if (cell->txt_level) GameTool::setTextLabel(*cell->txt_level, piece.level);
            if (cell->mc_apparel && cell->mc_apparel->loader_img)
                self->loadImge(*cell->mc_apparel->loader_img, piece.icon);
            // The stored copy is what onclickApparel reads back to learn which apparel was tapped.
            cell->setData(piece);
        });
}

void ClothingView::onBatchUpdate() {
    SCRIPT_HOOK(ClothingView, onBatchUpdate);
    // Rebuilding the list here would return every cell to page 0 and lose the marks left by taps,
    // so only the skins are refreshed.
    showSkins();
}

void ClothingView::onclickApparel(Bnd::common::UIClothesItem& item) {
    SCRIPT_HOOK(ClothingView, onclickApparel, item);
    // any_cast on a pointer gives null when the cell holds no Piece, so an unfilled cell does
    // nothing.
    const auto* piece = std::any_cast<Piece>(&item.data());
    if (!piece || !contextData) return;
    // Flips the mark between 0 and 1. It is done in the view because the batch update that follows
    // putOn does not redraw the cells.
    if (item.cStatus) item.cStatus->setSelectedIndex(item.cStatus->selectedIndex() == 0 ? 1 : 0);
    contextData->putOn(piece->apparelId);
}

void ClothingView::DestroyWindow() {
    SCRIPT_HOOK(ClothingView, DestroyWindow);
    UIWindowBase::DestroyWindow();
    // The base teardown runs first, then the model is disposed and dropped; a later ShowWindow
    // needs a new one.
    if (contextData) contextData->dispose();
    contextData.reset();
}
