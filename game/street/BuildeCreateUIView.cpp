/*
 * Shows one shop's details and, while open, moves the real shop component out of the street into
 * this window. ShowWindow takes the model, borrows the shop and paints; the closing paths all run
 * through addBuildeToStage, which puts the shop back and can be called repeatedly. The saved
 * parent, child index and position link borrowing and returning, so they are only valid while a
 * shop is held. Buttons and slots read the current model when tapped and hand over to other
 * windows or to the model's level-up request.
 */
#include "game/street/BuildeCreateUIView.h"

#include "core/DebugTool.h"
#include "engine/script/MethodHooks.h"
#include "engine/ui/Controller.h"
#include "engine/ui/List.h"
#include "engine/ui/Widgets.h"
#include "game/heroes/HeroesLaunchers.h"
#include "game/street/GameUIView.h"
#include "game/street/StreetLaunchers.h"
#include "game/tasks/guide/AIFunctionSys.h"
#include "ui/bindings/Lookup.h"
#include "ui/framework/GameTool.h"
#include "ui/framework/UIMgr.h"

using engine::ui::UiObject;
using vell::core::DebugTool;
using vell::ui::GameTool;
using vell::ui::ViewType;
using Slot = BuildeCreateCxtData::BuildeHeroSlotInfo;
using SlotStatus = BuildeCreateCxtData::BuildeHeroSlotStatus;

namespace {

// Accepts a missing controller, so callers can pass optional ones without a test.
void page(engine::ui::Controller* controller, int index) {
    if (controller) controller->setSelectedIndex(index);
}

}  // namespace

void BuildeCreateUIView::SetWindowId() {
    SCRIPT_HOOK(BuildeCreateUIView, SetWindowId);
    setID(ViewType::BuildeCreate);
}

void BuildeCreateUIView::InitWindowData() {
    SCRIPT_HOOK(BuildeCreateUIView, InitWindowData);
    resURL = "bnd/game";
    packageName = "game";
    componentName = "CreateBuildeUI";
    windowData.windowGroup = vell::ui::UIWindowGroup::Mid3;
    windowData.windowType = vell::ui::UIWindowType::PopUp;
    windowData.colliderMode = vell::ui::UIWindowColliderMode::None;
    windowData.navigationMode = vell::ui::UIWindowNavigationMode::IgnoreNavigation;
    windowData.showMode = vell::ui::UIWindowShowMode::DoNothing;
}

void BuildeCreateUIView::InitWindow() {
    SCRIPT_HOOK(BuildeCreateUIView, InitWindow);
    UIWindowBase::InitWindow();
    auto* ui = getUI<Bnd::game::UICreateBuildeUI>();
    if (!ui) return;
    // The handlers are stored in the widgets, so they hold the window weakly and do nothing if it
    // has gone by the time they fire.
    engine::runtime::Weak<BuildeCreateUIView> self(this);
    if (ui->list_hero)
        ui->list_hero->on(engine::ui::events::kClickItem).set([self](engine::ui::EventContext& context) {
            // The event carries the clicked cell as a UiObject pointer; any other content, or a
            // null cell, is ignored.
            auto* const* item = std::any_cast<UiObject*>(&context.data);
            if (self && item && *item) self->onClickItem(**item);
        });
    // Closing goes through hide, which returns the shop before the window goes.
    auto hideSelf = [self] {
        if (self) self->hide();
    };
    if (ui->btn_guide) bindButton(*ui->btn_guide, hideSelf);
    if (ui->bg) bindButton(*ui->bg, hideSelf);
    if (ui->btn_upGrade) {
        bindButton(*ui->btn_upGrade, [self] {
            auto* windows = vell::ui::UIMgr::getInstance();
            // The id is read at the tap and not captured, so the button follows a model that
            // ShowWindow has since replaced.
            if (self && self->contextData && windows)
                showBuildeUpStar(*windows, self->contextData->buildId());
        });
        if (ui->btn_upGrade->txt_conf && contextData)
            GameTool::setTextLabel(*ui->btn_upGrade->txt_conf, contextData->buttonLabel);
    }
    if (ui->btn_upLevel)
        bindButton(*ui->btn_upLevel, [self] {
            auto* windows = vell::ui::UIMgr::getInstance();
            if (!self || !self->contextData || !windows) return;
            // At the top level there is no cost to pay.
            if (self->contextData->isFullMax) return;
            // The request is sent only when the check finds enough for needGold; otherwise nothing
            // goes to the server.
            if (windows->hasEngoughItem(2, self->contextData->needGold, true, std::nullopt))
                self->contextData->UpBuildingLevelReq();
        });
    if (ui->txt_full && contextData) GameTool::setTextLabel(*ui->txt_full, contextData->fullLabel);
}

