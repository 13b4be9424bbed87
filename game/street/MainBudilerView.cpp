/*
 * Runs the scrolling street of shops: it gives the shop models their views, sets the scroll width,
 * moves the background layers along and handles taps. A tap centres the shop and then, at once or
 * after half a second, sends the build request or opens the shop's window; currentId and canUnlock
 * carry that choice across the delay. initData must come before initUI, which reads buildeList.
 * The tap and scroll handlers depend on alive_ and the delayed step on delayed_, and dispose ends
 * both.
 */
#include "game/street/MainBudilerView.h"

#include <cmath>

#include "core/DebugTool.h"
#include "core/GameCore.h"
#include "core/kpUtility.h"
#include "engine/script/FormHooks.h"
#include "engine/script/MethodHooks.h"
#include "engine/ui/Events.h"
#include "engine/ui/Root.h"
#include "engine/ui/Ui.h"
#include "game/street/StreetLaunchers.h"
#include "model/BuildeDataMgr.h"
#include "net/Event.h"
#include "ui/framework/UIMgr.h"

using engine::ui::UiObject;
using vell::core::DebugTool;
using Status = BuildeData::StatusType;

namespace {

float rootWidth() {
    return engine::ui::Ui::get().root().width();
}

}  // namespace

const vell::core::MethodTable& MainBudilerView::eventMethods() const {
    using vell::core::method;
    // The name in this table must match the handler name that initUI passes to registerOut.
    static const vell::core::MethodTable table(
        {method("BuildBuildingResp", &MainBudilerView::BuildBuildingResp)});
    return table;
}

MainBudilerView::MainBudilerView(Bnd::game::UISceneBg* street, List list) : BaiscViewController(street) {
    initData({std::move(list)});
    initUI();
    initEvent();
}

// This form just stores the list; the shops get no views or handlers until initUI is called.
MainBudilerView::MainBudilerView(Bnd::game::UISceneBg* street, List list, Deferred)
    : BaiscViewController(street) {
    initData({std::move(list)});
}

MainBudilerView::~MainBudilerView() {
    vell::core::Event::deregisterOut(*this);
}

void MainBudilerView::initData(std::vector<std::any> param) {
    SCRIPT_HOOK(MainBudilerView, initData, param);
    // The pointer form of any_cast gives null for another type, so an unexpected first argument
    // leaves buildeList unchanged.
    if (!param.empty())
        if (auto* list = std::any_cast<List>(&param.front())) buildeList = std::move(*list);
}

engine::ui::Component* MainBudilerView::builder() const {
    SCRIPT_HOOK(MainBudilerView, builder);
    if (!ui || !ui->mc_container) return nullptr;
    return ui->mc_container->mc_builder;
}

engine::ui::ScrollPane* MainBudilerView::pane() const {
    SCRIPT_HOOK(MainBudilerView, pane);
    return ui && ui->mc_container ? ui->mc_container->scrollPane() : nullptr;
}

void MainBudilerView::initUI() {
    SCRIPT_HOOK(MainBudilerView, initUI);
    // Deregistering first keeps a repeated initUI, such as the one from redraw, from registering
    // the handler twice.
    vell::core::Event::deregisterOut("BuildBuildingResp", *this, "BuildBuildingResp");
    vell::core::Event::registerOut("BuildBuildingResp", *this, "BuildBuildingResp");
    auto* container = builder();
    if (!ui || !container) {
        DebugTool::LogError("MainBudilerView: the street has no builder container");
        return;
    }
    // The two effect anchors move from the shop container to the street itself, so they no longer
    // scroll with the shops. On a repeated run the container doesn't have them any more and the
    // step does nothing.
    for (const char* name : {"heroUpEffect1", "heroUpEffect2"})
        if (auto* anchor = container->getChild(name)) ui->addChild(container->removeChild(*anchor));
    for (const auto& model : buildeList) {
        auto shop = std::dynamic_pointer_cast<BuildeCxtData>(model);
        // Models of another type and shops that already have a view are skipped, so a repeated run
        // adds only shops still without one.
        if (!shop || budileItemList.contains(shop->id)) continue;
        auto* item = getBuildItem(shop->id);
        auto* component = item ? item->as<engine::ui::Component>() : nullptr;
        if (!component) {
            DebugTool::LogError("MainBudilerView: the street has no component b_" + std::to_string(shop->id));
            continue;
        }
        budileItemList.emplace(shop->id,
                               std::make_unique<BudilerFuncView>(component, getBuildNameItem(shop->id),
                                                                 getBuildLockItem(shop->id), shop));
        // onTouch reads this value back with any_cast, which needs the exact stored type. That is
        // why the base pointer model is stored here and not the derived pointer shop.
        component->setData(model);
        // The handler captures this, and the component can outlive this controller. The weak token
        // expires when dispose resets alive_, and the handler then returns before touching any
        // member.
        std::weak_ptr<int> alive = alive_;
        component->onClick().set([this, alive](engine::ui::EventContext& context) {
            if (alive.expired() || !context.sender) return;
            onTouch(*context.sender);
        });
        listened_.emplace_back(component);
    }
    // Read before checkScrollRect, which may change the container's width.
    contentWidth = container->width();
    // Scrolling is enabled first because checkScrollRect also sets the content size on the pane,
    // and skips that when there is no pane.
    enableLayers();
    checkScrollRect();
    if (ui->mc_container) {
        std::weak_ptr<int> alive = alive_;
        ui->mc_container->on(engine::ui::events::kScroll).set([this, alive](engine::ui::EventContext&) {
            if (alive.expired()) return;
            followScroll(builderWidth - rootWidth());
        });
        listened_.emplace_back(ui->mc_container);
    }
}

