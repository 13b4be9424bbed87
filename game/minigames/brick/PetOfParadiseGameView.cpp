/*
 * Shows the brick board and drives it step by step from two statuses in the context data.
 * `onBatchUpdate` reads them, starts the drawing for that step and uses `later` to set the next
 * status: Create, Moving, CheckMove, then CheckClear until nothing is left to clear. Model bricks
 * hold weak references to pooled items, and `brickOf` finds the way back from an item. A touch
 * only moves the item; on release the model is asked for the move through `BrickMoveToReq`. Prop
 * use and game over take precedence over the round, and `DestroyWindow` stops the waits before it
 * takes anything apart.
 */
#include "game/minigames/brick/PetOfParadiseGameView.h"

#include <algorithm>

#include "content/tables/ListText.h"
#include "core/AudioMgr.h"
#include "core/DebugTool.h"
#include "core/GameConfig.h"
#include "core/Language.h"
#include "core/kpUtility.h"
#include "engine/script/MethodHooks.h"
#include "engine/ui/Controller.h"
#include "engine/ui/Loader.h"
#include "engine/ui/Root.h"
#include "engine/ui/Transition.h"
#include "engine/ui/Tween.h"
#include "engine/ui/Ui.h"
#include "engine/ui/Widgets.h"
#include "game/items/ItemAddEffect.h"
#include "game/minigames/MiniGameConfig.h"
#include "game/minigames/MinigamesLaunchers.h"
#include "game/minigames/brick/BrickEffects.h"
#include "model/FigureLoaders.h"
#include "model/RedPointUI.h"
#include "ui/bindings/Lookup.h"
#include "ui/bindings/game/gameBindings.h"
#include "ui/framework/BigImageBgLoader.h"
#include "ui/framework/EffectMgr.h"
#include "ui/framework/GameTool.h"
#include "ui/framework/UIMgr.h"

using Bnd::activitygame::UISquareStylessItem;
using vell::ui::GameTool;
using Square = TurSquareGameViewCxtData::Square;

namespace {

constexpr const char* kAwardSound = "spec_award_min";
// Must stay longer than `kSlideSeconds`: the 0.2 s slide has then ended when the next step starts
// at 0.3 s.
constexpr double kStepWait = 0.3;
constexpr double kSlideSeconds = 0.2;

void setPage(engine::ui::Controller* controller, int page) {
    if (controller) controller->setSelectedIndex(page);
}

}  // namespace

void PetOfParadiseGameView::SetWindowId() {
    SCRIPT_HOOK(PetOfParadiseGameView, SetWindowId);
    setID(vell::ui::ViewType::PetOfParadiseGame);
}

void PetOfParadiseGameView::InitWindowData() {
    SCRIPT_HOOK(PetOfParadiseGameView, InitWindowData);
    resURL = "bnd/activitygame";
    packageName = "activitygame";
    componentName = "PetOfParadiseGameView";
    windowData.windowGroup = vell::ui::UIWindowGroup::Mid1;
    windowData.windowType = vell::ui::UIWindowType::Normal;
    windowData.showMode = vell::ui::UIWindowShowMode::HideOtherWindow;
    windowData.navigationMode = vell::ui::UIWindowNavigationMode::NormalNavigation;
}

// Data of another type, or none, leaves the current model in place, so a repeated show without
// data keeps the running game. With no model at all the method stops before the base class shows
// anything.
void PetOfParadiseGameView::ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> data) {
    SCRIPT_HOOK(PetOfParadiseGameView, ShowWindow, data);
    _ui = getUI<Bnd::activitygame::UIPetOfParadiseGameView>();
    if (auto model = std::dynamic_pointer_cast<TurSquareGameViewCxtData>(data)) {
        // The comparison keeps a model that is shown again from being disposed while it is still
        // in use.
        if (contextData && contextData != model) contextData->dispose();
        contextData = std::move(model);
    }
    if (!contextData) return;
    auto* ui = _ui.get();
    if (ui && ui->mc_bg)
        if (auto* bg = Bnd::as<vell::ui::BigImageBgLoader>(ui->mc_bg)) bg->loadImg(contextData->bgImage);
    if (auto* pet = petLoader()) pet->setData(contextData->petImage);
    UIWindowBase::ShowWindow(contextData);
}

