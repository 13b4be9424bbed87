/*
 * Shows the two prize wheels and the shop of the turntable window and turns clicks into calls on
 * its model. A draw button asks the model for a draw on the wheel of the current page; when the
 * model fires onBatchUpdate with rewards waiting, the view aims that wheel, starts the spin and
 * reports its end through onSpinEnd. The spin moves only through onUpdate. InitWindow builds the
 * animations, ShowWindow attaches the model and its callbacks, and DestroyWindow takes both down
 * again.
 */
#include "game/activities/turntable/TurnTableView.h"

#include "core/DebugTool.h"
#include "core/EngineAccess.h"
#include "engine/script/MethodHooks.h"
#include "engine/ui/Controller.h"
#include "engine/ui/List.h"
#include "game/heroes/HeroGrowthText.h"
#include "game/heroes/HeroesLaunchers.h"
#include "game/items/ItemLoader.h"
#include "game/tasks/chat/EmojiMgr.h"
#include "game/tasks/chat/ScrollTextInfo.h"
#include "ui/bindings/Lookup.h"
#include "ui/framework/GameTool.h"
#include "ui/framework/UIMgr.h"

using vell::ui::GameTool;
using vell::ui::ViewType;
using Model = TurnTableViewCxtData;

namespace {

// A template because lucky and star cells are separate classes with the same member names. Parts
// missing from the layout are skipped.
template <class Cell>
void drawCell(vell::ui::UIWindowBase& window, Cell* cell, const Model::TurnItemData& data) {
    if (!cell) return;
    cell->setData(data.No);
    if (cell->cVip) cell->cVip->setSelectedIndex(data.cVip);
    if (auto* icon = Bnd::as<ItemLoader>(cell->itemMc)) icon->setToolTipData(data.ID, ToolTipDir::UP);
    if (auto* loader = loaderIn(cell->itemMc)) window.loadImge(*loader, data.img);
    GameTool::setOptionalLabel(cell->txt_vip, data.vipLabel);
    GameTool::setOptionalLabel(cell->txt_name, data.name + data.nums);
}

// Lets callers pass controllers that a layout may lack.
void select(engine::ui::Controller* controller, int page) {
    if (controller) controller->setSelectedIndex(page);
}

}  // namespace

void TurnTableView::SetWindowId() {
    SCRIPT_HOOK(TurnTableView, SetWindowId);
    setID(ViewType::TurnTable);
}

void TurnTableView::InitWindowData() {
    SCRIPT_HOOK(TurnTableView, InitWindowData);
    resURL = "bnd/turntable";
    packageName = "turntable";
    componentName = "TurnTableView";
    windowData.windowGroup = vell::ui::UIWindowGroup::Mid1;
    windowData.windowType = vell::ui::UIWindowType::Normal;
    windowData.showMode = vell::ui::UIWindowShowMode::HideOtherWindow;
    windowData.navigationMode = vell::ui::UIWindowNavigationMode::NormalNavigation;
}

// Without a view nothing is built and turnElment stays null, which the later methods test for.
void TurnTableView::InitWindow() {
    SCRIPT_HOOK(TurnTableView, InitWindow);
    UIWindowBase::InitWindow();
    auto* ui = view();
    if (!ui) return;
    turnElment = std::make_unique<TurnElment>(ui);
    // The handlers capture a weak reference, so a click arriving after the window is gone does
    // nothing instead of using a dead pointer.
    engine::runtime::Weak<TurnTableView> self(this);
    if (ui->btn_back)
        bindButton(*ui->btn_back, [self] {
            if (self) self->back();
        });
    if (ui->btn_one)
        bindButton(*ui->btn_one, [self] {
            if (self) self->onDraw(1);
        });
    if (ui->btn_ten)
        bindButton(*ui->btn_ten, [self] {
            if (self) self->onDraw(10);
        });
    if (ui->btn_cost1) bindButton(*ui->btn_cost1, ViewType::ClothesItemDetail, {std::int32_t{6066}, true});
    if (ui->btn_cost2) bindButton(*ui->btn_cost2, ViewType::ClothesItemDetail, {std::int32_t{6065}, true});
    // The page is read from the view again when the event fires, not captured here, and falls back
    // to 0 if the controller is gone.
    if (ui->cPage)
        ui->cPage->onChanged().set([self](engine::ui::EventContext&) {
            if (!self || !self->contextData) return;
            auto* page = self->view() ? self->view()->cPage : nullptr;
            self->contextData->updata(page ? page->selectedIndex() : 0);
        });
}

