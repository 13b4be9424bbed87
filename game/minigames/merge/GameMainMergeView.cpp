/*
 * Draws the merge game's board and turns touches into moves, prop uses and reward claims. A swipe
 * or a tap calls the view-model, which holds the state; its changes come back through onDisplayUI,
 * which refills the window, and onBatchUpdate, which plays the slide and then redraws. The cell
 * images stay tied to their row and column: tweens move them for show, they are put back at their
 * placeholders, and the pictures are then reloaded from the map. Prop mode lasts while cancelCB is
 * set, and during it the swipe layer is off and taps on cells choose targets. InitMap has to run
 * before anything that reads ImageArray.
 */
#include "game/minigames/merge/GameMainMergeView.h"

#include <algorithm>

#include "content/tables/HeroRows.h"
#include "core/AudioMgr.h"
#include "core/DebugTool.h"
#include "core/GameConfig.h"
#include "engine/script/MethodHooks.h"
#include "engine/ui/Controller.h"
#include "engine/ui/Loader.h"
#include "engine/ui/Transition.h"
#include "engine/ui/Tween.h"
#include "engine/ui/Ui.h"
#include "engine/ui/Widgets.h"
#include "game/minigames/MiniGameConfig.h"
#include "game/minigames/MinigamesLaunchers.h"
#include "model/HeroDataMgr.h"
#include "model/RedPointUI.h"
#include "ui/bindings/Lookup.h"
#include "ui/framework/BigImageBgLoader.h"
#include "ui/framework/EffectMgr.h"
#include "ui/framework/GameTool.h"
#include "ui/framework/UIMgr.h"

using Bnd::activitygame::UIbtn_useItem;
using Bnd::activitygame::UISpriteImg;
using vell::ui::GameTool;

namespace {

// Played after a slide with merges and at the end of each of the three prop animations.
constexpr const char* kAwardSound = "spec_award_min";

// Accepts a null controller, so callers can pass a component's controller without checking it
// first.
void setPage(engine::ui::Controller* controller, int page) {
    if (controller) controller->setSelectedIndex(page);
}

}  // namespace

void GameMainMergeView::SetWindowId() {
    SCRIPT_HOOK(GameMainMergeView, SetWindowId);
    setID(vell::ui::ViewType::GameMainMerge);
}

void GameMainMergeView::InitWindowData() {
    SCRIPT_HOOK(GameMainMergeView, InitWindowData);
    resURL = "bnd/activitygame";
    packageName = "activitygame";
    componentName = "GameMainMergeView";
    windowData.windowGroup = vell::ui::UIWindowGroup::Mid1;
    windowData.windowType = vell::ui::UIWindowType::Normal;
    windowData.showMode = vell::ui::UIWindowShowMode::HideOtherWindow;
    windowData.navigationMode = vell::ui::UIWindowNavigationMode::NormalNavigation;
}

// Data of another type, or null, leaves the current view-model in place; without one the window is
// not filled. A view-model that gets replaced is disposed first, but showing the same one again
// must not dispose it, hence the comparison.
void GameMainMergeView::ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> data) {
    SCRIPT_HOOK(GameMainMergeView, ShowWindow, data);
    _ui = getUI<Bnd::activitygame::UIGameMainMergeView>();
    UIWindowBase::ShowWindow(data);
    if (auto model = std::dynamic_pointer_cast<GameMainMergeCxtData>(data)) {
        if (contextData && contextData != model) contextData->dispose();
        contextData = std::move(model);
    }
    if (!contextData) return;
    auto* ui = _ui.get();
    if (ui && ui->mc_bg)
        if (auto* bg = Bnd::as<vell::ui::BigImageBgLoader>(ui->mc_bg)) bg->loadImg(contextData->bgImage);
    UIWindowBase::ShowWindow(contextData);
}