void PetOfParadiseGameView::InitWindow() {
    SCRIPT_HOOK(PetOfParadiseGameView, InitWindow);
    auto* ui = _ui.get();
    if (ui) {
        // The button callbacks hold the view weakly and test it, as a click handler may outlast
        // the view.
        engine::runtime::Weak<PetOfParadiseGameView> self(this);
        if (ui->btn_back)
            bindButton(*ui->btn_back, [self] {
                if (self) self->back();
            });
        if (ui->btn_help) bindButton(*ui->btn_help, vell::ui::ViewType::Help, {std::int32_t{2601}});
        if (ui->btn_flash)
            bindButton(*ui->btn_flash, [self] {
                if (self) self->showStrength();
            });
        if (ui->btn_reward) bindButton(*ui->btn_reward, vell::ui::ViewType::PetParadiseActiveReward);
        for (auto id : {6070, 6069, 6071})
            if (auto* button = propButton(id))
                bindButton(*button, [self, id] {
                    if (self) self->onPropItemClickEvent(id);
                });
        if (ui->mc_bar) ui->mc_bar->setVisible(false);
    }
    UIWindowBase::InitWindow();
}

// The one place that maps prop ids to buttons; note that 6070 comes before 6069.
// `PlayUsePropEffect` names `btn_tool2` and `btn_tool3` directly as starting points of its
// effects, so a swapped mapping has to be followed there. Unknown ids give null, which callers
// test.
Bnd::activitygame::UIbtn_tool* PetOfParadiseGameView::propButton(std::int32_t itemId) const {
    SCRIPT_HOOK(PetOfParadiseGameView, propButton, itemId);
    auto* ui = _ui.get();
    if (!ui) return nullptr;
    switch (itemId) {
        case 6070:
            return ui->btn_tool1;
        case 6069:
            return ui->btn_tool2;
        case 6071:
            return ui->btn_tool3;
        default:
            return nullptr;
    }
}

// Passes on copies of just the strength item and item 1, in the model's order, together with the
// current power. It is used by the flash button and by a touch made without power.
void PetOfParadiseGameView::showStrength() {
    SCRIPT_HOOK(PetOfParadiseGameView, showStrength);
    auto* windows = vell::ui::UIMgr::getInstance();
    if (!contextData || !windows) return;
    std::vector<GamePropCxtData> list;
    for (const auto& prop : contextData->propItemList)
        if (prop.itemId == TurSquareGameViewCxtData::kStrengthItem || prop.itemId == 1) list.push_back(prop);
    showPetParadiseGetStrengthView(*windows, list, contextData->power);
}

void PetOfParadiseGameView::onDisplayUI() {
    SCRIPT_HOOK(PetOfParadiseGameView, onDisplayUI);
    UIWindowBase::onDisplayUI();
    auto* ui = _ui.get();
    if (!ui || !contextData) return;
    auto& d = *contextData;
    if (ui->txt_score) {
        // A non-zero score is written here only while `isFistInitScore` is set; afterwards
        // `playClearItem` writes it along with the clear. If 120 was shown first and the server
        // score is 150 at the next refresh, the label keeps 120 until that clear plays. A score of
        // 0 is written on every refresh.
        if (isFistInitScore && d.serverScore > 0) {
            GameTool::setTextValue(*ui->txt_score, std::to_string(d.serverScore));
            isFistInitScore = false;
        } else if (d.serverScore == 0) {
            GameTool::setTextValue(*ui->txt_score, "0");
        }
    }
    GameTool::setOptionalLabel(ui->txt_historyCore, std::to_string(d.historyScore));
    GameTool::setOptionalLabel(ui->txt_rank, std::to_string(d.rank));
    engine::runtime::Weak<PetOfParadiseGameView> self(this);
    if (d.leftTimer) {
        engine::runtime::Weak<engine::ui::TextField> label(ui->txt_cd);
        d.leftTimer->addLabel(
            [label](const std::string& text) {
                if (label) label->setText(text);
            },
            [self](const std::any&) {
                if (!self || !self->contextData) return;
                // The model is marked as over before the message appears, and the window is left
                // only when the box calls back.
                self->contextData->setGameOver();
                if (auto* windows = vell::ui::UIMgr::getInstance())
                    windows->showMessageBox(
                        vell::core::Language::getServerErrorText("10002"),
                        [self] {
                            if (self) self->back();
                        },
                        true);
            });
    }
    if (auto* flash = ui->btn_flash) {
        // The countdown appears only when power is 0 and a timer exists. In the other cases the
        // label reads power over maximum, such as "3/5" for 3 of 5.
        if (!d.powerTimer || d.power != 0) {
            setPage(flash->cType, 0);
            GameTool::setOptionalValue(flash->txt_add, std::to_string(d.addPowerCell));
            GameTool::setOptionalValue(
                flash->txt_value,
                std::to_string(d.power) + "/" + std::to_string(MiniGameConfig::BrickGame_Strength_Max()));
        } else {
            setPage(flash->cType, 1);
            engine::runtime::Weak<engine::ui::TextField> label(flash->txt_value);
            // The countdown fills the field's value, so its template still shows the strength later.
            d.powerTimer->addLabel([label](const std::string& text) {
                if (label) GameTool::setTextValue(*label, text);
            });
        }
    }
    for (auto id : {6070, 6069, 6071}) {
        auto* button = propButton(id);
        if (!button) continue;
        // A new empty card for each id means a prop missing from the list shows empty values
        // instead of those of the prop before it.
        GamePropCxtData card;
        auto it = std::find_if(d.propItemList.begin(), d.propItemList.end(),
                               [id](const GamePropCxtData& p) { return p.itemId == id; });
        if (it != d.propItemList.end()) card = *it;
        GameTool::setOptionalLabel(button->txt_num, card.itemNums);
        GameTool::setOptionalValue(button->txt_title, card.leftUseNum);
        if (button->img_loader) loadImge(*button->img_loader, card.icon);
        button->setData(card);
    }
    if (auto* tab = ui->btn_reward ? Bnd::as<Bnd::game::UIHeroTabButton>(ui->btn_reward) : nullptr)
        if (auto* dot = RedPointUI::of(tab->redPointMc1)) dot->setName(d.redPoint);
    // Has to follow the loop above, which has just put the prop's own icon into this same loader;
    // the colour image then replaces it.
    if (ui->btn_tool3 && ui->btn_tool3->img_loader) loadImge(*ui->btn_tool3->img_loader, d.colorImage);
}

