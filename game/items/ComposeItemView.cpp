/*
 * Connects the composition model to its widgets in both directions. ShowWindow adopts the model,
 * binds the buttons, gives the model a redraw callback and sets up the slider before the first
 * drawing. A slider move goes through ScrollOnChange to the model's setComposeNums, which bounds
 * the count and asks for a redraw; onDisplayUI then copies the model's state back into the
 * widgets. The window disposes of its model when another replaces it or when it is destroyed.
 */
#include "game/items/ComposeItemView.h"

#include "engine/script/MethodHooks.h"
#include "engine/ui/Widgets.h"
#include "ui/bindings/Lookup.h"
#include "ui/bindings/bagpack/bagpackBindings.h"
#include "ui/framework/GameTool.h"
#include "ui/framework/SliderCom.h"
#include "ui/framework/UIMgr.h"

using vell::ui::GameTool;

namespace {

Bnd::common::UIItemMc* itemIcon(engine::ui::UiObject* object) {
    return Bnd::as<Bnd::common::UIItemMc>(object);
}

}  // namespace

void ComposeItemView::SetWindowId() {
    SCRIPT_HOOK(ComposeItemView, SetWindowId);
    setID(vell::ui::ViewType::ComposeItem);
}

void ComposeItemView::InitWindowData() {
    SCRIPT_HOOK(ComposeItemView, InitWindowData);
    BasicMotionUIView::InitWindowData();
    resURL = "bnd/bagpack";
    packageName = "bagpack";
    componentName = "ComposeItemViewUI";
}

void ComposeItemView::ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> data) {
    SCRIPT_HOOK(ComposeItemView, ShowWindow, data);
    // Data that is null or of another type leaves the present model in place. A different model
    // replaces it, and the old one is disposed of first; showing the same model again must not
    // dispose of it.
    if (auto model = std::dynamic_pointer_cast<ComposeItemCxtData>(data)) {
        if (contextData && contextData != model) contextData->dispose();
        contextData = std::move(model);
    }
    auto* ui = getUI<Bnd::bagpack::UIComposeItemViewUI>();
    // The button is enabled here because onDisplayUI only ever greys it. This has to come before
    // the onDisplayUI call below, which greys it again when the count is 0.
    if (ui && ui->btn_comp) {
        ui->btn_comp->setGrayed(false);
        ui->btn_comp->setEnabled(true);
        if (auto* label = ui->btn_comp->as<engine::ui::Label>(); label && contextData)
            label->setTitle(contextData->buttonLabel);
        // The gain effect starts relative to the button: a button at 200, 500 gives 230, 430.
        effectPos_ = {ui->btn_comp->x() + 30, ui->btn_comp->y() - 70};
    }
    // The callbacks below are held by widgets and by the model and may outlive this window, so
    // they capture a weak reference and test it before use.
    engine::runtime::Weak<ComposeItemView> self(this);
    if (ui && ui->btn_comp)
        bindButton(*ui->btn_comp, [self] {
            if (self && self->contextData) self->contextData->ComposeReq(self->effectPos_);
        });
    if (ui && ui->btn_close)
        bindButton(*ui->btn_close, [self] {
            if (self) self->hide();
        });
    if (ui && ui->curItem)
        bindButton(*ui->curItem, [self] {
            // The model is looked up at click time, and a target without a recipe has no rows, so
            // front() needs this test.
            if (!self || !self->contextData || self->contextData->composeDataList.empty()) return;
            if (auto* windows = vell::ui::UIMgr::getInstance())
                windows->ShowWindow(
                    vell::ui::ViewType::ClothesItemDetail,
                    std::vector<std::any>{self->contextData->composeDataList.front().itemId, true});
        });
    if (contextData)
        contextData->onDisplayUI = [self] {
            if (self) self->onDisplayUI();
        };
    initSlider();
    onDisplayUI();
    // Passes contextData rather than data, so the base gets the model in use even when the
    // argument was rejected above.
    BasicMotionUIView::ShowWindow(contextData);
}