void GameMainMergeView::InitWindow() {
    SCRIPT_HOOK(GameMainMergeView, InitWindow);
    UIWindowBase::InitWindow();
    auto* ui = _ui.get();
    if (!ui) return;
    engine::runtime::Weak<GameMainMergeView> self(this);
    if (ui->mc_touch) {
        ui->mc_touch->onTouchBegin().set([self](engine::ui::EventContext& e) {
            // Capturing the touch lets its end reach mc_touch even when the finger has left that
            // area, so a long swipe still counts.
            e.captureTouch();
            if (self) self->onTouchBegin(e.position);
        });
        // The end of the touch is wired to onTouchMove: a swipe is judged once, from where it
        // began to where it was released, and not while the finger travels.
        ui->mc_touch->onTouchEnd().set([self](engine::ui::EventContext& e) {
            if (self) self->onTouchMove(e.position);
        });
    }
    // Creates the cell images and fills ImageArray, which the redraws, the animations and the cell
    // clicks index by row and column.
    InitMap();
    if (ui->btn_help) bindButton(*ui->btn_help, vell::ui::ViewType::Help, {std::int32_t{3401}});
    if (ui->btn_back)
        bindButton(*ui->btn_back, [self] {
            if (self) self->back();
        });
    if (ui->btn_reward) bindButton(*ui->btn_reward, vell::ui::ViewType::MergeActiveReward);
    // Shared by the add and change buttons; the current hero's id goes along, and it is 0 when
    // none is chosen.
    auto chooseHero = [self] {
        auto* windows = vell::ui::UIMgr::getInstance();
        if (self && self->contextData && windows)
            showMergeChooseHeroView(*windows, self->contextData->curHeroId);
    };
    if (ui->btn_addHero) bindButton(*ui->btn_addHero, chooseHero);
    if (ui->btn_change) bindButton(*ui->btn_change, chooseHero);
    if (auto* com = ui->btnCom) {
        if (com->btn_flash)
            bindButton(*com->btn_flash, [self] {
                if (self) self->showStrength();
            });
        const std::array<std::pair<UIbtn_useItem*, PropType>, 3> tools{
            {{com->btn_tool1, PropType::ClearOne},
             {com->btn_tool2, PropType::ChangePos},
             {com->btn_tool3, PropType::ItemLvUp}}};
        // The props' enum values are also their item ids, so the click handler derives the id from
        // the type. The type is copied through an init capture because a structured binding cannot
        // portably be captured by name, and the button is held weakly because the handler may
        // outlive it.
        for (const auto& [button, type] : tools) {
            if (!button) continue;
            engine::runtime::Weak<UIbtn_useItem> weakButton(button);
            bindButton(*button, [self, weakButton, type = type] {
                if (!self) return;
                self->UseItem(static_cast<std::int32_t>(type), type, weakButton.get(), [self] {
                    if (self) self->UnUseItem();
                });
            });
        }
    }
    // The mask stays hidden until UseItem opens prop mode.
    if (ui->Mask) ui->Mask->setVisible(false);
}

// Finds the layout's marker for a cell by name: row 1, column 2 is "n12". Markers give the home
// position of a cell image, which a tween may have moved away. Returns null when the container or
// the marker does not exist, so callers check the result.
engine::ui::UiObject* GameMainMergeView::placeholder(int r, int c) const {
    SCRIPT_HOOK(GameMainMergeView, placeholder, r, c);
    auto* ui = _ui.get();
    if (!ui || !ui->container) return nullptr;
    return ui->container->getChild("n" + std::to_string(r) + std::to_string(c));
}

void GameMainMergeView::InitMap() {
    SCRIPT_HOOK(GameMainMergeView, InitMap);
    for (int r = 0; r < merge::kSize; ++r)
        for (int c = 0; c < merge::kSize; ++c) CreatItem(r, c);
}

// Makes one cell image from the package, lays it over its placeholder and registers it. The
// container owns the image and ImageArray holds a weak handle, so users of the array test what
// get() returns. If creation fails, the entry stays empty and that cell is skipped in redraws and
// animations.
void GameMainMergeView::CreatItem(int r, int c) {
    SCRIPT_HOOK(GameMainMergeView, CreatItem, r, c);
    auto* ui = _ui.get();
    auto* factory = engine::ui::Ui::current();
    if (!ui || !ui->container || !factory) return;
    auto object = factory->factory().createFromUrl(UISpriteImg::URL);
    auto* cell = object ? object->as<UISpriteImg>() : nullptr;
    if (!cell) {
        vell::core::DebugTool::LogError("GameMainMergeView: no cell image " + std::string(UISpriteImg::URL));
        return;
    }
    // Ownership passes to the container here; the raw cell pointer taken above stays usable
    // because the container keeps the object alive.
    ui->container->addChild(std::move(object));
    cell->setVisible(true);
    if (auto* slot = placeholder(r, c)) cell->setPosition(slot->x(), slot->y());
    setPage(cell->cType, 0);
    engine::runtime::Weak<GameMainMergeView> self(this);
    // Row and column are captured by value and stay right for the life of the image, since images
    // return to their own cell after a tween and are never reassigned to another.
    cell->onClick().set([self, r, c](engine::ui::EventContext&) {
        if (self) self->onCellClick(r, c);
    });
    itemList.emplace_back(cell);
    ImageArray[r][c] = engine::runtime::Weak<UISpriteImg>(cell);
}