// Runs the callback only while both the view and its model exist. That is why the callbacks given
// to it use `self->contextData` without testing it; the same code called directly would need the
// tests.
void PetOfParadiseGameView::later(double seconds, std::function<void()> callback) {
    SCRIPT_HOOK(PetOfParadiseGameView, later, seconds, callback);
    engine::runtime::Weak<PetOfParadiseGameView> self(this);
    waits_.push_back(startRoutine(vell::core::kpUtility::DelayCallBack(seconds, [self, callback] {
        if (self && self->contextData && callback) callback();
    })));
}

void PetOfParadiseGameView::onBatchUpdate() {
    SCRIPT_HOOK(PetOfParadiseGameView, onBatchUpdate);
    UIWindowBase::onBatchUpdate();
    if (!contextData) return;
    auto& d = *contextData;
    engine::runtime::Weak<PetOfParadiseGameView> self(this);
    // These game statuses take over the whole update and return, so the round status below is not
    // looked at until the game status changes again.
    switch (d.gameStatus) {
        case GameStatus::UseProping:
            PlayUsePropEffect();
            return;
        case GameStatus::GameOver:
            PlayGameOverEffect();
            return;
        case GameStatus::GameWaiteFor:
            d.onGameSureGameContinue([self] {
                if (self) self->playAgain();
            });
            return;
        case GameStatus::Moving:
            // Items go back to the model's `curPos`, which drops any offset left by a drag.
            resetSquareItems();
            return;
        default:
            break;
    }
    switch (d.roundStatus) {
        case RoundStatus::Create:
            createSquareItems();
            createPrevSquareItems();
            // The round moves on by itself only in Playing; in another status the new bricks stand
            // where they were created.
            if (d.gameStatus == GameStatus::Playing) d.setGameStatus(RoundStatus::Moving);
            break;
        case RoundStatus::Moving:
            moveSquareItems();
            later(kStepWait, [self] { self->contextData->setGameStatus(RoundStatus::CheckMove); });
            break;
        case RoundStatus::CheckMove:
            // Slides again in case the model has set new targets since the Moving step; bricks
            // already at their target are skipped.
            moveSquareItems();
            later(kStepWait, [self] { self->contextData->setGameStatus(RoundStatus::CheckClear); });
            break;
        case RoundStatus::CheckClear:
            // A clear is followed by `checkMove`, a slide and another CheckClear, so bricks that
            // fall into a full line are cleared in turn. Only when the list is empty and
            // `checkHasUpNewLine` returns false does the next round start.
            if (!d.curenetClearList.empty()) {
                playClearItem(
                    [self] {
                        if (!self || !self->contextData) return;
                        self->contextData->checkMove();
                        self->moveSquareItems();
                        self->later(kStepWait,
                                    [self] { self->contextData->setGameStatus(RoundStatus::CheckClear); });
                    },
                    Look::Normal);
            } else if (!d.checkHasUpNewLine()) {
                d.nextRound();
            }
            break;
        default:
            break;
    }
}