void BuildeCreateUIView::ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> data) {
    SCRIPT_HOOK(BuildeCreateUIView, ShowWindow, data);
    if (auto model = std::dynamic_pointer_cast<BuildeCreateCxtData>(data)) {
        // A replaced model is disposed here, since this window is what ends its use. Showing the
        // same model again must not dispose it, hence the comparison.
        if (contextData && contextData != model) contextData->dispose();
        contextData = std::move(model);
        setWindowSize();
        // Needs contextData in place, because the shop is looked up by the model's id.
        borrowBuilde();
        onDisplayUI();
    }
    UIWindowBase::ShowWindow(std::move(data));
}

void BuildeCreateUIView::onEnable() {
    SCRIPT_HOOK(BuildeCreateUIView, onEnable);
    UIWindowBase::onEnable();
    // Takes the shop again after onDisable gave it back. If ShowWindow has already borrowed it,
    // the call returns at once.
    borrowBuilde();
}

void BuildeCreateUIView::onDisable() {
    SCRIPT_HOOK(BuildeCreateUIView, onDisable);
    // Returned before the base disables the window, so the street does not stay without its shop.
    addBuildeToStage();
    UIWindowBase::onDisable();
}

void BuildeCreateUIView::borrowBuilde() {
    SCRIPT_HOOK(BuildeCreateUIView, borrowBuilde);
    // A second borrow would save this window's own container as the place to return to, so a shop
    // already held ends the call.
    if (!contextData || buildItem) return;
    auto* ui = getUI<Bnd::game::UICreateBuildeUI>();
    auto* windows = vell::ui::UIMgr::getInstance();
    auto* home = windows ? windows->GetGameWindow<GameUIView>(ViewType::Main) : nullptr;
    if (!ui || !ui->mc_ui || !home || !home->mainBudilerView) return;
    UiObject* shop = home->mainBudilerView->getBuildItem(contextData->buildId());
    // A shop without a parent has no place to go back to, so it is not taken.
    if (!shop || !shop->parent()) {
        DebugTool::LogError("BuildeCreateUIView: the street has no component b_" +
                            std::to_string(contextData->buildId()));
        return;
    }
    auto* parent = shop->parent();
    buildItemParent = engine::runtime::Weak<engine::ui::Component>(parent);
    // Index and position must be read while the shop is still in the street; the move below
    // changes both.
    lastDepth = parent->getChildIndex(*shop);
    lastPos = shop->position();
    // Converts the shop's origin through global coordinates so it stays at the same spot on
    // screen. With the origin at global (300, 500) and an unscaled mc_ui at (0, 100), the local
    // position is (300, 400). This has to happen before the shop leaves its parent, whose
    // placement is part of the result.
    const auto local = ui->mc_ui->globalToLocal(shop->localToGlobal({0, 0}));
    ui->mc_ui->addChild(parent->removeChild(*shop));
    shop->setPosition(local.x, local.y);
    // While borrowed the shop is only a picture, and a tap on it must not run its own click
    // handling.
    shop->setTouchable(false);
    buildItem = engine::runtime::Weak<UiObject>(shop);
    // Places the panel 20 above the shop's origin but never less than 360 down: a local y of 500
    // gives 480, while 370 would give 350 and is raised to 360.
    if (ui->mc_info) ui->mc_info->setY(local.y - 20 < 360 ? 360 : local.y - 20);
}