// Reloads the pictures from the view-model's map without moving any image. Level 0 also gets a
// picture, the empty cell's, so a cell that was vacated loses its old piece.
void GameMainMergeView::RefreshMap() {
    SCRIPT_HOOK(GameMainMergeView, RefreshMap);
    if (!contextData) return;
    for (int r = 0; r < merge::kSize; ++r)
        for (int c = 0; c < merge::kSize; ++c)
            if (auto* cell = ImageArray[r][c].get(); cell && cell->loader_img)
                loadImge(*cell->loader_img, GameMainMergeCxtData::pieceIcon(contextData->map[r][c]));
}

void GameMainMergeView::onTouchBegin(engine::ui::Vec2 position) {
    SCRIPT_HOOK(GameMainMergeView, onTouchBegin, position);
    isDown = true;
    touchStart_ = position;
}

// Ends a swipe and decides what it does. The checks are ordered: a finished game asks about
// continuing, then a missing hero is reported, then a lack of strength opens the strength window,
// and only then is the board moved. With no hero and no strength, for example, the player is told
// about the hero first.
void GameMainMergeView::onTouchMove(engine::ui::Vec2 position) {
    SCRIPT_HOOK(GameMainMergeView, onTouchMove, position);
    if (!isDown || !contextData) return;
    // Cleared before any of the early returns below, so one touch yields at most one move and an
    // end without a new begin is ignored.
    isDown = false;
    const auto direction = merge::swipeDirection(position.x - touchStart_.x, position.y - touchStart_.y);
    // Without a direction the touch does nothing, not even the game-over question.
    if (!direction) return;
    if (contextData->IsOver()) {
        engine::runtime::Weak<GameMainMergeView> self(this);
        // The callback may run after the window has gone, so it reaches the score label through
        // the weak handle.
        contextData->onGameSureGameContinue([self] {
            auto* ui = self ? self->_ui.get() : nullptr;
            if (ui && ui->txt_value1) GameTool::setTextValue(*ui->txt_value1, "0");
        });
    } else if (contextData->curHeroId == 0) {
        vell::ui::BaseWindowContextData::LogError(483);
    } else if (contextData->power < 1) {
        showStrength();
    } else {
        contextData->Move(*direction);
    }
}

void GameMainMergeView::showStrength() {
    SCRIPT_HOOK(GameMainMergeView, showStrength);
    auto* windows = vell::ui::UIMgr::getInstance();
    if (!contextData || !windows) return;
    // Passes on just the listed entries with ids 6075 and 1. While the view-model has no prop list
    // yet, the window opens with an empty one.
    std::vector<GamePropCxtData> list;
    if (contextData->propItemList)
        for (const auto& prop : *contextData->propItemList)
            if (prop.itemId == 6075 || prop.itemId == 1) list.push_back(prop);
    showMergeGetStrengthView(*windows, list, contextData->power);
}