void MainBudilerView::enableLayers() {
    SCRIPT_HOOK(MainBudilerView, enableLayers);
    // The panes' content follows their children.
    for (engine::ui::Component* layer :
         {static_cast<engine::ui::Component*>(ui->mc_sky), static_cast<engine::ui::Component*>(ui->mc_mid)})
        if (layer) layer->enableScrolling(engine::ui::ScrollType::Horizontal);
    if (ui->mc_container) ui->mc_container->enableScrolling(engine::ui::ScrollType::Horizontal);
}

void MainBudilerView::followScroll(float span) {
    SCRIPT_HOOK(MainBudilerView, followScroll, span);
    auto* p = pane();
    if (!ui || !p) return;
    // The position becomes a share of span, so each background layer moves over its own range:
    // position 300 with span 1200 puts both at 0.25. A span of zero or less gives 0 and avoids the
    // division.
    const float perc = span > 0 ? p->posX() / span : 0;
    for (engine::ui::Component* layer :
         {static_cast<engine::ui::Component*>(ui->mc_mid), static_cast<engine::ui::Component*>(ui->mc_sky)})
        if (layer && layer->scrollPane()) layer->scrollPane()->setPercX(perc, false);
}

UiObject* MainBudilerView::getBuildItem(std::int32_t id) {
    SCRIPT_HOOK(MainBudilerView, getBuildItem, id);
    // The cache holds weak handles, so an entry whose object is gone fails this test and the child
    // is looked up again by name, such as "b_7" for id 7.
    if (auto it = buildList.find(id); it != buildList.end() && it->second) return it->second.get();
    auto* container = builder();
    auto* item = container ? container->getChild("b_" + std::to_string(id)) : nullptr;
    if (item) buildList[id] = engine::runtime::Weak<UiObject>(item);
    return item;
}

// Returns null when the child is missing or of another type. initUI passes that null on to the
// shop's view, whereas a missing b_ component makes it skip the shop.
Bnd::game::UIBuidleLevelItem* MainBudilerView::getBuildNameItem(std::int32_t id) const {
    SCRIPT_HOOK(MainBudilerView, getBuildNameItem, id);
    auto* container = builder();
    auto* item = container ? container->getChild("mc_name_" + std::to_string(id)) : nullptr;
    return item ? item->as<Bnd::game::UIBuidleLevelItem>() : nullptr;
}

Bnd::game::UILockIconItem* MainBudilerView::getBuildLockItem(std::int32_t id) const {
    SCRIPT_HOOK(MainBudilerView, getBuildLockItem, id);
    auto* container = builder();
    auto* item = container ? container->getChild("mc_lock_" + std::to_string(id)) : nullptr;
    return item ? item->as<Bnd::game::UILockIconItem>() : nullptr;
}

int MainBudilerView::centreTarget(float x, float w, float V) {
    SCRIPT_HOOK_STATIC(MainBudilerView, centreTarget, x, w, V);
    // Gives the scroll position that puts the shop's centre in the middle of the view, which
    // equals x + w/2 - V/2. For x 1000, w 200 and V 800 it is 300 + 400 = 700, and the shop's
    // centre at 1100 is then 400 from the left edge. The result isn't limited here: x 0 gives
    // -300.
    return static_cast<int>(std::trunc((V - w) * 0.5f + (w + x - V)));
}