// Returns an item that is placed, opaque and visible, reused if possible. It does not link the
// item to the brick or enter it in `squareList`: `createSquareItems` does that for real bricks,
// while the half-transparent drag copy must stay unlinked.
PetOfParadiseGameView::Item* PetOfParadiseGameView::takeItem(
    const TurSquareGameViewCxtData::SquareCxtData& brick) {
    SCRIPT_HOOK(PetOfParadiseGameView, takeItem, brick);
    auto* ui = _ui.get();
    auto* factory = engine::ui::Ui::current();
    if (!ui || !ui->mc_container || !factory) return nullptr;
    Item* item = nullptr;
    // References to destroyed items are popped and passed over until a living one is found or the
    // pool is empty.
    while (!item && !pool.empty()) {
        item = pool.back().get();
        pool.pop_back();
    }
    if (!item) {
        auto object = factory->factory().createFromUrl(Item::URL);
        item = object ? object->as<Item>() : nullptr;
        if (!item) {
            vell::core::DebugTool::LogError("PetOfParadiseGameView: no brick item " + std::string(Item::URL));
            return nullptr;
        }
        ui->mc_container->addChild(std::move(object));
    }
    // Pages count from 0 and sizes from 1, so a three-cell brick uses page 2 and is 3 * 77 = 231
    // wide. `CandyClearEffect` reads this page back to learn how many bursts to draw.
    setPage(item->cType, brick.size() - 1);
    setPage(item->cColor, brick.style2.empty() ? 0 : brick.style2.front().color);
    item->setSize(static_cast<float>(brick.size() * brick::kCell), static_cast<float>(brick::kCell));
    if (item->list_item) {
        // The list gets its own copy of the cells, so drawing them does not depend on the brick
        // staying alive or unchanged.
        auto cells = std::make_shared<const std::vector<brick::SquareItemCxtData>>(brick.style2);
        GameTool::setList<brick::SquareItemCxtData, UISquareStylessItem>(
            *item->list_item, cells,
            [this](int32_t, UISquareStylessItem* cell, brick::SquareItemCxtData data) {
                if (!cell) return;
                const bool reward = !data.itemIcon.empty();
                // Page 5 is the reward look and replaces the colour page, so a cell colour must
                // not use that number.
                setPage(cell->cType, reward ? 5 : data.color);
                if (reward && cell->mc_item)
                    if (auto* loader = Bnd::child<engine::ui::Loader>(cell->mc_item, "loader_img"))
                        loadImge(*loader, data.itemIcon);
            });
    }
    // Starts at `curPos` rather than `targetPos`; the following `moveSquareItems` then has a
    // distance to slide.
    item->setPosition(brick.curPos.x, brick.curPos.y);
    item->setAlpha(1);
    item->setVisible(true);
    return item;
}

// Strips the item of its brick's behaviour and makes it free for `takeItem`. It stays a hidden
// child of the container, so reuse needs no new `addChild`. Call it once per item: a second call
// would put the item in the pool twice, and two bricks could then share it.
void PetOfParadiseGameView::giveBack(Item* item) {
    SCRIPT_HOOK(PetOfParadiseGameView, giveBack, item);
    if (!item) return;
    item->setVisible(false);
    item->setDraggable(false);
    // These handlers belong to the former brick's time on the board; left in place, they would
    // still fire for the next user of the item, even for a drag copy.
    item->onTouchBegin().clear();
    item->onTouchEnd().clear();
    item->on(engine::ui::events::kDragMove).clear();
    item->setData({});
    std::erase_if(squareList, [item](const auto& weak) { return !weak || weak.get() == item; });
    pool.emplace_back(item);
}

void PetOfParadiseGameView::emptyPool() {
    SCRIPT_HOOK(PetOfParadiseGameView, emptyPool);
    for (auto& weak : squareList) giveBack(weak.get());
    squareList.clear();
    for (auto& weak : pool)
        if (auto* item = weak.get(); item && item->parent()) item->parent()->removeChild(*item);
    pool.clear();
    // `createSquareItems` skips bricks that still have an item, so these links must be cut before
    // the board can be built again.
    if (contextData)
        for (auto& square : contextData->squareList) square->squareItem.reset();
}

// Compares addresses and gives null for an item no brick refers to. That covers the drag copy and
// items still playing their removal, so a touch on them does nothing.
TurSquareGameViewCxtData::Square PetOfParadiseGameView::brickOf(const Item& item) const {
    SCRIPT_HOOK(PetOfParadiseGameView, brickOf, item);
    if (!contextData) return nullptr;
    for (const auto& square : contextData->squareList)
        if (square->squareItem.get() == &item) return square;
    return nullptr;
}