// Refills the window from the view-model. Three of its inputs are one-shot signals consumed on the
// way: a non-empty brickList means redraw the board, isSuccessed starts the prop animation, and
// isfaill leaves prop mode. Each is reset once handled, so a later refresh does not repeat it.
void GameMainMergeView::onDisplayUI() {
    SCRIPT_HOOK(GameMainMergeView, onDisplayUI);
    auto* ui = _ui.get();
    if (!ui || !contextData) return;
    auto& d = *contextData;
    if (!d.brickList.empty()) {
        vell::core::DebugTool::Log("onDisplayUI   => RefreshMap");
        RefreshMap();
        d.brickList.clear();
    }
    if (d.isSuccessed) {
        UseItemAnimation();
        // Leaves prop mode: taps on cells are ignored from here on, and the next press of a prop
        // button starts a new use instead of cancelling this one.
        cancelCB = nullptr;
    }
    if (d.isfaill) UnUseItem();

    // Page 1 is the layout with a hero and page 0 the one without; the hero's fields are filled
    // only for the former.
    setPage(ui->cStatus, d.curHeroId != 0 ? 1 : 0);
    if (d.curHeroId != 0) {
        const auto* row = HeroDataMgr::getHeroDataT(d.curHeroId);
        if (row && ui->heroHeadMc && ui->heroHeadMc->load_head)
            loadImge(*ui->heroHeadMc->load_head, vellGameData::heroIcon(*row));
        if (row && ui->txt_heroName) GameTool::setTextValue(*ui->txt_heroName, vellGameData::realName(*row));
        GameTool::setOptionalLabel(ui->txt_inmacy, d.txt_qmd);
        GameTool::setOptionalValue(ui->txt_valueInmacy, d.curHeroData ? d.curHeroData->intimacyText() : "0");
        // The bar runs to 100 while the progress is a fraction: 0.35 sets it to 35.
        if (ui->progress) ui->progress->setValue(d.curHeroData ? d.curHeroData->intimacyProgress() * 100 : 0);
    }
    engine::runtime::Weak<GameMainMergeView> self(this);
    if (d.leftTimer) {
        engine::runtime::Weak<engine::ui::TextField> label(ui->txt_timeValue);
        d.leftTimer->addLabel(
            [label](const std::string& text) {
                if (label) label->setText(text);
            },
            [self](const std::any&) {
                if (self) vell::ui::BaseWindowContextData::LogError(10002);
            });
    }
    if (auto* flash = ui->btnCom ? ui->btnCom->btn_flash : nullptr) {
        // The countdown is shown only when strength is 0 and a recovery timer exists. Otherwise
        // the amount is shown against the limit: with 3 left and a limit of 10 it reads "3/10".
        if (!d.powerTimer || d.power != 0) {
            setPage(flash->cType, 0);
            GameTool::setOptionalValue(flash->txt_add, std::to_string(d.addPowerCell));
            GameTool::setOptionalValue(
                flash->txt_strength,
                std::to_string(d.power) + "/" + std::to_string(MiniGameConfig::MergeGame_Strength_Max()));
        } else {
            setPage(flash->cType, 1);
            engine::runtime::Weak<engine::ui::TextField> label(flash->txt_cd);
            d.powerTimer->addLabel([label](const std::string& text) {
                if (label) label->setText(text);
            });
        }
    }
    if (auto* dot = RedPointUI::of(ui->redPointMc)) dot->setName(d.redPoint);
    if (ui->btnCom) {
        // These ids must match the PropType values bound to the same three buttons in InitWindow;
        // otherwise a button would show one prop and use another.
        const std::array<std::pair<UIbtn_useItem*, std::int32_t>, 3> tools{
            {{ui->btnCom->btn_tool1, 6072}, {ui->btnCom->btn_tool2, 6073}, {ui->btnCom->btn_tool3, 6074}}};
        for (const auto& [button, id] : tools) {
            if (!button) continue;
            // Stays null both when the list has not arrived and when it lacks this id, so the
            // button is disabled in either case. The pointer leads into propItemList, which must
            // not change while it is in use.
            const GamePropCxtData* prop = nullptr;
            if (d.propItemList) {
                auto it = std::find_if(d.propItemList->begin(), d.propItemList->end(),
                                       [id = id](const GamePropCxtData& p) { return p.itemId == id; });
                if (it != d.propItemList->end()) prop = &*it;
            }
            // A prop the server did not list is shown disabled.
            button->setEnabled(prop != nullptr);
            if (!prop) continue;
            if (button->loader_item) loadImge(*button->loader_item, prop->icon);
            GameTool::setOptionalValue(button->txt_num, prop->itemNums);
            GameTool::setOptionalLabel(button->txt_limitNum, d.txt_xy);
            GameTool::setOptionalValue(button->txt_limitNum, prop->leftUseNum);
        }
    }
    GameTool::setOptionalValue(ui->txt_value1, std::to_string(d.serverScore));
    GameTool::setOptionalValue(ui->txt_value2, std::to_string(d.historyScore));
    GameTool::setOptionalValue(ui->txt_value3, std::to_string(d.rank));
    if (ui->list_reward) {
        // The list gets its own copy of the pieces, so rows rendered later do not depend on a
        // vector that the view-model may rebuild.
        auto pieces = std::make_shared<const std::vector<GameMainMergeCxtData::PieceCxtData>>(d.pieceCxts);
        GameTool::setList<GameMainMergeCxtData::PieceCxtData, Bnd::activitygame::UIComposeRewardItem>(
            *ui->list_reward, pieces,
            [self](int32_t idx, Bnd::activitygame::UIComposeRewardItem* item, auto entry) {
                if (self) self->onRenderPiece(idx, item, entry);
            });
    }
}

// Fills one row of the reward list. The type and status are used directly as controller pages, so
// the 0 and 1 stored in the view-model have to agree with the page order of the component.
void GameMainMergeView::onRenderPiece(int idx, Bnd::activitygame::UIComposeRewardItem* item,
                                      const GameMainMergeCxtData::PieceCxtData& data) {
    SCRIPT_HOOK(GameMainMergeView, onRenderPiece, idx, item, data);
    if (!item || !contextData) return;
    setPage(item->cType, data.type);
    setPage(item->cStatus, data.status);
    item->setData(data);
    if (item->btn_item) {
        if (item->btn_item->loader_item) loadImge(*item->btn_item->loader_item, data.icon);
        item->btn_item->setData(data);
        engine::runtime::Weak<GameMainMergeView> self(this);
        // The piece is captured by value, so a click acts on what this row was drawn with, even if
        // pieceCxts has changed since.
        item->btn_item->onClick().set([self, data](engine::ui::EventContext&) {
            if (self) self->onClickPieceCallBack(data);
        });
    }
    // Marks the final row: with 11 pieces that is index 10.
    setPage(item->cLast, idx + 1 == static_cast<int>(contextData->pieceCxts.size()) ? 1 : 0);
}