void TurnTableView::ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> context) {
    SCRIPT_HOOK(TurnTableView, ShowWindow, context);
    // A null context or one of another type leaves the present model in place, so the window can
    // be shown again without a new one.
    if (auto typed = std::dynamic_pointer_cast<Model>(context)) {
        // A replaced model is disposed here, since the window is about to drop its reference.
        // Showing the same model again must not dispose it.
        if (contextData && contextData != typed) contextData->dispose();
        contextData = std::move(typed);
    }
    if (!contextData) return;
    auto* ui = view();
    // The rest of the method still runs in this case; leaving the window is up to the callback.
    if (!contextData->complete) {
        // Both the lucky wheel and the shop must be open: say so and back out.
        engine::runtime::Weak<TurnTableView> self(this);
        vell::ui::BaseWindowContextData::LogError(TurnTableViewCxtData::kNotAvailable, [self] {
            if (self) self->back();
        });
    }
    // The prize cells are drawn once, while both lists are empty. Showing the window again doesn't
    // redraw them, even with a new model; DestroyWindow clears the lists and so allows a fresh
    // drawing.
    if (ui && luckItems.empty() && starItems.empty()) {
        // Names count from 1 and entries from 0, so entry 0 is drawn in luckItem1 and entry 7 in
        // luckItem8. A missing child drops its entry, after which positions in luckItems no longer
        // equal those in ListLuckyData.
        for (std::size_t i = 0; i < contextData->ListLuckyData.size(); ++i) {
            auto* cell = dynamic_cast<Bnd::turntable::UITurnLuckItem*>(
                ui->getChild("luckItem" + std::to_string(i + 1)));
            if (!cell) continue;
            drawCell(*this, cell, contextData->ListLuckyData[i]);
            luckItems.push_back(cell);
        }
        for (std::size_t i = 0; i < contextData->ListStarData.size(); ++i) {
            auto* cell = dynamic_cast<Bnd::turntable::UITurnStarItem*>(
                ui->getChild("starItem" + std::to_string(i + 1)));
            if (!cell) continue;
            drawCell(*this, cell, contextData->ListStarData[i]);
            starItems.push_back(cell);
        }
    }
    contextData->curUI = engine::runtime::Weak<engine::ui::UiObject>(ui);
    // While rewards from a draw are still waiting, releaseTouch is not called from here.
    if (contextData->rewardList.empty()) contextData->releaseTouch();
    onDisplayUI();
    UIWindowBase::ShowWindow(contextData);
    engine::runtime::Weak<TurnTableView> self(this);
    // The model is shared and may outlive the window, so its callbacks hold the window weakly too.
    // They are set after the first direct call to onDisplayUI above.
    contextData->onDisplayUI = [self] {
        if (self) self->onDisplayUI();
    };
    contextData->onBatchUpdate = [self] {
        if (self) self->onBatchUpdate();
    };
}

// The page controller of the view decides if there is one; otherwise the model's uiSelected does,
// and with neither the result is Lucky. Page 0 is the lucky wheel and any other page the star
// wheel.
TurnTableType TurnTableView::pageWheel() const {
    auto* ui = view();
    const int page =
        ui && ui->cPage ? ui->cPage->selectedIndex() : (contextData ? contextData->uiSelected : 0);
    return page == 0 ? TurnTableType::Lucky : TurnTableType::Star;
}