void MainBudilerView::checkScrollRect() {
    SCRIPT_HOOK(MainBudilerView, checkScrollRect);
    auto* container = builder();
    if (!container) return;
    float width = 0;
    bool found = false;
    for (const auto& model : buildeList) {
        auto shop = std::dynamic_pointer_cast<BuildeCxtData>(model);
        // The first shop in list order that isn't OPEN ends the street, so players can scroll up
        // to the next shop but not past it. At x 2000 with width 300 the street becomes 2400 wide,
        // including the margin of 100.
        if (!shop || shop->status == Status::OPEN) continue;
        if (auto* item = getBuildItem(shop->id)) {
            width = item->x() + item->width() + 100;
            found = true;
            break;
        }
        DebugTool::LogError("checkScrollRect: the street has no component b_" + std::to_string(shop->id));
    }
    // With no such shop found, the last list entry sets the width instead.
    if (!found && !buildeList.empty()) {
        if (auto* last = getBuildItem(buildeList.back()->id))
            width = last->x() + last->width() + 100;
        else
            DebugTool::LogError("checkScrollRect: the street has no component b_" +
                                std::to_string(buildeList.back()->id));
    }
    // An empty list or a missing component leaves the width at 0, and this minimum then applies.
    if (width < kMinWidth) width = kMinWidth;
    container->setSize(width, container->height());
    if (auto* p = pane()) p->setContentSize(width, container->height());
}

void MainBudilerView::moveEffectPos(UiObject& shop) {
    SCRIPT_HOOK(MainBudilerView, moveEffectPos, shop);
    auto* container = builder();
    auto* effect = container ? container->getChild("effectPos") : nullptr;
    // Centres the effect on the shop: for a shop at x 400 with width 200 and an effect 100 wide, x
    // becomes 400 + 100 - 50 = 450.
    if (effect) effect->setX(shop.x() + shop.width() * 0.5f - effect->width() * 0.5f);
}

void MainBudilerView::onTouch(UiObject& shop) {
    SCRIPT_HOOK(MainBudilerView, onTouch, shop);
    auto model = std::any_cast<std::shared_ptr<BuildeBasicCxtData>>(&shop.data());
    auto data = model ? std::dynamic_pointer_cast<BuildeCxtData>(*model) : nullptr;
    auto* p = pane();
    // A non-null pane implies that ui is set, so ui can be read in the last test; keep this order.
    if (!data || !p || !ui->mc_container) return;
    currentId = data->id;
    canUnlock = data->status == Status::CANBUDILE;
    const int target = centreTarget(shop.x(), shop.width(), p->viewSize().x);
    // Less than 5 units off counts as centred: with target 700, position 697 snaps without
    // animation and acts at once, while 690 scrolls first.
    if (std::fabs(p->posX() - static_cast<float>(target)) < 5) {
        p->setPosX(static_cast<float>(target), false);
        if (canUnlock) {
            if (auto* mgr = BuildeDataMgr::getInstance()) mgr->BuildBuildingReq(currentId);
            moveEffectPos(shop);
        } else if (auto* windows = vell::ui::UIMgr::getInstance()) {
            showBuildeCreate(*windows, currentId);
        }
        return;
    }
    p->setPosX(static_cast<float>(target), true);
    // Touch on the container stays off until onScrollEnd, so a second tap can't replace currentId
    // and canUnlock while the first is pending.
    ui->mc_container->setTouchable(false);
    if (canUnlock) moveEffectPos(shop);
    later(0.5, [this] { onScrollEnd(); });
}

void MainBudilerView::later(double seconds, std::function<void()> step) {
    SCRIPT_HOOK(MainBudilerView, later, seconds, step);
    engine::runtime::Component* host = host_.get();
    // GameCore stands in when the host component is gone. With neither, the step is logged and
    // dropped.
    if (!host) host = vell::core::GameCore::It();
    if (!host) {
        DebugTool::LogError("MainBudilerView: no component runs the delayed step");
        return;
    }
    // The token ties the routine to delayed_, which dispose ends, because the step captures this.
    host->startRoutine(vell::core::kpUtility::DelayCallBack(seconds, [step = std::move(step)] { step(); }),
                       delayed_.token());
}