// A waiting reward takes precedence: status 1 claims it, and any other status opens the piece's
// info window.
void GameMainMergeView::onClickPieceCallBack(const GameMainMergeCxtData::PieceCxtData& context) {
    SCRIPT_HOOK(GameMainMergeView, onClickPieceCallBack, context);
    if (!contextData) return;
    if (context.status == 1) {
        contextData->GetUnlockBlockRewardReq(context.id);
        return;
    }
    if (auto* windows = vell::ui::UIMgr::getInstance()) showMergePieceInfoView(*windows, context.id);
}

// Runs the callback after a delay, tied to the lifetime of this view. Without a current Ui it is
// dropped and never runs, so nothing essential should rely on it when no Ui exists.
void GameMainMergeView::later(double seconds, std::function<void()> callback) {
    SCRIPT_HOOK(GameMainMergeView, later, seconds, callback);
    auto* ui = engine::ui::Ui::current();
    if (!ui) return;
    ui->tweens().delayedCall(seconds, std::move(callback)).setLifetime(*this);
}

// Shows a changed board once per IsChange. A new brick means the board has slid, so the slide is
// animated and the brick's effect follows; any other change, such as a prop's result, is a plain
// redraw.
void GameMainMergeView::onBatchUpdate() {
    SCRIPT_HOOK(GameMainMergeView, onBatchUpdate);
    if (!contextData || !contextData->IsChange) return;
    if (contextData->newBrickData) {
        MoveAnimation();
        engine::runtime::Weak<GameMainMergeView> self(this);
        // The delay of 0.2 seconds is longer than the 0.15 of the slide, so the new brick plays
        // after the board has been redrawn. Raising the tween's time means raising this one too.
        later(0.2, [self] {
            if (self) self->NewBrickEffect();
        });
    } else {
        RefreshMap();
    }
    contextData->IsChange = false;
}

// Slides the images of the moved pieces to their targets, then puts them back and reloads the
// pictures, which makes the pieces appear to have moved. The map already holds the result, so it
// must not be redrawn before the slide ends.
void GameMainMergeView::MoveAnimation() {
    SCRIPT_HOOK(GameMainMergeView, MoveAnimation);
    auto* ui = engine::ui::Ui::current();
    if (!contextData || !ui) return;
    engine::runtime::Weak<GameMainMergeView> self(this);
    // Shared by the tweens' callbacks: whichever finishes first redraws the board and plays the
    // merges, and the others just return their image home.
    auto first = std::make_shared<bool>(true);
    bool tweened = false;
    for (const auto& move : contextData->moveDataList) {
        auto* image = ImageArray[move.originalLoc.RIndex][move.originalLoc.CIndex].get();
        auto* target = ImageArray[move.targetLoc.RIndex][move.targetLoc.CIndex].get();
        if (!image || !target) continue;
        tweened = true;
        engine::runtime::Weak<UISpriteImg> weakImage(image);
        const int r = move.originalLoc.RIndex;
        const int c = move.originalLoc.CIndex;
        ui->tweens()
            .move(*image, target->position(), 0.15)
            .setLifetime(*this)
            .onComplete([self, weakImage, first, r, c] {
                if (!self) return;
                if (auto* slot = self->placeholder(r, c); slot && weakImage)
                    weakImage->setPosition(slot->x(), slot->y());
                if (!*first) return;
                *first = false;
                self->RefreshMap();
                self->MergeEffect();
            });
    }
    // With no move to animate there is no callback to redraw the board, so it is done at once.
    if (!tweened) {
        RefreshMap();
        MergeEffect();
    }
}

// Plays the effect and the gained score on each merged cell, and the sound once however many
// merges there were. The score is placed by the placeholder, which does not move, and not by the
// image.
void GameMainMergeView::MergeEffect() {
    SCRIPT_HOOK(GameMainMergeView, MergeEffect);
    if (!contextData) return;
    for (const auto& merged : contextData->mergeList) {
        if (auto* cell = ImageArray[merged.RIndex][merged.CIndex].get(); cell && cell->anim)
            cell->anim->play();
        AddScoreEffect(merged.Score, placeholder(merged.RIndex, merged.CIndex));
    }
    if (!contextData->mergeList.empty()) vell::core::AudioMgr::playSound(kAwardSound);
}

