/*
 * Shows a HeroItemUseViewCxtData and keeps no item or hero data of its own. ShowWindow adopts the
 * model, hooks itself up as its drawing callback and draws once; row buttons pass the hero's id
 * back to the model, which decides what a click does. Teardown returns the rows to their pool,
 * then disposes the model.
 */
#include "game/heroes/HeroItemUseView.h"

#include "engine/script/MethodHooks.h"
#include "engine/ui/List.h"
#include "ui/bindings/Lookup.h"
#include "ui/framework/GameTool.h"

using vell::ui::GameTool;
using Row = BagPackCxtData::BagHeroData;

void HeroItemUseView::SetWindowId() {
    SCRIPT_HOOK(HeroItemUseView, SetWindowId);
    setID(vell::ui::ViewType::HeroItemUse);
}

void HeroItemUseView::InitWindowData() {
    SCRIPT_HOOK(HeroItemUseView, InitWindowData);
    resURL = "bnd/bagpack";
    packageName = "bagpack";
    componentName = "HeroItemUseView";
    BasicMotionUIView::InitWindowData();
}

void HeroItemUseView::InitWindow() {
    SCRIPT_HOOK(HeroItemUseView, InitWindow);
    BasicMotionUIView::InitWindow();
    engine::runtime::Weak<HeroItemUseView> self(this);
    if (auto* ui = view(); ui && ui->btn_close)
        bindButton(*ui->btn_close, [self] {
            if (self) self->hide();
        });
}

void HeroItemUseView::ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> data) {
    SCRIPT_HOOK(HeroItemUseView, ShowWindow, data);
    if (auto typed = std::dynamic_pointer_cast<HeroItemUseViewCxtData>(data)) {
        // A replaced model is disposed, but passing the current one again has to leave it working.
        if (contextData && contextData != typed) contextData->dispose();
        contextData = std::move(typed);
    }
    // Without a model, new or kept from an earlier call, the window isn't shown at all.
    if (!contextData) return;
    engine::runtime::Weak<HeroItemUseView> self(this);
    // Lets the model trigger a redraw when its data changes. The handle is weak because the model
    // is shared and may outlive the window.
    contextData->onDisplayUI = [self] {
        if (self) self->onDisplayUI();
    };
    onDisplayUI();
    BasicMotionUIView::ShowWindow(contextData);
}

void HeroItemUseView::onDisplayUI() {
    SCRIPT_HOOK(HeroItemUseView, onDisplayUI);
    auto* ui = view();
    if (!ui || !contextData) return;
    const auto& m = *contextData;
    GameTool::setOptionalLabel(ui->txt_itemName, m.txt_itemName);
    GameTool::setOptionalLabel(ui->txt_itemNum, m.txt_itemNum);
    GameTool::setOptionalLabel(ui->txt_itemDesc, m.txt_itemDesc);
    GameTool::setOptionalLabel(ui->txt_title, m.title);
    if (ui->itemMc)
        if (auto* l = Bnd::child<engine::ui::Loader>(ui->itemMc, "loader_img")) loadImge(*l, m.itemIcon);
    if (!ui->list_finish) return;
    std::weak_ptr<HeroItemUseViewCxtData> model = contextData;
    const std::string label = m.btnLabel;
    // Passes the model's own shared vector, not a copy, so a redraw picks up rows that
    // `onHeroChanged` has replaced.
    GameTool::setList<Row, Bnd::bagpack::UIHeroUseItem>(
        *ui->list_finish, m.heroDetails,
        [self = engine::runtime::Weak<HeroItemUseView>(this), model, label](
            int32_t, Bnd::bagpack::UIHeroUseItem* item, auto row) {
            if (!item || !self) return;
            GameTool::setOptionalLabel(item->txt_name, row.heroName);
            GameTool::setOptionalLabel(item->txt_property, row.property);
            GameTool::setOptionalLabel(item->txt_propertyExp, row.propertyExp);
            if (item->heroIcon)
                if (auto* l = Bnd::child<engine::ui::Loader>(item->heroIcon, "loader_img"))
                    self->loadImge(*l, row.icon);
            if (item->btn_use) {
                item->btn_use->setData(row);
                item->btn_use->setTitle(label);
                // The id alone is captured; the item count is read in `onUseClick` at click time,
                // so it can't go stale with the row.
                const std::int32_t heroId = row.heroId;
                item->btn_use->onClick().set([model, heroId](engine::ui::EventContext&) {
                    if (auto m = model.lock()) m->onUseClick(heroId);
                });
            }
        });
}

void HeroItemUseView::DestroyWindow() {
    SCRIPT_HOOK(HeroItemUseView, DestroyWindow);
    // Must come before the base teardown, while `view()` can still reach the list.
    if (auto* ui = view(); ui && ui->list_finish) ui->list_finish->removeChildrenToPool();
    BasicMotionUIView::DestroyWindow();
    if (contextData) contextData->dispose();
    contextData.reset();
}
