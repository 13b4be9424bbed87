/*
 * Fills the apparel detail dialog from its model and turns each source of the item into a row with
 * a jump button. ShowWindow takes over the model, binds the close button and has onDisplayUI write
 * the widgets before the base class shows the window. The model's curType picks one of two
 * layouts, apparel or plain item, and an empty source list ends the display early with a fixed
 * height. DestroyWindow disposes the model, so the window acts as its owner while it is open.
 */
#include "game/items/dress/ClothesItemDetailUIView.h"

#include "engine/script/MethodHooks.h"
#include "engine/ui/List.h"
#include "engine/ui/Widgets.h"
#include "ui/framework/GameTool.h"

using vell::ui::GameTool;
using Source = ClothesItemDetailCxtData::GetClothesPathData;

void ClothesItemDetailUIView::SetWindowId() {
    SCRIPT_HOOK(ClothesItemDetailUIView, SetWindowId);
    setID(vell::ui::ViewType::ClothesItemDetail);
}

void ClothesItemDetailUIView::InitWindowData() {
    SCRIPT_HOOK(ClothesItemDetailUIView, InitWindowData);
    // The three names are set before the base call, which therefore finds them filled in.
    resURL = "bnd/common";
    packageName = "common";
    componentName = "ClothesDetailViewUI";
    BasicMotionUIView::InitWindowData();
}

void ClothesItemDetailUIView::InitWindow() {
    SCRIPT_HOOK(ClothesItemDetailUIView, InitWindow);
    BasicMotionUIView::InitWindow();
}

void ClothesItemDetailUIView::ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> data) {
    SCRIPT_HOOK(ClothesItemDetailUIView, ShowWindow, data);
    if (auto model = std::dynamic_pointer_cast<ClothesItemDetailCxtData>(data)) {
        // A replaced model is disposed first, but passing the same model again must not empty it,
        // hence the comparison. Data of another type, or null, leaves the current model in place.
        if (contextData && contextData != model) contextData->dispose();
        contextData = std::move(model);
    }
    if (auto* ui = view(); ui && ui->btn_close) {
        engine::runtime::Weak<ClothesItemDetailUIView> self(this);
        bindButton(*ui->btn_close, [self] {
            if (self) self->close();
        });
    }
    onDisplayUI();
    BasicMotionUIView::ShowWindow(contextData);
}

void ClothesItemDetailUIView::onDisplayUI() {
    SCRIPT_HOOK(ClothesItemDetailUIView, onDisplayUI);
    auto* ui = view();
    if (!ui || !contextData) return;
    const auto& d = *contextData;
    GameTool::setOptionalLabel(ui->txt_clothesName, d.txt_clothesName);
    GameTool::setOptionalLabel(ui->txt_miaoshu, d.txt_miaoshu);
    GameTool::setOptionalLabel(ui->txt_huoqu, d.txt_huoqu);
    GameTool::setOptionalLabel(ui->txt_canNotGet, d.txt_canNotGet);
    GameTool::setOptionalLabel(ui->txt_decipe, d.txt_decipe);
    if (d.curType == DisplayType::Apparel) {
        if (ui->cType) ui->cType->setSelectedIndex(1);
        GameTool::setOptionalLabel(ui->txt_fashion, d.txt_fashion);
        if (auto* item = ui->clothesItem) {
            GameTool::setOptionalLabel(item->txt_none, d.txt_none);
            GameTool::setOptionalLabel(item->txt_level, d.level);
            GameTool::setOptionalLabel(item->txt_num, d.hasNum);
            if (item->img_icon && item->img_icon->loader_img) loadImge(*item->img_icon->loader_img, d.icon);
            if (item->status) item->status->setSelectedIndex(d.layer);
            // Page 0 goes with showNum and page 1 without it, the reverse of the usual
            // false-is-zero reading.
            if (item->cType) item->cType->setSelectedIndex(d.showNum ? 0 : 1);
        }
    } else {
        if (ui->cType) ui->cType->setSelectedIndex(0);
        if (auto* item = ui->itemMc) {
            if (item->loader_img) loadImge(*item->loader_img, d.icon);
            // The model keeps the quality as text because the apparel layout prints it; here it is
            // turned back into a page index, so "3" selects page 3.
            if (item->quality) item->quality->setSelectedIndex(std::atoi(d.level.c_str()));
        }
    }
    if (d.getItemList->empty()) {
        if (ui->descBg) ui->descBg->setVisible(true);
        if (ui->bg) ui->bg->setHeight(kNoSourceHeight);
        return;
    }
    if (ui->descBg) ui->descBg->setVisible(false);
    if (!ui->list_getItem) return;
    engine::runtime::Weak<ClothesItemDetailUIView> self(this);
    // The caption is copied because the row callback must not depend on the reference to the
    // model.
    const std::string caption = d.txt_qianwang;
    GameTool::setList<Source, Bnd::common::UIClothesGetListItem>(
        *ui->list_getItem, d.getItemList,
        [self, caption](int32_t, Bnd::common::UIClothesGetListItem* entry, Source source) {
            if (!self || !entry) return;
            if (entry->txt_msg) GameTool::setTextLabel(*entry->txt_msg, source.decipe);
            if (entry->cType) entry->cType->setSelectedIndex(source.type);
            if (!entry->btn_goto) return;
            entry->btn_goto->setData(source);
            entry->btn_goto->setTitle(caption);
            // The handler holds its own copy of the source, so a later clearing of the list by
            // dispose does not affect a bound button.
            self->bindButton(*entry->btn_goto, [source] { NoEnoughItemCxtData::gotoSource(source); });
        });
    ui->list_getItem->resizeToFit(ui->list_getItem->numItems());
}

void ClothesItemDetailUIView::DestroyWindow() {
    SCRIPT_HOOK(ClothesItemDetailUIView, DestroyWindow);
    // The button is unbound before the base class tears the window down, while view() can still be
    // asked for it.
    if (auto* ui = view(); ui && ui->btn_close) unBindButton(*ui->btn_close);
    BasicMotionUIView::DestroyWindow();
    if (contextData) contextData->dispose();
    contextData.reset();
}