void GameMainMergeView::NewBrickEffect() {
    SCRIPT_HOOK(GameMainMergeView, NewBrickEffect);
    if (!contextData || !contextData->newBrickData) return;
    // Copied out before the reset below, which ends the brick's one-time effect and lets the next
    // onBatchUpdate redraw without a slide.
    const auto brick = *contextData->newBrickData;
    if (auto* cell = ImageArray[brick.girdX][brick.girdY].get(); cell && cell->anim) cell->anim->play();
    contextData->newBrickData.reset();
}

void GameMainMergeView::AddScoreEffect(std::int32_t score, engine::ui::UiObject* parent) {
    SCRIPT_HOOK(GameMainMergeView, AddScoreEffect, score, parent);
    if (score <= 0 || !parent) return;
    auto* effects = vell::ui::EffectMgr::getInstance();
    if (!effects) return;
    const auto corner = parent->localToRoot({0, 0});
    // The label starts 15 units in from the right edge and 15 along y from the corner: a parent
    // 100 wide at (200, 300) gives (285, 315).
    effects->playMergeAddScore("+" + std::to_string(score), {corner.x + parent->width() - 15, corner.y + 15});
}

void GameMainMergeView::setTouch(bool on) {
    SCRIPT_HOOK(GameMainMergeView, setTouch, on);
    auto* ui = _ui.get();
    if (ui && ui->mc_touch) ui->mc_touch->setTouchable(on);
    if (ui) ui->setTouchable(on);
}

// Returns the cells picked for a swap to their normal look and forgets them. Handles whose image
// has gone are passed over.
void GameMainMergeView::unmarkChosen() {
    SCRIPT_HOOK(GameMainMergeView, unmarkChosen);
    for (auto& chosen : choosePosList) {
        if (auto* cell = chosen.spriteImg.get()) {
            setPage(cell->cType, 0);
            setPage(cell->cStatus, 0);
            if (cell->finish) cell->finish->stop();
        }
    }
    choosePosList.clear();
}

// Toggles prop mode for a prop button. The first press stores the cancel callback, turns the swipe
// layer off and lifts the button onto the mask; a press while a callback is stored runs it and
// leaves the mode. Nothing is sent here: the request goes out from onCellClick once a target is
// chosen.
void GameMainMergeView::UseItem(std::int32_t itemId, PropType type, UIbtn_useItem* gButton,
                                std::function<void()> callback) {
    SCRIPT_HOOK(GameMainMergeView, UseItem, itemId, type, gButton, callback);
    auto* ui = _ui.get();
    auto* windows = vell::ui::UIMgr::getInstance();
    if (!ui || !contextData || !windows) return;
    if (windows->hasEngoughItem(itemId, "1", true, {})) {
        propType = type;
        if (contextData->curHeroId == 0) {
            vell::ui::BaseWindowContextData::LogError(483);
            return;
        }
        if (cancelCB) {
            // Moved out and cleared before the call, because the callback reaches UnUseItem, which
            // assigns cancelCB; otherwise the function would be destroyed while it runs.
            auto cancel = std::move(cancelCB);
            cancelCB = nullptr;
            cancel();
        } else {
            cancelCB = std::move(callback);
            if (ui->mc_touch) ui->mc_touch->setTouchable(false);
            if (ui->Mask) {
                ui->Mask->setVisible(true);
                if (ui->Mask->open) ui->Mask->open->play();
                if (gButton && ui->btnCom && gButton->parent() == ui->btnCom) {
                    // The position on screen is taken before the button changes parent and
                    // converted back afterwards, so it stays in place while it is drawn with the
                    // mask.
                    const auto at = gButton->localToRoot({0, 0});
                    auto owned = ui->btnCom->removeChild(*gButton);
                    ui->Mask->addChild(std::move(owned));
                    const auto local = ui->Mask->rootToLocal(at);
                    gButton->setPosition(local.x, local.y);
                }
                if (gButton) setPage(gButton->cStatus, 1);
                GameTool::setOptionalValue(ui->Mask->txt_itemTips, GameMainMergeCxtData::GetItemDesc(itemId));
            }
        }
    }
    unmarkChosen();
}

