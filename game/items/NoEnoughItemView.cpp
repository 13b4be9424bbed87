/*
 * Shows the not-enough-item dialog from a NoEnoughItemCxtData model: ShowWindow takes the model
 * over, onDisplayUI copies it into the widgets, and DestroyWindow disposes of it. The source rows
 * get their jump buttons here, while the jump itself is run by the model's gotoSource.
 */
#include "game/items/NoEnoughItemView.h"

#include "engine/script/MethodHooks.h"
#include "engine/ui/List.h"
#include "ui/bindings/common/commonBindings.h"
#include "ui/framework/GameTool.h"

using vell::ui::GameTool;
using Row = NoEnoughItemCxtData::ItemFromCxtData;

void NoEnoughItemView::SetWindowId() {
    SCRIPT_HOOK(NoEnoughItemView, SetWindowId);
    setID(vell::ui::ViewType::NotEnoughRes);
}

void NoEnoughItemView::InitWindowData() {
    SCRIPT_HOOK(NoEnoughItemView, InitWindowData);
    BasicMotionUIView::InitWindowData();
    resURL = "bnd/game";
    packageName = "common";
    componentName = "NotEnoughWindow";
}

void NoEnoughItemView::ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> data) {
    SCRIPT_HOOK(NoEnoughItemView, ShowWindow, data);
    // Null or data of another kind fails the cast and leaves the current model in place.
    if (auto model = std::dynamic_pointer_cast<NoEnoughItemCxtData>(data)) {
        // Showing the same model again must not dispose of it, hence the comparison; a replaced
        // model is disposed of before its pointer is dropped.
        if (contextData && contextData != model) contextData->dispose();
        contextData = std::move(model);
    }
    onDisplayUI();
    BasicMotionUIView::ShowWindow(contextData);
}

void NoEnoughItemView::InitWindow() {
    SCRIPT_HOOK(NoEnoughItemView, InitWindow);
    if (auto* ui = getUI<Bnd::common::UINotEnoughWindow>(); ui && ui->btn_close) {
        // The handler holds the window weakly, so a click that arrives after the window is gone
        // does nothing.
        engine::runtime::Weak<NoEnoughItemView> self(this);
        bindButton(*ui->btn_close, [self] {
            if (self) self->hide();
        });
    }
    BasicMotionUIView::InitWindow();
}

void NoEnoughItemView::onDisplayUI() {
    SCRIPT_HOOK(NoEnoughItemView, onDisplayUI);
    auto* ui = getUI<Bnd::common::UINotEnoughWindow>();
    // Both the widgets and the model are needed, so a call before either exists changes nothing.
    if (!ui || !contextData) return;
    const auto& m = *contextData;
    if (ui->txt_null) {
        ui->txt_null->setVisible(m.fromList.empty());
        GameTool::setTextLabel(*ui->txt_null, m.labelNull);
    }
    if (ui->txt_title) GameTool::setTextLabel(*ui->txt_title, m.title);
    if (ui->txt_subtitle) GameTool::setTextLabel(*ui->txt_subtitle, m.title2);
    if (ui->txt_name) GameTool::setTextLabel(*ui->txt_name, m.name);
    if (ui->txt_label1) GameTool::setTextLabel(*ui->txt_label1, m.Label1);
    if (ui->txt_des) GameTool::setTextLabel(*ui->txt_des, m.form_Des);
    if (ui->mc_item) {
        if (ui->mc_item->loader_img) loadImge(*ui->mc_item->loader_img, m.image);
        if (ui->mc_item->quality) ui->mc_item->quality->setSelectedIndex(m.quality);
    }
    if (!ui->list) return;
    // The label is copied, as are the rows below, so that a row drawn later does not read from a
    // model that has since been replaced.
    const std::string label = m.buttonLabel;
    engine::runtime::Weak<NoEnoughItemView> self(this);
    GameTool::setList<Row, Bnd::common::UIClothesGetListItem>(
        *ui->list, std::make_shared<const std::vector<Row>>(m.fromList),
        [self, label](int32_t, Bnd::common::UIClothesGetListItem* cell, Row row) {
            if (!self || !cell) return;
            if (cell->txt_msg) GameTool::setTextLabel(*cell->txt_msg, row.decipe);
            if (cell->cType) cell->cType->setSelectedIndex(row.type);
            if (!cell->btn_goto) return;
            if (auto* title = cell->btn_goto->as<engine::ui::Label>()) title->setTitle(label);
            // The handler keeps its own copy of the row and ignores the result, so a refused jump
            // has no visible effect here.
            self->bindButton(*cell->btn_goto, [row] { NoEnoughItemCxtData::gotoSource(row); });
        });
    ui->list->resizeToFit();
}

void NoEnoughItemView::DestroyWindow() {
    SCRIPT_HOOK(NoEnoughItemView, DestroyWindow);
    // The model is disposed of while this window still points to it, and the base teardown comes
    // last.
    if (contextData) contextData->dispose();
    contextData.reset();
    BasicMotionUIView::DestroyWindow();
}