void BuildeCreateUIView::addBuildeToStage() {
    SCRIPT_HOOK(BuildeCreateUIView, addBuildeToStage);
    // Both references are read and then cleared before any early return. Hiding, disabling and
    // destroying may follow one another, and each later call then finds nothing to return.
    auto* shop = buildItem.get();
    auto* parent = buildItemParent.get();
    buildItem = {};
    buildItemParent = {};
    // If the shop or its street container has been destroyed, or the shop is in no container,
    // there is nothing to move.
    if (!shop || !parent || !shop->parent()) return;
    // The saved index restores the drawing order among the neighbours, provided the street's child
    // list has not changed meanwhile.
    parent->addChildAt(shop->parent()->removeChild(*shop), lastDepth);
    // lastPos is in the street container's coordinates, so it fits only after the move back.
    shop->setPosition(lastPos.x, lastPos.y);
    shop->setTouchable(true);
}

void BuildeCreateUIView::hide() {
    SCRIPT_HOOK(BuildeCreateUIView, hide);
    addBuildeToStage();
    UIWindowBase::hide();
}

void BuildeCreateUIView::HideWindowDirectly() {
    SCRIPT_HOOK(BuildeCreateUIView, HideWindowDirectly);
    auto* ui = getUI<Bnd::game::UICreateBuildeUI>();
    if (ui && ui->buildupEffect && ui->buildupEffect->visible()) ui->buildupEffect->setVisible(false);
    UIWindowBase::HideWindowDirectly();
}

void BuildeCreateUIView::DestroyWindow() {
    SCRIPT_HOOK(BuildeCreateUIView, DestroyWindow);
    // The shop must leave this window's tree before the base destroys it, or it could go down with
    // the window.
    addBuildeToStage();
    if (contextData) contextData->dispose();
    contextData.reset();
    UIWindowBase::DestroyWindow();
}

void BuildeCreateUIView::onDisplayUI() {
    SCRIPT_HOOK(BuildeCreateUIView, onDisplayUI);
    auto* ui = getUI<Bnd::game::UICreateBuildeUI>();
    if (!ui || !contextData) return;
    const auto& d = *contextData;
    page(ui->cStatus, d.isFullMax ? 1 : 0);
    if (ui->txt_xhjb) GameTool::setTextLabel(*ui->txt_xhjb, d.txt_xhjb);
    if (ui->txt_name) GameTool::setTextLabel(*ui->txt_name, d.buildeName);
    if (ui->txt_levle1) GameTool::setTextLabel(*ui->txt_levle1, std::to_string(d.level));
    if (ui->txt_level2) GameTool::setTextLabel(*ui->txt_level2, std::to_string(d.level));
    // The star count is itself the page index.
    if (ui->mc_star) page(ui->mc_star->cLevel, d.starNum);
    page(ui->canUpLevel, static_cast<int>(d.levelStatus));
    if (ui->progress_exp) ui->progress_exp->setValue(d.isFullMax ? 100 : d.levelProgress);
    if (ui->title) GameTool::setTextLabel(*ui->title, d.isFullMax ? std::string("Max") : d.levelExp);
    // Compares text because the model keeps the value as text; a zero bonus is stored there as
    // exactly "0".
    page(ui->cAddtionType, d.hero_addtionValue == "0" ? 1 : 0);
    if (auto* info = ui->mc_info) {
        if (info->txt_shop_profit) GameTool::setTextLabel(*info->txt_shop_profit, d.shop_profitSpeed);
        if (info->txt_hero_profit) GameTool::setTextLabel(*info->txt_hero_profit, d.hero_profitSpeed);
        if (info->txt_star_profit) GameTool::setTextLabel(*info->txt_star_profit, d.star_profitSpeed);
        if (info->txt_total_profit) GameTool::setTextLabel(*info->txt_total_profit, d.total_profitSpeed);
    }
    if (ui->txt_hero_addtion) {
        // Must come before the test below, which looks for the place in the text just set.
        GameTool::setTextLabel(*ui->txt_hero_addtion, d.hero_addtion);
        // Without a bonus the text shows the hint alone and holds no place for the value.
        if (ui->txt_hero_addtion->hasPlace("value"))
            GameTool::setTextValue(*ui->txt_hero_addtion, d.hero_addtionValue);
    }
    if (ui->list_hero) {
        engine::runtime::Weak<BuildeCreateUIView> self(this);
        GameTool::ListItemRendererEx<Slot> render = [self](int32_t index, UiObject* item, Slot slot) {
            if (self) self->RenderListItem(index, item, slot);
        };
        // The cast only adds const to the elements' type: the list gets the model's own vector,
        // not a copy.
        GameTool::setList(*ui->list_hero, std::const_pointer_cast<const std::vector<Slot>>(d.slotList),
                          render);
    }
}