void PetOfParadiseGameView::createSquareItems() {
    SCRIPT_HOOK(PetOfParadiseGameView, createSquareItems);
    if (!contextData) return;
    engine::runtime::Weak<PetOfParadiseGameView> self(this);
    for (auto& square : contextData->squareList) {
        // Makes the method repeatable: only bricks without a living item get one, and those on
        // screen keep theirs along with their handlers.
        if (square->squareItem) continue;
        auto* item = takeItem(*square);
        if (!item) continue;
        // The brick's link serves movement and lookup, while `squareList` serves the clean-up; a
        // shown brick needs both.
        square->squareItem = engine::runtime::Weak<engine::ui::UiObject>(item);
        squareList.emplace_back(item);
        item->setDraggable(true);
        engine::runtime::Weak<Item> weak(item);
        item->onTouchBegin().set([self, weak](engine::ui::EventContext&) {
            if (self && weak) self->onItemTouchBeginEvent(*weak);
        });
        item->on(engine::ui::events::kDragStart).set([self, weak](engine::ui::EventContext& e) {
            // Only the brick the touch picked up moves.
            if (!self || !weak || self->curretnDaragItem.get() != weak.get()) e.preventDefault();
        });
        item->on(engine::ui::events::kDragMove).set([self, weak](engine::ui::EventContext&) {
            if (self && weak) self->onItemDragMove(*weak);
        });
    }
}

// Hides all the preview markers, returns them to `poolPrev` and places one for each brick of
// `prevSquareData`. The markers are reused in the same way as the bricks, but from a pool of their
// own because their item type differs.
void PetOfParadiseGameView::createPrevSquareItems() {
    SCRIPT_HOOK(PetOfParadiseGameView, createPrevSquareItems);
    auto* ui = _ui.get();
    auto* factory = engine::ui::Ui::current();
    if (!ui || !contextData || !factory) return;
    for (auto& weak : prevSquareList)
        if (auto* item = weak.get()) {
            item->setVisible(false);
            poolPrev.push_back(weak);
        }
    prevSquareList.clear();
    for (const auto& square : contextData->prevSquareData) {
        PrevItem* item = nullptr;
        while (!item && !poolPrev.empty()) {
            item = poolPrev.back().get();
            poolPrev.pop_back();
        }
        if (!item) {
            auto object = factory->factory().createFromUrl(PrevItem::URL);
            item = object ? object->as<PrevItem>() : nullptr;
            if (!item) continue;
            ui->addChild(std::move(object));
        }
        setPage(item->cType, square->size() - 1);
        // The markers are children of the window, not of the container, so the container's offset
        // has to be added; they stand 4 pixels below its lower edge.
        const float y = ui->mc_container ? ui->mc_container->y() + ui->mc_container->height() + 4 : 0;
        item->setPosition(square->curPos.x + 67, y);
        item->setVisible(true);
        prevSquareList.emplace_back(item);
    }
}

// Slides each item whose target differs from its current position and leaves the others alone, so
// it may be called at every step.
void PetOfParadiseGameView::moveSquareItems() {
    SCRIPT_HOOK(PetOfParadiseGameView, moveSquareItems);
    auto* ui = engine::ui::Ui::current();
    if (!contextData || !ui) return;
    for (auto& square : contextData->squareList) {
        auto* item = square->squareItem.get();
        if (!item || (square->targetPos.x == square->curPos.x && square->targetPos.y == square->curPos.y))
            continue;
        auto& tween = ui->tweens()
                          .move(*item, square->targetPos, kSlideSeconds)
                          .setEase(engine::ui::Ease::BounceOut)
                          .setLifetime(*this);
        square->twwen = ui->tweens().handle(tween);
        // Set at once, not when the tween ends. A second call during the slide then finds nothing
        // to do, and the exact comparison above works because the value is copied. It also means
        // `curPos` is where the brick is going, not where it is drawn.
        square->curPos = square->targetPos;
    }
}

void PetOfParadiseGameView::resetSquareItems() {
    SCRIPT_HOOK(PetOfParadiseGameView, resetSquareItems);
    if (!contextData) return;
    for (auto& square : contextData->squareList)
        if (auto* item = square->squareItem.get()) item->setPosition(square->curPos.x, square->curPos.y);
}

// Rebuilds the shown items from the model at their `curPos`. With no items on the board there is
// nothing to rebuild, and bricks are left to the Create step.
void PetOfParadiseGameView::ResetWindow() {
    SCRIPT_HOOK(PetOfParadiseGameView, ResetWindow);
    if (squareList.empty()) return;
    emptyPool();
    createSquareItems();
}

void PetOfParadiseGameView::playAgain() {
    SCRIPT_HOOK(PetOfParadiseGameView, playAgain);
    auto* ui = _ui.get();
    if (ui && ui->txt_score) GameTool::setTextValue(*ui->txt_score, "0");
    // Only the items go; the new game's bricks get theirs in its Create step.
    emptyPool();
}