// Applies the active prop to the tapped cell; a set cancelCB is what shows that a prop is active.
// Empty cells are no targets. The level-up and clear props send on the first tap, the swap on the
// second.
void GameMainMergeView::onCellClick(int r, int c) {
    SCRIPT_HOOK(GameMainMergeView, onCellClick, r, c);
    if (!contextData || !cancelCB) return;
    const std::int32_t level = contextData->map[r][c];
    if (level == 0) return;
    const auto brick = GameMainMergeCxtData::toServerBrick(r, c, level);
    switch (propType) {
        case PropType::ItemLvUp: {
            itemLv = level;
            // The cap is the highest level that may still be raised: with "8", a level 8 piece
            // passes and becomes 9, while a level 9 piece is refused with error 489.
            const auto cap = vell::content::parseInt32(contextData->MaxUpLv);
            // A cap that is not a number lets nothing through.
            if (!cap || level > *cap) {
                vell::ui::BaseWindowContextData::LogError(489);
                return;
            }
            // Kept until the server's answer, when UseItemAnimation needs to know which cell was
            // treated.
            useItemRecord = {r, c, level};
            sendBrickList = {brick};
            contextData->UseMergeGameItemReq(static_cast<std::int32_t>(PropType::ItemLvUp), sendBrickList);
            break;
        }
        case PropType::ChangePos: {
            choosePosList.push_back({r, c, ImageArray[r][c]});
            sendBrickList.push_back(brick);
            for (auto& chosen : choosePosList)
                if (auto* cell = chosen.spriteImg.get()) {
                    setPage(cell->cType, 1);
                    setPage(cell->cStatus, 1);
                }
            // The first pick only marks its cell; the second completes the pair. The bricks to
            // send are then cleared for the next swap, but choosePosList stays, because the
            // animation still needs both images.
            if (choosePosList.size() >= 2) {
                contextData->UseMergeGameItemReq(static_cast<std::int32_t>(PropType::ChangePos),
                                                 sendBrickList);
                sendBrickList.clear();
            }
            break;
        }
        case PropType::ClearOne:
            useItemRecord = {r, c, level};
            sendBrickList = {brick};
            contextData->UseMergeGameItemReq(static_cast<std::int32_t>(PropType::ClearOne), sendBrickList);
            break;
    }
}

// Returns a button from the mask to the toolbar at the same place on screen. A button that is not
// on the mask merely has its status reset, so it can be called for buttons that never moved.
void GameMainMergeView::putBack(UIbtn_useItem* button) {
    SCRIPT_HOOK(GameMainMergeView, putBack, button);
    auto* ui = _ui.get();
    if (!ui || !button) return;
    if (ui->Mask && ui->btnCom && button->parent() == ui->Mask) {
        const auto at = button->localToRoot({0, 0});
        auto owned = ui->Mask->removeChild(*button);
        ui->btnCom->addChild(std::move(owned));
        const auto local = ui->btnCom->rootToLocal(at);
        button->setPosition(local.x, local.y);
    }
    setPage(button->cStatus, 0);
}

// Closes prop mode on screen: touch comes back, the mask fades and the button returns. Passing
// null puts back all three buttons, for callers that do not know which one was lifted. It leaves
// cancelCB and the picks alone; those are cleared elsewhere.
void GameMainMergeView::endPropMode(UIbtn_useItem* button) {
    SCRIPT_HOOK(GameMainMergeView, endPropMode, button);
    auto* ui = _ui.get();
    if (!ui) return;
    setTouch(true);
    if (ui->Mask) {
        engine::runtime::Weak<Bnd::activitygame::UIMergeMask> mask(ui->Mask);
        // The mask is hidden only when its closing transition has ended, or at once if it has
        // none.
        if (ui->Mask->close)
            ui->Mask->close->play([mask] {
                if (mask) mask->setVisible(false);
            });
        else
            ui->Mask->setVisible(false);
    }
    if (button) {
        putBack(button);
    } else if (ui->btnCom) {
        putBack(ui->btnCom->btn_tool1);
        putBack(ui->btnCom->btn_tool2);
        putBack(ui->btnCom->btn_tool3);
    }
}