// The wheel is looked up at the moment of the click, so the same two buttons serve both pages. The
// number is 1 or 10 from the bindings in InitWindow.
void TurnTableView::onDraw(std::int32_t num) {
    SCRIPT_HOOK(TurnTableView, onDraw, num);
    if (!contextData) return;
    if (pageWheel() == TurnTableType::Lucky)
        contextData->drawLucky(num);
    else
        contextData->drawStar(num);
}

void TurnTableView::onClickBuy(const TurnTableViewCxtData::LuckShopItemData& entry) {
    SCRIPT_HOOK(TurnTableView, onClickBuy, entry);
    if (contextData) contextData->TurnTableBuyShopReq(entry.id);
}

// Turns a finished draw into a spin. With an empty rewardList there is nothing to reveal, so
// updates without rewards leave the wheels alone.
void TurnTableView::onBatchUpdate() {
    SCRIPT_HOOK(TurnTableView, onBatchUpdate);
    if (!contextData || contextData->rewardList.empty()) return;
    const auto wheel = pageWheel();
    engine::runtime::Weak<TurnTableView> self(this);
    // The callback runs some time after the spin, so it holds the model weakly as well: a strong
    // reference would keep a model alive after its window has dropped it.
    std::weak_ptr<vell::ui::BaseWindowContextData> weak = contextData;
    auto done = [self, weak] {
        auto model = std::static_pointer_cast<Model>(weak.lock());
        // A window closed meanwhile shows nothing.
        if (!self || !self->isShown || !model || model->disposed()) return;
        model->onSpinEnd();
    };
    bool started = false;
    if (turnElment) {
        // Aiming comes first because it rebuilds the steps that PlayTurn checks and plays. In the
        // other order the wheel would run toward the previous target.
        turnElment->SetRewardId(wheel, contextData->targetOf(wheel));
        started = turnElment->PlayTurn(wheel, done);
    }
    // A spin that didn't start never calls its callback, so onSpinEnd is called directly and the
    // draw still gets its ending. The two paths exclude each other, so one update doesn't end the
    // draw twice.
    if (!started) {
        vell::core::DebugTool::LogError("turntable: the prize cell is not on the wheel; no spin");
        contextData->onSpinEnd();
    }
}

// Both wheels get the frame time; one that isn't spinning returns at once.
void TurnTableView::onUpdate() {
    UIWindowBase::onUpdate();
    if (turnElment) turnElment->OnUpdate(static_cast<float>(vell::core::engineTime().deltaTime()));
}

