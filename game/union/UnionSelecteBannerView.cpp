#include "game/union/UnionSelecteBannerView.h"

#include "engine/script/MethodHooks.h"
#include "game/union/UnionWidgets.h"
#include "ui/framework/GameTool.h"

using vell::ui::GameTool;

namespace {

// More banners than this page through the arrows.
constexpr std::size_t kBannersOnePage = 10;

}  // namespace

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
            auto model = self->contextData;
            model->confirm();
            if (self) self->hide();
        });
}

void UnionSelecteBannerView::ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> context) {
    SCRIPT_HOOK(UnionSelecteBannerView, ShowWindow, context);
    if (auto typed = std::dynamic_pointer_cast<UnionSelectedBannerCxtData>(context)) {
        if (contextData && contextData != typed) contextData->dispose();
        contextData = std::move(typed);
    }
    if (!contextData) return;
    onDisplayUI();
    BasicMotionUIView::ShowWindow(contextData);
}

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
    const bool paged = contextData->bannerList->size() > kBannersOnePage;
    if (ui->btn_left) ui->btn_left->setVisible(paged);
    if (ui->btn_right) ui->btn_right->setVisible(paged);
    if (!ui->list_item) return;
    engine::runtime::Weak<UnionSelecteBannerView> self(this);
    GameTool::setList<BannerCxtData, Bnd::union_::UIBannerItem>(
        *ui->list_item, contextData->bannerList,
        [self](std::int32_t, Bnd::union_::UIBannerItem* item, BannerCxtData banner) {
            if (!self || !item || !self->contextData) return;
            showBanner(item->mc_banner, banner.icon);
            if (item->cSel) item->cSel->setSelectedIndex(0);
            if (banner.bannerId == self->contextData->curBannerId) self->selectItem(item);
            item->onClick().set([self, item, id = banner.bannerId](engine::ui::EventContext&) {
                if (!self || !self->contextData) return;
                self->selectItem(item);
                self->contextData->select(id);
                showBanner(self->view()->mc_banner, self->contextData->curBannerIcon);
            });
        });
}

void UnionSelecteBannerView::DestroyWindow() {
    SCRIPT_HOOK(UnionSelecteBannerView, DestroyWindow);
    if (auto* ui = view()) {
        if (ui->btn_ok) unBindButton(*ui->btn_ok);
        if (ui->list_item) ui->list_item->setNumItems(0);
    }
    BasicMotionUIView::DestroyWindow();
    if (contextData) contextData->dispose();
    contextData.reset();
}
