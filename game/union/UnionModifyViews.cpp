/*
 * Runs the two dialogs that change the union's name and banner. Each ShowWindow adopts a model,
 * fills the widgets and only then lets the base show the window; without a model it stops. The
 * confirm buttons read the input or the selection at the moment of the click and hand it to the
 * model, which sends the request. In the banner dialog a grid pick goes to the model first, and
 * the preview is then redrawn from it. Destroying a dialog unbinds its buttons, runs the base's
 * destroy and then disposes the model.
 */
#include "game/union/UnionModifyViews.h"

#include "engine/script/MethodHooks.h"
#include "engine/ui/Loader.h"
#include "game/union/UnionWidgets.h"
#include "ui/bindings/Lookup.h"
#include "ui/framework/GameTool.h"

using vell::ui::GameTool;
using vell::ui::ViewType;

namespace {

// The price on a cost button: the item's icon and the count in the title's variable `var`.
void showCost(engine::ui::Button* button, const std::string& icon, const std::string& count,
              const char* var) {
    if (!button) return;
    // Icon and title are looked up separately, so a button that has only one of them still shows
    // that half of the price.
    if (auto* img = Bnd::child<engine::ui::Loader>(button, "mc_item.mc_item.loader_img")) img->setUrl(icon);
    // The variable's name must be the one used in the title's own text: "value" on the rename
    // button, "label" on the banner button.
    if (auto* title = Bnd::child<engine::ui::TextField>(button, "mc_item.title"))
        GameTool::setText(*title, var, count);
}

}  // namespace

void UnionModifyNameView::SetWindowId() {
    SCRIPT_HOOK(UnionModifyNameView, SetWindowId);
    setID(ViewType::UnionModifyName);
}

void UnionModifyNameView::InitWindowData() {
    SCRIPT_HOOK(UnionModifyNameView, InitWindowData);
    BasicMotionUIView::InitWindowData();
    setDialogPackage(*this, "UnionModifyNameView");
}

void UnionModifyNameView::InitWindow() {
    SCRIPT_HOOK(UnionModifyNameView, InitWindow);
    BasicMotionUIView::InitWindow();
    auto* ui = view();
    if (!ui) return;
    bindClose(*this, ui->btn_close);
    // The button may outlive the view or its model, so the handler keeps a weak reference and
    // checks both when it is clicked.
    engine::runtime::Weak<UnionModifyNameView> self(this);
    if (ui->btn_ok)
        bindButton(*ui->btn_ok, [self] {
            if (!self || !self->contextData) return;
            auto* input = self->view()->input_NewName;
            // Without an input field the name is empty, and the model sends nothing for an empty
            // name.
            self->contextData->ChangeUnionNameReq(input ? input->text() : std::string());
        });
}

void UnionModifyNameView::ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> context) {
    SCRIPT_HOOK(UnionModifyNameView, ShowWindow, context);
    adoptModel(contextData, context);
    if (!contextData) return;
    onDisplayUI();
    BasicMotionUIView::ShowWindow(contextData);
}

void UnionModifyNameView::onDisplayUI() {
    SCRIPT_HOOK(UnionModifyNameView, onDisplayUI);
    auto* ui = view();
    if (!ui || !contextData) return;
    // The tip is set as the field's prompt and not as its text, so it is never sent as a name.
    if (ui->input_NewName) ui->input_NewName->setPrompt(contextData->inputTips);
    showCost(ui->btn_ok, contextData->costItemIcon, contextData->costNum, "value");
}

void UnionModifyNameView::DestroyWindow() {
    SCRIPT_HOOK(UnionModifyNameView, DestroyWindow);
    if (auto* ui = view()) unBind(*this, {ui->btn_close, ui->btn_ok});
    BasicMotionUIView::DestroyWindow();
    // The base's destroy runs first, while the model is still intact; after disposal the reference
    // is dropped so that a later show cannot draw a dead model.
    if (contextData) contextData->dispose();
    contextData.reset();
}