// Fills one shop row from its entry. The row is set up anew at each rendering, and parts missing
// from the layout are skipped.
void TurnTableView::renderShop(Bnd::turntable::UITurnShopItem* item,
                               const TurnTableViewCxtData::LuckShopItemData& entry) {
    if (!item) return;
    select(item->cIsVIP, entry.cIsVIP);
    select(item->cLimit, entry.cLimit);
    select(item->cType, static_cast<int>(entry.cType));
    auto* heroIcon = item->heroMc ? item->heroMc->mc_item : nullptr;
    if (auto* loader = loaderIn(heroIcon)) loadImge(*loader, entry.itemImg);
    // Cloth and Hero entries draw into the mc_item nested in their own holder, and other types
    // into itemMc directly. The ternaries also guard against a missing cloth holder, while
    // heroIcon was already guarded above.
    engine::ui::UiObject* icon = entry.cType == Model::ShopItemType::Cloth
                                     ? (item->clothMc ? item->clothMc->mc_item : nullptr)
                                 : entry.cType == Model::ShopItemType::Hero ? heroIcon
                                                                            : item->itemMc;
    if (auto* loader = loaderIn(icon)) loadImge(*loader, entry.itemImg);
    // The price sits one level down: the button's mc_item is a component whose children mc_item
    // and title take the currency image and the amount.
    if (auto* buy = item->btn_buy) {
        auto* box = buy->mc_item ? Bnd::as<engine::ui::Component>(buy->mc_item) : nullptr;
        if (auto* loader = loaderIn(box ? box->getChild("mc_item") : nullptr))
            loadImge(*loader, entry.costImg);
        if (auto* value = box ? box->getChild("title") : nullptr)
            if (auto* text = Bnd::as<engine::ui::TextField>(value))
                GameTool::setTextValue(*text, std::to_string(entry.needCost));
    }
    GameTool::setOptionalLabel(item->txt_itemName, entry.itemName);
    GameTool::setOptionalLabel(item->txt_limitNum, entry.buyNum);
    GameTool::setOptionalLabel(item->txt_vipNum, entry.vipLevel);
    if (auto* tip = Bnd::as<ItemLoader>(item->itemMc)) tip->setToolTipData(entry.itemId, ToolTipDir::UP);
    item->setData(entry);
    engine::runtime::Weak<TurnTableView> self(this);
    if (item->btn_buy) {
        item->btn_buy->setData(entry);
        // The entry is captured by value because the parameter refers to a copy that lives only as
        // long as the rendering call, while the click comes later.
        bindButton(*item->btn_buy, [self, entry] {
            if (self) self->onClickBuy(entry);
        });
    }
    // Copied out so that the hero handler below captures just the id instead of the whole entry.
    const auto itemId = entry.itemId;
    if (item->clothMc) {
        item->clothMc->setData(entry);
        bindButton(*item->clothMc, ViewType::ClothesItemDetail, {itemId, false});
    }
    if (item->heroMc) {
        item->heroMc->setData(entry);
        bindButton(*item->heroMc, [itemId] {
            if (auto* windows = vell::ui::UIMgr::getInstance())
                showLimitedRecruitHeroDetailView(*windows, itemId, 2);
        });
    }
}

// Expects a model: contextData is used unchecked here, and onDisplayUI tests it before calling.
void TurnTableView::feedMarquee() {
    auto* ui = view();
    auto* strip = ui ? Bnd::as<ScrollTextInfo>(ui->txt_notice) : nullptr;
    // Taken before the strip is checked, so the call on the model happens even when the layout has
    // no marquee.
    const auto lines = contextData->takeMarquee();
    if (!strip) return;
    for (std::size_t i = 0; i < lines.size(); ++i)
        strip->AddMessage(lines[i], 1, ScrollTextInfo::MoveDirection::toLeft, 2, static_cast<std::int32_t>(i),
                          0);
}