// Does nothing when the slider widget or the model is absent. The limit and value come from the
// model, so contextData must be set before this runs.
void ComposeItemView::initSlider() {
    SCRIPT_HOOK(ComposeItemView, initSlider);
    auto* ui = getUI<Bnd::bagpack::UIComposeItemViewUI>();
    auto* slider = ui ? Bnd::as<vell::ui::SliderCom>(ui->slider) : nullptr;
    if (!slider || !contextData) return;
    engine::runtime::Weak<ComposeItemView> self(this);
    slider->init(contextData->composeMaxNums, static_cast<double>(contextData->currentNums),
                 vell::core::Callback<long>([self](long nums) {
                     if (self) self->ScrollOnChange(nums);
                 }));
}

void ComposeItemView::ScrollOnChange(std::int64_t itemNums) {
    SCRIPT_HOOK(ComposeItemView, ScrollOnChange, itemNums);
    if (contextData) contextData->setComposeNums(itemNums);
}

// Runs on show and on each redraw from the model, so it only copies state and binds nothing. Each
// widget is tested because the layout may lack it.
void ComposeItemView::onDisplayUI() {
    SCRIPT_HOOK(ComposeItemView, onDisplayUI);
    auto* ui = getUI<Bnd::bagpack::UIComposeItemViewUI>();
    if (!ui || !contextData) return;
    const auto& m = *contextData;
    if (ui->targetItem) {
        if (auto* icon = itemIcon(Bnd::child(ui->targetItem, "mc_item"))) {
            if (icon->loader_img) loadImge(*icon->loader_img, m.icon);
            if (icon->quality) icon->quality->setSelectedIndex(m.quality);
        }
        if (auto* label = Bnd::child<engine::ui::TextField>(ui->targetItem, "txt_label"))
            GameTool::setTextValue(*label, "1");
    }
    if (ui->txt_title) GameTool::setTextLabel(*ui->txt_title, m.txt_title);
    if (ui->txt_targetName) GameTool::setTextLabel(*ui->txt_targetName, m.targetName);
    if (ui->txt_targetDesc) GameTool::setTextLabel(*ui->txt_targetDesc, m.targetDesc);
    if (ui->txt_composeItem) GameTool::setTextLabel(*ui->txt_composeItem, m.composeItemLabel);
    if (ui->txt_xhNum) GameTool::setTextValue(*ui->txt_xhNum, m.costLabel);
    // Without a recipe there are no rows, and the ingredient's name and icon are left as they are.
    if (!m.composeDataList.empty()) {
        const auto& first = m.composeDataList.front();
        if (ui->txt_itemName) GameTool::setTextLabel(*ui->txt_itemName, first.name);
        if (auto* icon = itemIcon(ui->curItem)) {
            if (icon->loader_img) loadImge(*icon->loader_img, first.icon);
            if (icon->quality) icon->quality->setSelectedIndex(first.quality);
        }
    }
    // The count is 0 when the ingredient is short, when there is no recipe or when the slider is
    // moved to 0.
    if (m.currentNums == 0 && ui->btn_comp) {
        ui->btn_comp->setGrayed(true);
        ui->btn_comp->setEnabled(false);
    }
    // The limit is set before the value, since a bag change may have altered both.
    if (auto* slider = Bnd::as<vell::ui::SliderCom>(ui->slider)) {
        slider->setMax(m.composeMaxNums);
        slider->setValue(static_cast<double>(m.currentNums));
    }
}

// The base is torn down while the model still exists; then the model is disposed of and dropped.
// Callbacks that run later find contextData null and do nothing.
void ComposeItemView::DestroyWindow() {
    SCRIPT_HOOK(ComposeItemView, DestroyWindow);
    BasicMotionUIView::DestroyWindow();
    if (contextData) contextData->dispose();
    contextData.reset();
}