void PetOfParadiseGameView::onItemTouchBeginEvent(Item& item) {
    SCRIPT_HOOK(PetOfParadiseGameView, onItemTouchBeginEvent, item);
    auto* ui = _ui.get();
    auto square = brickOf(item);
    if (!ui || !contextData || !square) return;
    auto& d = *contextData;
    engine::runtime::Weak<PetOfParadiseGameView> self(this);
    // The checks run in order: a game waiting to continue asks for that first, missing power opens
    // the strength window, and any status other than Control ignores the touch.
    if (d.gameStatus == GameStatus::GameWaiteFor) {
        d.onGameSureGameContinue([self] {
            if (self) self->playAgain();
        });
        return;
    }
    if (d.power <= 0) {
        showStrength();
        return;
    }
    if (d.gameStatus != GameStatus::Control) return;
    setPage(ui->cMoveSize, square->size() - 1);
    const auto [left, right] = d.getMoveRange(*square);
    engine::runtime::Weak<Item> weak(&item);
    // Set before the test of `canMove`, because the bar is shown for a stuck brick as well and has
    // to be hidden again on release.
    item.onTouchEnd().set([self, weak](engine::ui::EventContext&) {
        if (self && weak) self->onItemTouchEndEvent(*weak);
    });
    if (ui->mc_bar) {
        // A brick at column 2 puts the bar at 2 * 77 + 67 = 221, the same offset the preview
        // markers use.
        ui->mc_bar->setX(static_cast<float>(square->posIdx * brick::kCell + 67));
        ui->mc_bar->setVisible(true);
    }
    if (!square->canMove || !ui->mc_container) return;
    // The copy stays at the brick's starting place while the real item is dragged. It is taken
    // from the same pool, and `takeItem` resets its opacity when it is used again.
    alphaItem = engine::runtime::Weak<Item>(takeItem(*square));
    if (alphaItem) alphaItem->setAlpha(0.5f);
    // The copy lies under every other item.
    if (alphaItem && alphaItem->parent() == ui->mc_container) ui->mc_container->setChildIndex(*alphaItem, 0);
    lastPos = item.position();
    // `left` and `right` are in the container's coordinates, but the drag bounds are given in root
    // coordinates. The rectangle is only as high as the item, which leaves it room to move
    // sideways alone.
    const auto a = ui->mc_container->localToRoot({left, item.y()});
    const auto b = ui->mc_container->localToRoot({right, item.y()});
    item.setDragBounds(engine::ui::Rect{a.x, a.y, b.x - a.x, item.height()});
    // Allows the drag: the drag-start handler refuses any item but this one. A brick that cannot
    // move returns earlier and so stays where it is.
    curretnDaragItem = weak;
}

void PetOfParadiseGameView::onItemDragMove(Item& item) {
    SCRIPT_HOOK(PetOfParadiseGameView, onItemDragMove, item);
    auto* ui = _ui.get();
    if (!ui || curretnDaragItem.get() != &item) return;
    // Adds just the distance since the last event: an item going from 154 to 160 moves the bar by
    // 6, whatever its own offset.
    if (ui->mc_bar) ui->mc_bar->setX(ui->mc_bar->x() + item.x() - lastPos.x);
    lastPos = item.position();
}

void PetOfParadiseGameView::onItemTouchEndEvent(Item& item) {
    SCRIPT_HOOK(PetOfParadiseGameView, onItemTouchEndEvent, item);
    auto* ui = _ui.get();
    item.onTouchEnd().clear();
    auto square = brickOf(item);
    if (square && square->canMove && contextData) {
        // Released at 240 with its target at 154, the brick is 86 pixels or about 1.1 cells away,
        // which gives 1 and asks for the next column. At 30 pixels the result is 0, and the item
        // snaps back without a request.
        const std::int32_t cells = brick::dropCells(item.x() - square->targetPos.x);
        // Cleared before the request, so one drag cannot send the move twice.
        square->canMove = false;
        if (cells != 0)
            contextData->BrickMoveToReq(square->id, square->posIdx + cells);
        else
            item.setX(square->targetPos.x);
    }
    if (ui && ui->mc_bar) ui->mc_bar->setVisible(false);
    // Bounds and drag mark fit this one drag and are removed even if the brick has vanished
    // meanwhile.
    item.setDragBounds(std::nullopt);
    curretnDaragItem = {};
    // The copy has no handlers and is not in `squareList`, so hiding it and putting it in the pool
    // is enough.
    if (auto* copy = alphaItem.get()) {
        copy->setVisible(false);
        pool.emplace_back(copy);
    }
    alphaItem = {};
}

void PetOfParadiseGameView::onPropItemClickEvent(std::int32_t itemId) {
    SCRIPT_HOOK(PetOfParadiseGameView, onPropItemClickEvent, itemId);
    auto* windows = vell::ui::UIMgr::getInstance();
    if (!contextData || !windows) return;
    // Props are accepted only while the player has control or the game waits to be continued;
    // clicks during slides, clears and other effects are dropped.
    if (contextData->gameStatus != GameStatus::GameWaiteFor && contextData->gameStatus != GameStatus::Control)
        return;
    if (windows->hasEngoughItem(itemId, "1", true, {})) contextData->UseBrickPropItemReq(itemId);
}

