/*
 * Lets the player choose a banner from a grid, shows the choice large and hands it back through
 * btn_ok. The grid gets two callbacks: one moves the highlight, the other tells the model the new
 * id and repaints the preview. The choice itself lives in contextData, while selected_ only
 * remembers which item is highlighted. Nothing reaches the caller before confirm().
 */
#include "game/union/UnionSelecteBannerView.h"

#include "engine/script/MethodHooks.h"
#include "game/union/UnionWidgets.h"

void UnionSelecteBannerView::SetWindowId() {
    SCRIPT_HOOK(UnionSelecteBannerView, SetWindowId);
    setID(vell::ui::ViewType::UnionSelecteBanner);
}

void UnionSelecteBannerView::InitWindowData() {
    SCRIPT_HOOK(UnionSelecteBannerView, InitWindowData);
    BasicMotionUIView::InitWindowData();
    resURL = "bnd/union";
    packageName = "union";
    componentName = "UnionSelecteBannerView";
}

void UnionSelecteBannerView::InitWindow() {
    SCRIPT_HOOK(UnionSelecteBannerView, InitWindow);
    BasicMotionUIView::InitWindow();
    engine::runtime::Weak<UnionSelecteBannerView> self(this);
    if (auto* ui = view(); ui && ui->btn_ok)
        bindButton(*ui->btn_ok, [self] {
            if (!self || !self->contextData) return;
            // A second reference for the length of the call: the callback run by confirm() may
            // destroy this window, which resets contextData.
            auto model = self->contextData;
            model->confirm();
            // Tested again, because the view may be gone after the callback.
            if (self) self->hide();
        });
}

void UnionSelecteBannerView::ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> context) {
    SCRIPT_HOOK(UnionSelecteBannerView, ShowWindow, context);
    if (auto typed = std::dynamic_pointer_cast<UnionSelectedBannerCxtData>(context)) {
        // Only a different model is disposed; showing the current one again must leave it usable.
        if (contextData && contextData != typed) contextData->dispose();
        contextData = std::move(typed);
    }
    if (!contextData) return;
    onDisplayUI();
    BasicMotionUIView::ShowWindow(contextData);
}

// Keeps at most one item highlighted. The old item goes to page 0 before the new one goes to page
// 1, so choosing the same item twice leaves it highlighted. A null item just clears the mark. The
// reference is weak because the list may drop the item before the next choice.
void UnionSelecteBannerView::selectItem(Bnd::union_::UIBannerItem* item) {
    SCRIPT_HOOK(UnionSelecteBannerView, selectItem, item);
    if (auto* last = selected_.get(); last && last->cSel) last->cSel->setSelectedIndex(0);
    selected_ = engine::runtime::Weak<Bnd::union_::UIBannerItem>(item);
    if (item && item->cSel) item->cSel->setSelectedIndex(1);
}

void UnionSelecteBannerView::onDisplayUI() {
    SCRIPT_HOOK(UnionSelecteBannerView, onDisplayUI);
    auto* ui = view();
    if (!ui || !contextData) return;
    showBanner(ui->mc_banner, contextData->curBannerIcon);
    engine::runtime::Weak<UnionSelecteBannerView> self(this);
    showBannerGrid(
        ui->list_item, ui->btn_left, ui->btn_right, contextData->bannerList, contextData->curBannerId,
        [self](Bnd::union_::UIBannerItem* item) {
            if (self) self->selectItem(item);
        },
        [self](std::int32_t id) {
            if (!self || !self->contextData) return;
            // Has to come before the repaint, since select() is what updates curBannerIcon.
            self->contextData->select(id);
            if (auto* ui = self->view()) showBanner(ui->mc_banner, self->contextData->curBannerIcon);
        });
}

void UnionSelecteBannerView::DestroyWindow() {
    SCRIPT_HOOK(UnionSelecteBannerView, DestroyWindow);
    if (auto* ui = view()) {
        if (ui->btn_ok) unBindButton(*ui->btn_ok);
        // Empties the grid before the base teardown, while the list can still be reached through
        // view().
        if (ui->list_item) ui->list_item->setNumItems(0);
    }
    BasicMotionUIView::DestroyWindow();
    if (contextData) contextData->dispose();
    contextData.reset();
}