void BuildeCreateUIView::RenderListItem(int index, UiObject* item, const Slot& slot) {
    SCRIPT_HOOK(BuildeCreateUIView, RenderListItem, index, item, slot);
    auto* cell = item ? item->as<Bnd::game::UIHeroSlotItem>() : nullptr;
    if (!cell) return;
    // Stores the slot in the cell, where onClickItem later reads it back. The stored type has to
    // remain Slot, or that cast yields null and taps do nothing.
    cell->setData(slot);
    page(cell->cStatus, static_cast<int>(slot.status));
    // The index serves as the cell's name so that getButton can find it by number.
    cell->setName(std::to_string(index));
    if (slot.status == SlotStatus::Lock && cell->txt_des)
        GameTool::setTextLabel(*cell->txt_des, slot.lockDes);
    if (slot.status == SlotStatus::HasHero && cell->mc_img)
        if (auto* l = Bnd::child<engine::ui::Loader>(cell->mc_img, "loader_img")) loadImge(*l, slot.icon);
}

void BuildeCreateUIView::onClickItem(UiObject& item) {
    SCRIPT_HOOK(BuildeCreateUIView, onClickItem, item);
    const auto* slot = std::any_cast<Slot>(&item.data());
    auto* windows = vell::ui::UIMgr::getInstance();
    if (!slot || !windows || !contextData) return;
    // A locked slot only explains how it opens. Open and filled slots both go to the dispatch
    // view, which gets hero id 0 for an empty one.
    if (slot->status == SlotStatus::Lock)
        windows->showMessageBox(slot->lockDes);
    else
        showHeroDispatchView(*windows, contextData->buildId(), slot->pos, slot->heroId);
}

UiObject* BuildeCreateUIView::getButton(const std::string& param) const {
    SCRIPT_HOOK(BuildeCreateUIView, getButton, param);
    auto* ui = getUI<Bnd::game::UICreateBuildeUI>();
    // The first word found decides. "addHero2" loses the word and looks up the cell named "2";
    // with "ai:" in the text the number comes from parseAI instead. A name without either word
    // goes to the base lookup.
    for (std::string_view word : {"addHero", "budile"}) {
        const auto at = param.find(word);
        if (at == std::string::npos) continue;
        std::string name = param;
        if (param.find("ai:") != std::string::npos)
            name = std::to_string(ai::AIFunctionSys::parseAI(param));
        else
            name.erase(at, word.size());
        return ui && ui->list_hero ? ui->list_hero->getChild(name) : nullptr;
    }
    return UIWindowBase::getButton(param);
}
