/*
 * Runs the dialog for using a travel item, with a view-model as the source of all it draws.
 * ShowWindow stores the context and wires the use button, slider and close button before it calls
 * the base class and onDisplayUI. The slider writes the chosen count into the context, and the use
 * button sends the request from there and hides the window. DestroyWindow disposes the context and
 * lets it go.
 */
#include "game/apprentices/UseMedicineView.h"

#include "core/DebugTool.h"
#include "engine/script/MethodHooks.h"
#include "ui/bindings/Lookup.h"
#include "ui/bindings/apprentice/apprenticeBindings.h"
#include "ui/bindings/common/commonBindings.h"
#include "ui/framework/GameTool.h"
#include "ui/framework/SliderCom.h"

using vell::ui::GameTool;

void UseMedicineView::SetWindowId() {
    SCRIPT_HOOK(UseMedicineView, SetWindowId);
    setID(vell::ui::ViewType::UseMedicine);
}

void UseMedicineView::InitWindowData() {
    SCRIPT_HOOK(UseMedicineView, InitWindowData);
    // The base runs first, so the resource names set below are the ones that stay.
    BasicMotionUIView::InitWindowData();
    resURL = "bnd/apprentice";
    packageName = "apprentice";
    componentName = "UseMedicineUI";
}

void UseMedicineView::InitWindow() {
    SCRIPT_HOOK(UseMedicineView, InitWindow);
    BasicMotionUIView::InitWindow();
}

void UseMedicineView::ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> data) {
    SCRIPT_HOOK(UseMedicineView, ShowWindow, data);
    // Data that is null or of another type leaves the stored context in use. A different context
    // disposes the one it replaces; the same object passed again must not be disposed, as it is
    // about to be drawn.
    if (auto typed = std::dynamic_pointer_cast<UseMedicineViewCxtData>(data)) {
        if (contextData && contextData != typed) contextData->dispose();
        contextData = std::move(typed);
    }
    if (!contextData) return;
    auto* ui = getUI<Bnd::apprentice::UIUseMedicineUI>();
    // The handlers capture a weak reference, so they do nothing once the view is gone.
    engine::runtime::Weak<UseMedicineView> self(this);
    if (ui && ui->btn_use) {
        // onDisplayUI can only disable the button, so it has to be enabled here or it would stay
        // disabled from an earlier show.
        ui->btn_use->setEnabled(true);
        bindButton(*ui->btn_use, [self] {
            if (!self || !self->contextData) return;
            self->contextData->TravelUseItem();
            self->hide();
        });
    }
    if (auto* slider = ui ? Bnd::as<vell::ui::SliderCom>(ui->slider) : nullptr) {
        slider->init(static_cast<double>(contextData->itemNum), static_cast<double>(contextData->currentNums),
                     [self](long value) {
                         if (self && self->contextData) self->contextData->UpdateCurNum(value);
                     });
    }
    if (ui && ui->btn_close)
        bindButton(*ui->btn_close, [self] {
            if (self) self->hide();
        });
    // Passes the stored context, since data itself may be null or of another type.
    BasicMotionUIView::ShowWindow(contextData);
    onDisplayUI();
}

void UseMedicineView::onDisplayUI() {
    SCRIPT_HOOK(UseMedicineView, onDisplayUI);
    auto* ui = getUI<Bnd::apprentice::UIUseMedicineUI>();
    if (!ui || !contextData) return;
    const auto& d = *contextData;
    // The enum values are used directly as page indexes (Hide 0, Display 1; Fortune 0, Strength
    // 1), so renumbering them would select other pages.
    if (ui->cSlider) ui->cSlider->setSelectedIndex(static_cast<int>(d.sliderStatus));
    if (ui->cTpye) ui->cTpye->setSelectedIndex(static_cast<int>(d.cType));
    if (d.cType == UseMedicineViewCxtData::ItemType::Fortune)
        vell::core::DebugTool::Log("VIP 运势免费次数  : " + std::to_string(d.curFreeCount));
    if (ui->btn_use && !d.canUse()) ui->btn_use->setEnabled(false);
    if (ui->txt_itemName) GameTool::setTextLabel(*ui->txt_itemName, d.txt_itemName);
    if (ui->txt_itemEffect) GameTool::setTextLabel(*ui->txt_itemEffect, d.txt_itemEffect);
    if (ui->txt_produce) GameTool::setTextLabel(*ui->txt_produce, d.txt_produce);
    if (ui->txt_free) GameTool::setTextLabel(*ui->txt_free, d.txt_free);
    if (ui->btn_use) ui->btn_use->setTitle(d.txt_use);
    if (auto* item = Bnd::as<Bnd::common::UINeedItemMc>(ui->com_item)) {
        if (item->txt_label) GameTool::setTextValue(*item->txt_label, std::to_string(d.itemNum));
        if (item->mc_item && item->mc_item->loader_img) loadImge(*item->mc_item->loader_img, d.icon);
    }
    if (auto* slider = Bnd::as<vell::ui::SliderCom>(ui->slider)) {
        slider->setMax(static_cast<double>(d.itemNum));
        slider->setValue(static_cast<double>(d.currentNums));
    }
}

void UseMedicineView::DestroyWindow() {
    SCRIPT_HOOK(UseMedicineView, DestroyWindow);
    BasicMotionUIView::DestroyWindow();
    // Disposing matters even though the pointer is dropped next: the callback of a pending use
    // request checks disposed() before it redraws.
    if (contextData) contextData->dispose();
    contextData.reset();
}