// Rewrites the window from the model's current state. It runs on the first showing and whenever
// the model calls its onDisplayUI callback, so anything set on these fields elsewhere is
// overwritten then.
void TurnTableView::onDisplayUI() {
    SCRIPT_HOOK(TurnTableView, onDisplayUI);
    auto* ui = view();
    if (!ui || !contextData) return;
    const auto& d = *contextData;
    select(ui->cItem, d.itemDisplay);
    select(ui->cStarDisplay, static_cast<int>(d.starTurnDisplay));
    // The visible dot is the child named mc, so the holder itself stays as it is.
    auto red = [](engine::ui::UiObject* holder, bool show) {
        auto* box = holder ? Bnd::as<engine::ui::Component>(holder) : nullptr;
        if (auto* mc = box ? box->getChild("mc") : nullptr) mc->setVisible(show);
    };
    red(ui->mcRed1, d.luckRedPoint);
    red(ui->mcRed2, d.starRedPoint);
    GameTool::setOptionalLabel(ui->txt_title, d.title);
    for (auto* t : {ui->txt_luckcy1, ui->txt_luckcy2}) GameTool::setOptionalLabel(t, d.txt_luckcy);
    for (auto* t : {ui->txt_star1, ui->txt_star2}) GameTool::setOptionalLabel(t, d.txt_star);
    for (auto* t : {ui->txt_store1, ui->txt_store2}) GameTool::setOptionalLabel(t, d.txt_store);
    GameTool::setOptionalLabel(ui->txt_numL, d.txt_numL);
    GameTool::setOptionalLabel(ui->txt_numR, d.txt_numR);
    GameTool::setOptionalLabel(ui->value_numL, d.value_numL);
    GameTool::setOptionalLabel(ui->value_numR, d.value_numR);
    GameTool::setOptionalLabel(ui->txt_luckNum, d.txt_luckNum);
    GameTool::setOptionalLabel(ui->txt_luckdec, d.txt_luckdec);
    GameTool::setOptionalLabel(ui->txt_time, d.txt_time);
    GameTool::setOptionalLabel(ui->txt_tips, d.txt_tips);
    // The timer comes from the model and can outlast the text field, so the label callback looks
    // the field up through a weak reference at each tick.
    auto bindTimer = [](const vell::core::TimeCounter::Ptr& timer, engine::ui::TextField* field) {
        if (!timer || !field) return;
        engine::runtime::Weak<engine::ui::TextField> label(field);
        timer->addLabel([label](const std::string& text) {
            if (auto* t = label.get()) t->setText(text);
        });
    };
    bindTimer(d.leftTimerBylucky, ui->value_time);
    // Exactly one of these two fields is meant to show: with useNum 0 the txt_diamonNum1 field is
    // visible, and from 1 on txt_first replaces it.
    if (ui->txt_first) ui->txt_first->setVisible(d.useNum >= 1);
    if (ui->txt_diamonNum1) ui->txt_diamonNum1->setVisible(d.useNum < 1);
    for (auto [field, text] :
         {std::pair{ui->txt_diamonNum1, &d.txt_diamonNum1}, std::pair{ui->txt_diamonNum2, &d.txt_diamonNum2}})
        if (field) {
            EmojiMgr::addSysText(*field);
            GameTool::setTextLabel(*field, *text);
        }
    GameTool::setOptionalLabel(ui->txt_first, d.txt_first);
    GameTool::setOptionalLabel(ui->txt_dayFree, d.txt_dayFree);
    GameTool::setOptionalLabel(ui->txt_freedec, d.txt_freedec);
    GameTool::setOptionalLabel(ui->txt_Startime, d.txt_Startime);
    bindTimer(d.leftTimeByStar, ui->value_Startime);
    if (auto* loader = loaderIn(ui->btn_cost1)) loadImge(*loader, d.costImg1);
    if (auto* loader = loaderIn(ui->btn_cost2)) loadImge(*loader, d.costImg2);
    GameTool::setOptionalLabel(ui->txt_itemNum1, d.txt_itemNum1);
    GameTool::setOptionalLabel(ui->txt_itemNum2, d.txt_itemNum2);
    if (ui->list_shopItems) {
        engine::runtime::Weak<TurnTableView> self(this);
        GameTool::setList<Model::LuckShopItemData, Bnd::turntable::UITurnShopItem>(
            *ui->list_shopItems,
            std::make_shared<const std::vector<Model::LuckShopItemData>>(d.luckShopItems),
            [self](int32_t, Bnd::turntable::UITurnShopItem* item, Model::LuckShopItemData entry) {
                if (self) self->renderShop(item, entry);
            });
    }
    feedMarquee();
}

void TurnTableView::DestroyWindow() {
    SCRIPT_HOOK(TurnTableView, DestroyWindow);
    // Comes first so that a pending completion call is cancelled before the view and the model go
    // away.
    if (turnElment) turnElment->dispose();
    turnElment.reset();
    // The shop rows are emptied while the view is still there, before the base class destroys the
    // window.
    if (auto* ui = view(); ui && ui->list_shopItems) ui->list_shopItems->setNumItems(0);
    UIWindowBase::DestroyWindow();
    // The model is disposed before the reference is dropped: another holder could keep the object
    // alive, and the spin callback tests disposed() for that case.
    if (contextData) contextData->dispose();
    contextData.reset();
    luckItems.clear();
    starItems.clear();
}