void MainBudilerView::onScrollEnd() {
    SCRIPT_HOOK(MainBudilerView, onScrollEnd);
    // Touch comes back before the action, so it is restored even when the manager needed below is
    // null.
    if (ui && ui->mc_container) ui->mc_container->setTouchable(true);
    if (canUnlock) {
        if (auto* mgr = BuildeDataMgr::getInstance()) mgr->BuildBuildingReq(currentId);
    } else if (auto* windows = vell::ui::UIMgr::getInstance()) {
        showBuildeCreate(*windows, currentId);
    }
}

void MainBudilerView::BuildBuildingResp(const moraline::BuildBuildingResp& info) {
    SCRIPT_HOOK(MainBudilerView, BuildBuildingResp, info);
    // The reply's content isn't read. The width is recomputed because the first shop that isn't
    // OPEN may now be a different one.
    checkScrollRect();
}

void MainBudilerView::movetoBuilde(std::int32_t bid, bool move) {
    SCRIPT_HOOK_FORM(MainBudilerView, movetoBuilde, bid, move);
    auto* item = getBuildItem(bid);
    auto* p = pane();
    if (!item || !p) {
        DebugTool::LogError("movetoBuilde: the street has no component b_" + std::to_string(bid));
        return;
    }
    p->setPosX(static_cast<float>(centreTarget(item->x(), item->width(), p->viewSize().x)), move);
}

void MainBudilerView::movetoBuilde(std::int32_t bid, std::function<void()> callback) {
    SCRIPT_HOOK_FORM(MainBudilerView, movetoBuilde, bid, callback);
    auto* item = getBuildItem(bid);
    auto* p = pane();
    if (!item || !p || !ui->mc_container) {
        DebugTool::LogError("movetoBuilde: the street has no component b_" + std::to_string(bid));
        return;
    }
    // Read before setPosX, so the test below measures the distance from the starting position.
    // With less than 5 units to go the callback runs at once instead of waiting for a scroll-end
    // event.
    const float current = p->posX();
    const int target = centreTarget(item->x(), item->width(), p->viewSize().x);
    p->setPosX(static_cast<float>(target), true);
    if (std::fabs(current - static_cast<float>(target)) < 5) {
        if (callback) callback();
        return;
    }
    // The handler clears itself after one run, so later scrolls don't repeat the callback. The
    // container is held weakly because the callback may have destroyed it.
    engine::runtime::Weak<engine::ui::UiObject> container(ui->mc_container);
    ui->mc_container->on(engine::ui::events::kScrollEnd)
        .set([container, callback](engine::ui::EventContext&) {
            if (callback) callback();
            if (auto* c = container.get()) c->on(engine::ui::events::kScrollEnd).clear();
        });
}

bool MainBudilerView::hasBuildItemInView(std::int32_t bid) {
    SCRIPT_HOOK(MainBudilerView, hasBuildItemInView, bid);
    auto* item = getBuildItem(bid);
    if (!item) return false;
    const float w = item->width();
    const float gx = item->localToGlobal({0, 0}).x;
    // gx is the shop's left edge in global coordinates. A shop 200 wide counts as in view while gx
    // lies strictly between -100 and kDesignWidth + 100.
    return -w * 0.5f < gx && gx < w * 0.5f + kDesignWidth;
}

void MainBudilerView::redraw() {
    SCRIPT_HOOK(MainBudilerView, redraw);
    initUI();
}

void MainBudilerView::dispose() {
    SCRIPT_HOOK(MainBudilerView, dispose);
    vell::core::Event::deregisterOut("BuildBuildingResp", *this, "BuildBuildingResp");
    // Both tokens end first, so no handler or delayed step acts on the lists while they are being
    // taken down.
    alive_.reset();
    delayed_.end();
    // Clears both handler kinds on each remembered object that still exists; handles to objects
    // already gone give null and are skipped.
    for (auto& w : listened_)
        if (auto* o = w.get()) {
            o->onClick().clear();
            o->on(engine::ui::events::kScroll).clear();
        }
    listened_.clear();
    // The views go before the models they were built on, and the base class is disposed last.
    for (auto& [id, view] : budileItemList) view->dispose();
    for (auto& model : buildeList) model->dispose();
    buildeList.clear();
    budileItemList.clear();
    BaiscViewController::dispose();
}