// Plays the result of a prop the server has accepted. Level-up and clear change the map at once
// but redraw it after the effect; the swap slides the two images across each other first. Touch is
// blocked until endPropMode turns it on again.
void GameMainMergeView::UseItemAnimation() {
    SCRIPT_HOOK(GameMainMergeView, UseItemAnimation);
    auto* ui = _ui.get();
    auto* tweens = engine::ui::Ui::current();
    if (!ui || !contextData || !tweens) return;
    sendBrickList.clear();
    contextData->isSuccessed = false;
    // Needed by the onBatchUpdate at the end of the animation, which returns without redrawing
    // when no change is flagged.
    contextData->IsChange = true;
    ui->setTouchable(false);
    engine::runtime::Weak<GameMainMergeView> self(this);
    auto* effects = vell::ui::EffectMgr::getInstance();
    const auto record = useItemRecord;
    auto* picked = ImageArray[record.r][record.c].get();
    auto* slot = placeholder(record.r, record.c);
    const engine::ui::Vec2 at = slot ? slot->localToRoot({0, 0}) : engine::ui::Vec2{};
    if (propType == PropType::ItemLvUp || propType == PropType::ClearOne) {
        const bool levelUp = propType == PropType::ItemLvUp;
        if (picked) setPage(picked->cType, 1);
        const std::int32_t score = levelUp ? contextData->AddMergeScore(itemLv) : 0;
        // A level 3 piece becomes 4 when raised, and a cleared cell becomes 0, the empty level.
        contextData->map[record.r][record.c] = levelUp ? itemLv + 1 : 0;
        if (effects && ui->container) {
            if (levelUp)
                effects->playMergeUpgrade(*ui->container, ui->container->rootToLocal(at));
            else
                effects->playMergeClear(*ui->container, ui->container->rootToLocal(at));
        }
        engine::runtime::Weak<UISpriteImg> weakPicked(picked);
        // Waits 0.3 seconds for the effect before the mask closes and the new picture appears. The
        // window may close meanwhile, so the view and the cell are looked up again through weak
        // handles.
        later(0.3, [self, weakPicked, levelUp, score] {
            if (!self) return;
            auto* view = self->_ui.get();
            if (weakPicked) setPage(weakPicked->cType, 0);
            self->endPropMode(view && view->btnCom
                                  ? (levelUp ? view->btnCom->btn_tool3 : view->btnCom->btn_tool1)
                                  : nullptr);
            if (levelUp) self->AddScoreEffect(score, weakPicked.get());
            vell::core::AudioMgr::playSound(kAwardSound);
            self->onBatchUpdate();
        });
        return;
    }
    // The swap: both chosen images trade places, then play their finish.
    if (choosePosList.size() < 2) {
        endPropMode(ui->btnCom ? ui->btnCom->btn_tool2 : nullptr);
        onBatchUpdate();
        return;
    }
    auto* a = choosePosList[0].spriteImg.get();
    auto* b = choosePosList[1].spriteImg.get();
    // A copy for the callback, which outlives this call; it also stays whole when the member list
    // is cleared.
    const auto chosen = choosePosList;
    // Counts the finished tweens: the first completion stops at 1, and the second reaches 2 and
    // does the work, so neither image is put back while the other still moves.
    auto done = std::make_shared<int>(0);
    auto finish = [self, chosen, done] {
        if (!self || ++*done < 2) return;
        for (const auto& pos : chosen) {
            auto* cell = pos.spriteImg.get();
            if (!cell) continue;
            // The images go back to their own cells, and the redraw below gives them their
            // pictures from the map. Leaving them swapped would break the link between ImageArray
            // and the board.
            if (auto* home = self->placeholder(pos.r, pos.c)) cell->setPosition(home->x(), home->y());
            setPage(cell->cType, 0);
            setPage(cell->cStatus, 0);
            if (cell->finish)
                cell->finish->play([self] {
                    if (!self) return;
                    auto* view = self->_ui.get();
                    self->endPropMode(view && view->btnCom ? view->btnCom->btn_tool2 : nullptr);
                });
            else
                self->endPropMode(nullptr);
        }
        self->choosePosList.clear();
        vell::core::AudioMgr::playSound(kAwardSound);
        self->onBatchUpdate();
    };
    // With an image missing there is nothing to slide. The count is preset to 1 so that the single
    // call reaches 2 and passes the check.
    if (!a || !b) {
        *done = 1;
        finish();
        return;
    }
    // Both positions are read before either tween starts, so each image heads for the other's
    // starting point.
    const auto posA = a->position();
    const auto posB = b->position();
    tweens->tweens().move(*a, posB, 0.2).setLifetime(*this).onComplete(finish);
    tweens->tweens().move(*b, posA, 0.2).setLifetime(*this).onComplete(finish);
}

// Leaves prop mode without a result, either because the player cancelled or because the use
// failed. Clearing isfaill keeps the next onDisplayUI from cancelling again, and clearing the
// picks and bricks keeps them out of the next use.
void GameMainMergeView::UnUseItem() {
    SCRIPT_HOOK(GameMainMergeView, UnUseItem);
    if (contextData) contextData->isfaill = false;
    endPropMode(nullptr);
    unmarkChosen();
    sendBrickList.clear();
    cancelCB = nullptr;
}

// Drops the handles to the cell images along with the picks, then disposes the view-model and lets
// go of it. Later callbacks that test contextData find it null and return.
void GameMainMergeView::DestroyWindow() {
    SCRIPT_HOOK(GameMainMergeView, DestroyWindow);
    UIWindowBase::DestroyWindow();
    for (auto& cell : itemList)
        if (cell) cell->setVisible(false);
    itemList.clear();
    ImageArray = {};
    choosePosList.clear();
    if (contextData) contextData->dispose();
    contextData.reset();
}