// Plays the removal of the bricks in `curenetClearList`, shows score, combo and rewards, and after
// `wait` clears the step's data and calls `callback`. The callback decides how play goes on, which
// differs between a normal clear and a prop.
void PetOfParadiseGameView::playClearItem(std::function<void()> callback, Look look) {
    SCRIPT_HOOK(PetOfParadiseGameView, playClearItem, callback, look);
    auto* ui = _ui.get();
    if (!ui || !contextData) return;
    auto& d = *contextData;
    auto* effects = vell::ui::EffectMgr::getInstance();
    std::vector<brick::RewardItemData> rewardList;
    // Both waits outlast the burst of their look, 0.8 s for flashing and 0.5 s otherwise, so play
    // continues after the burst is over.
    const double wait = look == Look::Flashing ? 1.0 : 0.8;
    engine::runtime::Weak<PetOfParadiseGameView> self(this);
    for (auto& square : d.curenetClearList) {
        auto* item = dynamic_cast<Item*>(square->squareItem.get());
        if (!item) continue;
        if (square->rewardData.itemId != 0) rewardList.push_back(square->rewardData);
        // Must come while the item is still visible and in place, because the effect takes its
        // position and size from it.
        if (effects) showCandyClearEffect(*effects, *item, static_cast<std::int32_t>(look));
        // Cuts the link before the animation runs: the item now belongs to the `vanish` step, and
        // `brickOf` no longer finds it.
        square->squareItem.reset();
        engine::runtime::Weak<Item> weak(item);
        auto vanish = [self, weak] {
            if (!weak) return;
            auto done = [self, weak] {
                if (self && weak) self->giveBack(weak.get());
            };
            // The item returns to the pool when its animation ends, or at once if the layout has
            // none.
            if (weak->removeAni)
                weak->removeAni->play(done);
            else
                done();
        };
        if (look == Look::Flashing)
            later(0.2, vanish);
        else
            vanish();
    }
    const float x = ui->width() / 2;
    const float y = ui->mc_container ? ui->mc_container->y() + ui->mc_container->height() / 2 : 0;
    if (d.addScore > 0 && effects)
        effects->playAddScore("+" + std::to_string(d.addScore), vell::core::Language::getText("brick_txt_fs"),
                              {x, y});
    // The combo text follows half a second after the score and 100 pixels lower, from a combo of 2
    // upwards. It reads the model when it fires, so the delay has to stay shorter than `wait`,
    // after which `ClearData` runs.
    later(0.5, [self, x, y] {
        auto& model = *self->contextData;
        if (model.comboxNum >= 2)
            if (auto* fx = vell::ui::EffectMgr::getInstance())
                fx->playAddScore("X" + std::to_string(model.comboxNum),
                                 vell::core::Language::getText("brick_txt_lx"), {x, y + 100});
    });
    if (ui->txt_score) GameTool::setTextValue(*ui->txt_score, std::to_string(d.serverScore), true);
    later(wait, [self, rewardList, callback] {
        auto* view = self->_ui.get();
        if (!rewardList.empty() && view && view->mc_container) {
            std::int64_t total = 0;
            for (const auto& reward : rewardList)
                total += vell::content::parseInt32(reward.itemNums).value_or(0);
            const auto centre = view->mc_container->localToRoot(
                {view->mc_container->width() / 2, view->mc_container->height() / 2});
            // The badge puts the "+" before the amount itself.
            ItemAddEffect::showItemAddEffect(std::to_string(total), rewardList.front().itemId, centre);
        }
        // The step's data goes before the callback, which looks for the next moves. The reward
        // list was captured by value and does not depend on it.
        self->contextData->ClearData();
        if (callback) callback();
        vell::core::AudioMgr::playSound(kAwardSound);
    });
}

void PetOfParadiseGameView::afterProp() {
    SCRIPT_HOOK(PetOfParadiseGameView, afterProp);
    if (!contextData) return;
    // Leaving UseProping comes first; while it is set, `onBatchUpdate` returns early and the
    // CheckClear set below would never be handled.
    contextData->gameStatus = GameStatus::Playing;
    contextData->checkMove();
    moveSquareItems();
    engine::runtime::Weak<PetOfParadiseGameView> self(this);
    later(kStepWait, [self] { self->contextData->setGameStatus(RoundStatus::CheckClear); });
}

