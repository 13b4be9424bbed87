/*
 * Draws a street of shops that can be looked at but not touched. PlayerBudilerView matches each
 * shop record to a street component by id and keeps one PlayerBudilerFuncView per id, which paints
 * that shop's state and level. initUI() runs from the constructor and again from onDisplayUI(), so
 * it refreshes the items it has and creates only the absent ones. It then sizes the scroll area
 * through checkScrollRect(), which find() scrolls to a shop.
 */
#include "game/street/PlayerBudilerView.h"

#include <algorithm>

#include "core/DebugTool.h"
#include "engine/script/MethodHooks.h"
#include "engine/ui/Controller.h"
#include "engine/ui/Events.h"
#include "engine/ui/Root.h"
#include "engine/ui/Ui.h"
#include "ui/framework/GameTool.h"

using vell::core::DebugTool;
using Status = BuildeData::StatusType;

PlayerBudilerFuncView::PlayerBudilerFuncView(engine::ui::Component* shop, Bnd::game::UIBuidleLevelItem* name,
                                             Bnd::game::UILockIconItem* lock,
                                             std::shared_ptr<BuildeCxtData> data)
    : BudilerFuncView(shop, name, lock, data, Deferred{}) {
    // A virtual call made in a base constructor would reach the base's version, so the first draw
    // runs here, where onDisplayUI() resolves to this class.
    setData(contextData);
    onDisplayUI();
}

void PlayerBudilerFuncView::initEvent() {
    SCRIPT_HOOK(PlayerBudilerFuncView, initEvent);
}

void PlayerBudilerFuncView::onDisplayUI() {
    SCRIPT_HOOK(PlayerBudilerFuncView, onDisplayUI);
    if (!ui || !nameItem || !contextData) return;
    const bool open = contextData->status == Status::OPEN;
    if (auto* page = ui->getController("cStatus")) page->setSelectedIndex(open ? 1 : 0);
    // An open shop clears the filter because the same component is redrawn on refresh and may
    // still carry the tint from when it was closed.
    if (open)
        ui->setFilter({});
    else
        vell::ui::GameTool::setColorFilter(*ui, engine::ui::Color{0, 0, 0, 255}, 0.5f);
    if (nameItem->cType) nameItem->cType->setSelectedIndex(2);
    if (lockItem) lockItem->setVisible(false);
    if (nameItem->txt_level) vell::ui::GameTool::setTextLevel(*nameItem->txt_level, contextData->levelLabel);
    ui->setTouchable(false);
}

PlayerBudilerView::PlayerBudilerView(Bnd::game::UISceneBg* street, List list)
    : MainBudilerView(street, std::move(list), Deferred{}) {
    initUI();
    initEvent();
}

void PlayerBudilerView::initUI() {
    SCRIPT_HOOK(PlayerBudilerView, initUI);
    auto* container = builder();
    if (!ui || !container) {
        DebugTool::LogError("PlayerBudilerView: the street has no builder container");
        return;
    }
    for (const auto& model : buildeList) {
        auto shop = std::dynamic_pointer_cast<BuildeCxtData>(model);
        if (!shop) continue;
        // A known id gets its new record before the redraw, as onDisplayUI() reads contextData. A
        // repeated id in the list takes the same path: the later record wins and no second item is
        // made.
        if (auto it = budileItemList.find(shop->id); it != budileItemList.end()) {
            it->second->setData(shop);
            it->second->onDisplayUI();
            continue;
        }
        auto* item = getBuildItem(shop->id);
        auto* component = item ? item->as<engine::ui::Component>() : nullptr;
        if (!component) {
            DebugTool::LogError("PlayerBudilerView: the street has no component b_" +
                                std::to_string(shop->id));
            continue;
        }
        budileItemList.emplace(shop->id,
                               std::make_unique<PlayerBudilerFuncView>(component, getBuildNameItem(shop->id),
                                                                       getBuildLockItem(shop->id), shop));
        component->setData(model);
    }
    contentWidth = container->width();
    enableLayers();
    checkScrollRect();
    if (!ui->mc_container) return;
    // The handler captures a bare this, so it checks the token first and does nothing once alive_
    // is gone.
    std::weak_ptr<int> alive = alive_;
    ui->mc_container->on(engine::ui::events::kScroll).set([this, alive](engine::ui::EventContext&) {
        if (!alive.expired()) followScroll(contentWidth - engine::ui::Ui::get().root().width());
    });
    const bool listened = std::any_of(listened_.begin(), listened_.end(),
                                      [&](const auto& w) { return w.get() == ui->mc_container; });
    if (!listened) listened_.emplace_back(ui->mc_container);
}

void PlayerBudilerView::initEvent() {
    SCRIPT_HOOK(PlayerBudilerView, initEvent);
}

// Sets the scroll width to the right edge of the last shop in the list, so that shop has to be the
// rightmost. A last shop at x 1400 and 200 wide gives 1600; one that ends at 1050 is raised to
// 1110, as is a last shop without a component, which leaves the width at 0.
void PlayerBudilerView::checkScrollRect() {
    SCRIPT_HOOK(PlayerBudilerView, checkScrollRect);
    auto* container = builder();
    if (!container || buildeList.empty()) return;
    float width = 0;
    if (auto* last = getBuildItem(buildeList.back()->id))
        width = last->x() + last->width();
    else
        DebugTool::LogError("PlayerBudilerView: the street has no component b_" +
                            std::to_string(buildeList.back()->id));
    if (width < kPlayerMinWidth) width = kPlayerMinWidth;
    container->setSize(width, container->height());
    if (auto* p = pane()) p->setContentSize(width, container->height());
}

void PlayerBudilerView::onDisplayUI() {
    SCRIPT_HOOK(PlayerBudilerView, onDisplayUI);
    MainBudilerView::onDisplayUI();
    initUI();
    if (ui && ui->mc_container) ui->mc_container->setTouchable(false);
}

void PlayerBudilerView::find(std::int32_t id) {
    SCRIPT_HOOK(PlayerBudilerView, find, id);
    auto* item = getBuildItem(id);
    auto* component = item ? item->as<engine::ui::Component>() : nullptr;
    auto* p = pane();
    if (!component || !p) {
        DebugTool::LogError("PlayerBudilerView: the street has no component b_" + std::to_string(id));
        return;
    }
    if (auto* ani = component->getTransition("ani")) ani->play();
    // Puts the shop's middle at the view's middle: x 800, width 200 and a view 750 wide give 800 +
    // 100 - 375 = 525.
    p->setPosX(component->x() + component->width() * 0.5f - p->viewSize().x * 0.5f, false);
}