void UnionModifyBannerView::SetWindowId() {
    SCRIPT_HOOK(UnionModifyBannerView, SetWindowId);
    setID(ViewType::UnionModifyBanner);
}

void UnionModifyBannerView::InitWindowData() {
    SCRIPT_HOOK(UnionModifyBannerView, InitWindowData);
    BasicMotionUIView::InitWindowData();
    // The component is named after the binding, UIUnionChangeBannerView, and not after this class;
    // the two names differ.
    setDialogPackage(*this, "UnionChangeBannerView");
}

void UnionModifyBannerView::InitWindow() {
    SCRIPT_HOOK(UnionModifyBannerView, InitWindow);
    BasicMotionUIView::InitWindow();
    auto* ui = view();
    if (!ui) return;
    bindClose(*this, ui->btn_cancel);
    engine::runtime::Weak<UnionModifyBannerView> self(this);
    if (ui->btn_ok)
        bindButton(*ui->btn_ok, [self] {
            // The id is read at the click and not when the button is bound, so the latest pick is
            // what gets sent.
            if (self && self->contextData)
                self->contextData->ChangeUnionBannerReq(self->contextData->curBannerId);
        });
}

void UnionModifyBannerView::ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> context) {
    SCRIPT_HOOK(UnionModifyBannerView, ShowWindow, context);
    adoptModel(contextData, context);
    if (!contextData) return;
    onDisplayUI();
    BasicMotionUIView::ShowWindow(contextData);
}

// Moves the highlight from the previous grid item to this one; a null item just clears it.
void UnionModifyBannerView::selectItem(Bnd::union_::UIBannerItem* item) {
    SCRIPT_HOOK(UnionModifyBannerView, selectItem, item);
    // The old item is switched off before the new one is switched on. When both are the same item
    // it goes to 0 and then to 1 and stays marked; the reverse order would leave it unmarked.
    if (auto* last = selected_.get(); last && last->cSel) last->cSel->setSelectedIndex(0);
    selected_ = engine::runtime::Weak<Bnd::union_::UIBannerItem>(item);
    if (item && item->cSel) item->cSel->setSelectedIndex(1);
}

void UnionModifyBannerView::onDisplayUI() {
    SCRIPT_HOOK(UnionModifyBannerView, onDisplayUI);
    auto* ui = view();
    if (!ui || !contextData) return;
    showBanner(ui->mc_banner, contextData->curBannerIcon);
    showCost(ui->btn_ok, contextData->costItemIcon, contextData->costNum, "label");
    engine::runtime::Weak<UnionModifyBannerView> self(this);
    // The grid gets two callbacks: one receives the item widget and moves the highlight, the other
    // receives the banner's id and updates the model and the preview.
    showBannerGrid(
        ui->list_item, ui->btn_left, ui->btn_right, contextData->bannerList, contextData->curBannerId,
        [self](Bnd::union_::UIBannerItem* item) {
            if (self) self->selectItem(item);
        },
        [self](std::int32_t id) {
            if (!self || !self->contextData) return;
            // Has to come before the redraw, which reads curBannerIcon as left by the new
            // selection. Only the preview is drawn again, not the grid.
            self->contextData->setBannerId(id);
            if (auto* ui = self->view()) showBanner(ui->mc_banner, self->contextData->curBannerIcon);
        });
}

void UnionModifyBannerView::DestroyWindow() {
    SCRIPT_HOOK(UnionModifyBannerView, DestroyWindow);
    if (auto* ui = view()) {
        unBind(*this, {ui->btn_cancel, ui->btn_ok});
        // Emptying the list has to happen before the base's destroy, while the binding can still
        // be reached.
        if (ui->list_item) ui->list_item->setNumItems(0);
    }
    BasicMotionUIView::DestroyWindow();
    if (contextData) contextData->dispose();
    contextData.reset();
}