void PetOfParadiseGameView::PlayUsePropEffect() {
    SCRIPT_HOOK(PetOfParadiseGameView, PlayUsePropEffect);
    auto* ui = _ui.get();
    if (!ui || !contextData) return;
    auto* effects = vell::ui::EffectMgr::getInstance();
    engine::runtime::Weak<PetOfParadiseGameView> self(this);
    // Passed to `later`, which has already tested the view when this runs. The flashing look
    // matches the props that send something flying to the bricks.
    auto removal = [self] {
        self->playClearItem(
            [self] {
                if (self) self->afterProp();
            },
            Look::Flashing);
    };
    switch (contextData->propType) {
        case TurSquareGameViewCxtData::GamePropType::Flashing:
            if (effects && contextData->targetSquare && ui->btn_tool2)
                showBigFlashEffect(*effects, contextData->targetSquare, *ui->btn_tool2);
            // The flash reaches its brick after 1.5 + 0.5 = 2 s, so the bricks burst on impact.
            later(2, removal);
            break;
        case TurSquareGameViewCxtData::GamePropType::ClearColor:
            for (auto& square : contextData->curenetClearList)
                if (auto* item = dynamic_cast<Item*>(square->squareItem.get());
                    item && effects && ui->btn_tool3)
                    showClearColorEffect(*effects, *item, *ui->btn_tool3);
            // Matches the 1.5 s flight of the colour tokens; all of them start together, so one
            // wait serves every brick.
            later(1.5, removal);
            break;
        case TurSquareGameViewCxtData::GamePropType::ReLife:
            // Nothing flies to the bricks for this prop, so the removal starts at once with the
            // normal look.
            playClearItem(
                [self] {
                    if (self) self->afterProp();
                },
                Look::Normal);
            break;
    }
}

void PetOfParadiseGameView::PlayGameOverEffect() {
    SCRIPT_HOOK(PetOfParadiseGameView, PlayGameOverEffect);
    if (!contextData) return;
    // The sweep starts at the highest line and counts down; `maxLineIdx` is the view's own
    // counter, so the model's value is left unchanged.
    maxLineIdx = contextData->maxLineNum;
    sweepLine();
}

void PetOfParadiseGameView::sweepLine() {
    SCRIPT_HOOK(PetOfParadiseGameView, sweepLine);
    auto* tweens = engine::ui::Ui::current();
    if (!contextData || !tweens) return;
    if (maxLineIdx < 0) {
        contextData->squareList.clear();
        return;
    }
    engine::runtime::Weak<PetOfParadiseGameView> self(this);
    for (auto& square : contextData->getLineSquare(maxLineIdx)) {
        auto* item = dynamic_cast<Item*>(square->squareItem.get());
        if (!item) continue;
        engine::runtime::Weak<Item> weak(item);
        tweens->tweens()
            .move(*item, {330 - item->width() / 2, -item->height()}, 0.5)
            .setLifetime(*this)
            .onComplete([self, weak] {
                if (!self || !weak) return;
                weak->setAlpha(0);
                // Works through the item alone, since the last line is still flying when the brick
                // list is emptied.
                self->giveBack(weak.get());
            });
    }
    later(0.4, [self] {
        --self->maxLineIdx;
        self->sweepLine();
    });
}

void PetOfParadiseGameView::back() {
    SCRIPT_HOOK(PetOfParadiseGameView, back);
    UIWindowBase::back();
    isFistInitScore = false;
    DestroyWindow();
}

// Gives null when the window has no component or the image is not a `PetLoader`, so both callers
// test the result.
PetLoader* PetOfParadiseGameView::petLoader() const {
    auto* ui = _ui.get();
    return ui ? Bnd::as<PetLoader>(ui->img_pet) : nullptr;
}

void PetOfParadiseGameView::DestroyWindow() {
    SCRIPT_HOOK(PetOfParadiseGameView, DestroyWindow);
    // Comes first, so that no pending wait can fire into a view whose items and model are being
    // removed.
    stopAllRoutines();
    waits_.clear();
    // Has to run while the model still exists, because it also clears the item links held by the
    // model's bricks.
    emptyPool();
    for (auto& weak : prevSquareList)
        if (auto* item = weak.get(); item && item->parent()) item->parent()->removeChild(*item);
    for (auto& weak : poolPrev)
        if (auto* item = weak.get(); item && item->parent()) item->parent()->removeChild(*item);
    prevSquareList.clear();
    poolPrev.clear();
    if (auto* effects = vell::ui::EffectMgr::getInstance()) {
        // These effects draw into or over this window, so they are removed while it still exists.
        for (auto type : {vell::ui::EffectType::ItemAdd, vell::ui::EffectType::CandyClear,
                          vell::ui::EffectType::ClearColor, vell::ui::EffectType::BigFlash})
            effects->removeEffect(type);
    }
    if (auto* pet = petLoader()) pet->release();
    // The model is disposed before the reference is dropped, so its clean-up does not depend on
    // who else may hold it.
    if (contextData) contextData->dispose();
    contextData.reset();
    UIWindowBase::DestroyWindow();
}
