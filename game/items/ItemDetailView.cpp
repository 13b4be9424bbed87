/*
 * Shows an item's texts and icon in a panel, either as a tip window placed at a point or as a
 * sub-view inside another screen. Both classes fill the panel through drawItemInfo and differ in
 * what surrounds it: the window also positions the panel and its arrow and waits for a touch to
 * close, while the sub-view only draws. The window takes its model in ShowWindow and disposes it
 * in DestroyWindow; the sub-view gets its model through its constructor.
 */
#include "game/items/ItemDetailView.h"

#include "engine/script/MethodHooks.h"
#include "engine/ui/Root.h"
#include "engine/ui/Ui.h"
#include "ui/framework/GameTool.h"
#include "ui/framework/UICenterMasterManager.h"

using vell::ui::GameTool;

// The image loader is passed in because the two callers have no common base here, and each loads
// through its own loadImge. It is called at most once, before this function returns.
void drawItemInfo(Bnd::common::UIItemDetailInfoView& panel, const ItemInfoViewCxtData& model,
                  const std::function<void(engine::ui::Loader&, const std::string&)>& loadImage) {
    if (panel.txt_effect) GameTool::setTextLabel(*panel.txt_effect, model.effect);
    if (panel.txt_effectDec) GameTool::setTextLabel(*panel.txt_effectDec, model.effect_desc);
    if (panel.txt_itemName) GameTool::setTextLabel(*panel.txt_itemName, model.itemName);
    if (panel.txt_produce) GameTool::setTextLabel(*panel.txt_produce, model.produce);
    if (panel.txt_produceDec) GameTool::setTextLabel(*panel.txt_produceDec, model.produce_desc);
    if (panel.itemMc && panel.itemMc->loader_img) loadImage(*panel.itemMc->loader_img, model.itemImg);
}

void ItemDetailView::SetWindowId() {
    SCRIPT_HOOK(ItemDetailView, SetWindowId);
    setID(vell::ui::ViewType::ItemDetail);
}

void ItemDetailView::InitWindowData() {
    SCRIPT_HOOK(ItemDetailView, InitWindowData);
    resURL = "bnd/common";
    packageName = "common";
    componentName = "ItemDetailInfoWindow";
    windowData.windowGroup = vell::ui::UIWindowGroup::Tip;
    windowData.windowType = vell::ui::UIWindowType::PopUp;
    windowData.colliderMode = vell::ui::UIWindowColliderMode::None;
    windowData.navigationMode = vell::ui::UIWindowNavigationMode::IgnoreNavigation;
    windowData.showMode = vell::ui::UIWindowShowMode::DoNothing;
}

void ItemDetailView::ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> data) {
    SCRIPT_HOOK(ItemDetailView, ShowWindow, data);
    if (auto model = std::dynamic_pointer_cast<ItemInfoViewCxtData>(data)) {
        if (contextData && contextData != model) contextData->dispose();
        contextData = std::move(model);
    }
    // Drawn from contextData and not from `data`, so a null or foreign model shows the previous
    // content again.
    onDisplayUI();
    UIWindowBase::ShowWindow(contextData);
}

void ItemDetailView::onDisplayUI() {
    SCRIPT_HOOK(ItemDetailView, onDisplayUI);
    auto* ui = getUI<Bnd::common::UIItemDetailInfoWindow>();
    auto* panel = ui ? ui->mc_info : nullptr;
    if (!panel || !contextData) return;
    engine::runtime::Weak<ItemDetailView> self(this);
    drawItemInfo(*panel, *contextData, [self](engine::ui::Loader& loader, const std::string& url) {
        if (self) self->loadImge(loader, url);
    });
    if (panel->cType) panel->cType->setSelectedIndex(static_cast<int>(contextData->dir));
    // The panel's top at the point, kept on the stage.
    const auto* parent = panel->parent();
    // setY works in the parent's coordinates while pos is global. With an unscaled parent whose
    // top is at 100, a point at 340 becomes 240.
    const engine::ui::Vec2 local = parent ? parent->globalToLocal(contextData->pos) : contextData->pos;
    panel->setY(local.y);
    const float stage = engine::ui::Ui::current() ? engine::ui::Ui::current()->root().height() : 0;
    // A point above the stage gives a negative y, which is raised to 0: -30 becomes 0.
    if (panel->y() < 0)
        panel->setY(0);
    else if (panel->y() > stage)
        panel->setY(stage - panel->height());
    // The arrow lies inside the panel, so the point is converted again, this time into the panel's
    // own coordinates.
    if (panel->horn) panel->horn->setX(panel->globalToLocal(contextData->pos).x);
    // The first touch end anywhere closes the tip.
    auto* root = gui();
    if (!root) return;
    // Kept in touchEnd_, so drawing again replaces the earlier subscription and does not leave two
    // of them.
    touchEnd_ = root->onTouchEnd().add([self](engine::ui::EventContext&) {
        if (!self) return;
        self->touchEnd_ = {};
        self->close();
    });
}

void ItemDetailView::DestroyWindow() {
    SCRIPT_HOOK(ItemDetailView, DestroyWindow);
    // Dropped before the teardown, so no touch end reaches a window that is being destroyed.
    touchEnd_ = {};
    UIWindowBase::DestroyWindow();
    if (contextData) contextData->dispose();
    contextData.reset();
}

// The order matters: initUI draws at once and needs the model that initData stores. Virtual calls
// made in a constructor reach this class's own overrides, not those of a derived class.
ItemDetailInfoView::ItemDetailInfoView(Bnd::common::UIItemDetailInfoView* binding,
                                       std::shared_ptr<ItemInfoViewCxtData> data)
    : BaiscViewController(binding) {
    initData({std::move(data)});
    initUI();
    initEvent();
}

void ItemDetailInfoView::initData(std::vector<std::any> param) {
    SCRIPT_HOOK(ItemDetailInfoView, initData, param);
    if (param.empty()) return;
    // any_cast matches the exact type, so the caller must pack a shared_ptr<ItemInfoViewCxtData>;
    // any other pointer type is ignored and the old model stays.
    if (const auto* m = std::any_cast<std::shared_ptr<ItemInfoViewCxtData>>(&param[0])) {
        model = *m;
        setData(model);
    }
}

void ItemDetailInfoView::onDisplayUI() {
    SCRIPT_HOOK(ItemDetailInfoView, onDisplayUI);
    if (!ui || !model) return;
    // Capturing `this` is enough, as drawItemInfo calls the loader only while it runs and does not
    // store it.
    drawItemInfo(*ui, *model,
                 [this](engine::ui::Loader& loader, const std::string& url) { loadImge(loader, url); });
}
