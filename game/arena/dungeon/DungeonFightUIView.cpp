/*
 * Runs a stage fight as a state machine: checkAutoFight polls contextData->gameStatus frame by
 * frame and takes the next step, while the enter transition, the volley's completion and the
 * result callbacks move that status on. A round goes WaiteForEnterAni, EnterAniPlaying,
 * WaiteForPlay, RequestFinish, Fighting, FightEnd, Result, then back to WaiteForEnterAni for the
 * next stage or to End. ShowWindow has to come first, since it takes over the data and starts the
 * loop; DestroyWindow stops the loop and drops the data. Delayed callbacks hold weak references,
 * because the window or its data can be gone when they run.
 */
#include "game/arena/dungeon/DungeonFightUIView.h"

#include "core/AudioMgr.h"
#include "core/StringFormat.h"
#include "engine/script/MethodHooks.h"
#include "engine/ui/Controller.h"
#include "engine/ui/Transition.h"
#include "game/arena/ArenaLaunchers.h"
#include "game/arena/dungeon/DungeonRules.h"
#include "model/FigureLoaders.h"
#include "ui/bindings/Lookup.h"
#include "ui/bindings/common/commonBindings.h"
#include "ui/framework/BigImageBgLoader.h"
#include "ui/framework/GameTool.h"
#include "ui/framework/UICenterMasterManager.h"
#include "ui/framework/UIMgr.h"

namespace rt = engine::runtime;
using vell::core::StringFormat;
using vell::ui::GameTool;
using vell::ui::UIMgr;
using vell::ui::ViewType;

namespace dungeon {

namespace {

// Null when the slot is no mask loader or its mc_hero is no HeroLoader, so callers need a single
// check.
HeroLoader* figureIn(engine::ui::UiObject* slot) {
    auto* mask = Bnd::as<Bnd::common::UIHeroMaskLoader>(slot);
    return mask ? Bnd::as<HeroLoader>(mask->mc_hero) : nullptr;
}

// A skin list wins over the hero id. With neither (id 0) the figure keeps what it showed before,
// and the mask is set again in every case.
void showFigure(engine::ui::UiObject* slot, const FightHeroData& side) {
    auto* figure = figureIn(slot);
    if (!figure) return;
    if (side.skinList)
        figure->setSkinList(*side.skinList);
    else if (side.heroId != 0)
        figure->setData(side.heroId);
    figure->setMask();
}

}  // namespace

void showScene(vell::ui::UIWindowBase&, Bnd::fight::UIDungonFightMotion* area,
               const DungeonFightScene& scene) {
    if (!area) return;
    if (auto* bg = Bnd::as<vell::ui::BigImageBgLoader>(area->mc_bg1)) bg->loadImg(scene.imgUrl1);
    if (auto* bg = Bnd::as<vell::ui::BigImageBgLoader>(area->mc_bg2)) bg->loadImg(scene.imgUrl2);
    if (area->mc_bg2) area->mc_bg2->setPosition(scene.img2Pos.x, scene.img2Pos.y);
}

void showFigures(Bnd::fight::UIDungonFightMotion* area, const FightHeroData& mine,
                 const FightHeroData& enemy) {
    if (!area) return;
    showFigure(area->mc_hero1, mine);
    showFigure(area->mc_hero2, enemy);
}

// Has to run while the view still exists, as the loaders are reached through the area's slots.
void releaseFigures(Bnd::fight::UIDungonFightMotion* area) {
    if (!area) return;
    for (auto* slot : {area->mc_hero1, area->mc_hero2})
        if (auto* figure = figureIn(slot)) figure->release();
}

// The weak status keeps a transition that outlives the view-model from writing into freed memory.
// finishEnterAni moves only EnterAniPlaying on, so the caller must set that status before calling;
// without a transition the change happens inside this call.
void playEnter(engine::ui::Transition* transition, std::weak_ptr<GameStatus> status) {
    auto entered = [status] {
        if (auto s = status.lock()) finishEnterAni(*s);
    };
    if (transition)
        transition->play(entered);
    else
        entered();
}

void leaveFight(vell::ui::UIWindowBase& window) {
    window.HideWindow(nullptr);
    if (auto* manager = vell::ui::UICenterMasterManager::Instance()) manager->ClearBackSequence();
    if (auto* ui = UIMgr::getInstance()) showDungeon(*ui);
}

void backLater(vell::ui::UIWindowBase& window) {
    // The window is a parameter and not a capture: parameters are copied into the coroutine's
    // frame, whereas captures live in the temporary lambda, which is gone before the 0.2 s are
    // over. It is read again after each call that may have destroyed it.
    window.startRoutine([](rt::Weak<vell::ui::UIWindowBase> w) -> rt::Routine {
        co_await rt::waitSeconds(0.2);
        if (auto* win = w.get()) win->back();
        // Without a window to go back to, the fight closes all the same.
        if (auto* win = w.get(); win && win->isShown) win->close();
    }(rt::Weak<vell::ui::UIWindowBase>(&window)));
}

// Unlike leaveFight this hides all shown windows, so a result screen on top disappears too.
void backToMap() {
    if (auto* manager = vell::ui::UICenterMasterManager::Instance()) {
        manager->HideAllShownWindow(false);
        manager->ClearBackSequence();
    }
    if (auto* ui = UIMgr::getInstance()) showDungeon(*ui);
}

}  // namespace dungeon

void DungeonFightUIView::SetWindowId() {
    SCRIPT_HOOK(DungeonFightUIView, SetWindowId);
    setID(ViewType::DungeoFight);
}

void DungeonFightUIView::InitWindowData() {
    SCRIPT_HOOK(DungeonFightUIView, InitWindowData);
    resURL = "bnd/fight";
    packageName = "fight";
    componentName = "DungeonFightViewUI";
    bgSoung = "bg_dungeon_fight";
    windowData.windowGroup = vell::ui::UIWindowGroup::Mid1;
    windowData.windowType = vell::ui::UIWindowType::Normal;
    windowData.showMode = vell::ui::UIWindowShowMode::HideOtherWindow;
    windowData.navigationMode = vell::ui::UIWindowNavigationMode::NormalNavigation;
}

void DungeonFightUIView::InitWindow() {
    SCRIPT_HOOK(DungeonFightUIView, InitWindow);
    UIWindowBase::InitWindow();
    auto* ui = view();
    if (!ui) return;
    bullets = std::make_unique<BattleBullet>(ui->mc_fightArea);
    // The handlers are stored in the buttons, so they hold the window weakly and test it on each
    // click.
    rt::Weak<DungeonFightUIView> self(this);
    if (ui->mc_fightArea && ui->mc_fightArea->btn_fight)
        bindButton(*ui->mc_fightArea->btn_fight, [self] {
            if (self && self->contextData) self->contextData->DungeonFightReq();
        });
    if (ui->btn_auto)
        bindButton(*ui->btn_auto, [self] {
            if (self) self->setAutoFight(true);
        });
    if (ui->btn_auto2)
        bindButton(*ui->btn_auto2, [self] {
            if (self) self->setAutoFight(false);
        });
    if (ui->btn_back)
        bindButton(*ui->btn_back, [self] {
            if (self) dungeon::leaveFight(*self);
        });
}

// Hides the fight button through its alpha, while setFightButtonShown uses visibility. The two are
// independent: the button is seen only when it is visible and its alpha is 1. The flag set last is
// what checkAutoFight reads on its next pass.
void DungeonFightUIView::setAutoFight(bool on) {
    SCRIPT_HOOK(DungeonFightUIView, setAutoFight, on);
    auto* ui = view();
    if (ui && ui->mc_fightArea) {
        const float alpha = on ? 0.0f : 1.0f;
        if (ui->mc_fightArea->img_1) ui->mc_fightArea->img_1->setAlpha(alpha);
        if (ui->mc_fightArea->btn_fight) ui->mc_fightArea->btn_fight->setAlpha(alpha);
    }
    if (contextData) contextData->autoFight = on;
}

void DungeonFightUIView::ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> context) {
    SCRIPT_HOOK(DungeonFightUIView, ShowWindow, context);
    // A context of another type, or none, leaves the present data in place. Replaced data is
    // disposed first, but showing the same object again must not dispose it, hence the comparison.
    if (auto model = std::dynamic_pointer_cast<DungeonFightCxtData>(context)) {
        if (contextData && contextData != model) contextData->dispose();
        contextData = std::move(model);
    }
    UIWindowBase::ShowWindow(contextData);
    auto* ui = view();
    if (ui && ui->cAutoFightType) ui->cAutoFightType->setSelectedIndex(0);
    setAutoFight(contextData && contextData->autoFight);
    if (ui && ui->mc_fightArea) {
        // Takes back the alpha 0 that setAutoFight has just set if auto fight was already on, so
        // the window opens with the button opaque while the flag stays as it is.
        if (ui->mc_fightArea->img_1) ui->mc_fightArea->img_1->setAlpha(1);
        if (ui->mc_fightArea->btn_fight) ui->mc_fightArea->btn_fight->setAlpha(1);
    }
    onDisplayUI();
    // Only one loop may run per window: with two, both could see WaiteForPlay and send a request
    // each.
    stopRoutine(routine_);
    routine_ = startRoutine(checkAutoFight());
}

// Draws the current health, not the target; startFight moves the bar from there to taretHp. The
// fashion label comes from contextData and the rest from the side given, so both are needed.
void DungeonFightUIView::setBar(Bnd::fight::UIFightBloodBar* bar, const FightHeroData& data) {
    SCRIPT_HOOK(DungeonFightUIView, setBar, bar, data);
    if (!bar || !contextData) return;
    GameTool::setOptionalLabel(bar->txt_name, data.name);
    GameTool::setOptionalLabel(bar->txt_fashion, contextData->fashionLabel);
    GameTool::setOptionalValue(bar->txt_fashion, data.FaishValue);
    if (bar->progress_blood) {
        bar->progress_blood->setMax(data.maxHpValue);
        bar->progress_blood->setValue(data.curHpValue);
    }
    GameTool::setOptionalLabel(bar->txt_value, StringFormat::getMoneyFormat(data.curHpValue));
}

// Draws everything from contextData in one go and skips whatever the layout lacks. ShowWindow
// calls it after the data is in place and before the loop starts.
void DungeonFightUIView::onDisplayUI() {
    SCRIPT_HOOK(DungeonFightUIView, onDisplayUI);
    auto* ui = view();
    if (!ui || !contextData) return;
    const auto& d = *contextData;
    GameTool::setOptionalLabel(ui->txt_taskIdx, d.taskIdxLabel);
    GameTool::setOptionalLabel(ui->txt_Label1, d.txt_Label1);
    GameTool::setOptionalLabel(ui->txt_Label2, d.txt_Label2);
    GameTool::setOptionalLabel(ui->txt_value1, d.txt_value1);
    GameTool::setOptionalLabel(ui->txt_value2, d.txt_value2);
    if (ui->btn_auto) ui->btn_auto->setTitle(d.autoButtonLabel);
    if (auto* area = ui->mc_fightArea) {
        if (area->btn_fight && area->btn_fight->txt) area->btn_fight->txt->setText(d.buttonLabel);
        if (area->mc_talkBubble && area->mc_talkBubble->txt) area->mc_talkBubble->txt->setText(d.bubbleMsg);
        dungeon::showFigures(area, d.myHeroeroData, d.enemtyData);
        dungeon::showScene(*this, area, d.scene);
    }
    setBar(ui->mc_blood1, d.myHeroeroData);
    setBar(ui->mc_blood2, d.enemtyData);
}

void DungeonFightUIView::onBatchUpdate() {
    SCRIPT_HOOK(DungeonFightUIView, onBatchUpdate);
    auto* ui = view();
    // During Fighting the tweens of startFight own the bars; a redraw here would throw them back
    // to the starting health.
    if (!ui || !contextData || contextData->gameStatus == GameStatus::Fighting) return;
    // Auto fight switched off by the view-model (a refused fight) gives the fight button back.
    if (!contextData->autoFight) setAutoFight(false);
    // Just the player's own bar is refreshed here; the enemy's is drawn by onDisplayUI.
    setBar(ui->mc_blood1, contextData->myHeroeroData);
}

// The loop of the fight. It can be suspended while the window is destroyed, so after each wait it
// goes through the weak self and never through the bare this. It ends when the window or its data
// is gone, or when the status is End.
rt::Routine DungeonFightUIView::checkAutoFight() {
    rt::Weak<DungeonFightUIView> self(this);
    while (self && self->contextData) {
        auto& d = *self->contextData;
        if (d.autoFight) {
            if (d.gameStatus == GameStatus::WaiteForPlay) {
                // With auto fight on, this stands in for a click on the fight button. The fight
                // goes on once finishAnswer has set RequestFinish.
                d.DungeonFightReq();
            } else if (d.gameStatus == GameStatus::Result) {
                // End holds the place during the 0.5 s in which the result stays on screen.
                // closeReward then sets WaiteForEnterAni through doNextStage, or leaves End after
                // the last stage, and the switch below acts on that in the same pass.
                d.gameStatus = GameStatus::End;
                co_await rt::waitSeconds(0.5);
                if (!self) co_return;
                self->closeReward();
            }
        }
        // The request or the wait above may have changed or dropped the data, so it is fetched
        // afresh instead of using d.
        if (!self || !self->contextData) co_return;
        auto& s = *self->contextData;
        switch (s.gameStatus) {
            case GameStatus::WaiteForEnterAni: {
                // Set before playEnter: without a transition the step finishes at once, and a
                // later assignment would overwrite WaiteForPlay and leave the fight stuck.
                s.gameStatus = GameStatus::EnterAniPlaying;
                dungeon::setFightButtonShown(self->view() ? self->view()->mc_fightArea : nullptr, true);
                auto* ui = self->view();
                dungeon::playEnter(
                    ui && ui->mc_fightArea ? ui->mc_fightArea->enterAni : nullptr,
                    std::shared_ptr<GameStatus>(self->contextData, &self->contextData->gameStatus));
                break;
            }
            case GameStatus::RequestFinish:
                // Input stays off while the fight plays; the completion in startFight turns it on
                // again.
                if (auto* g = self->gui()) g->setTouchable(false);
                dungeon::setFightButtonShown(self->view() ? self->view()->mc_fightArea : nullptr, false);
                self->startFight();
                break;
            case GameStatus::FightEnd:
                // Moved on before the wait, so that the result of a fight is shown once.
                s.gameStatus = GameStatus::Result;
                co_await rt::waitSeconds(0.2);
                if (!self) co_return;
                self->showReward();
                break;
            case GameStatus::End:
                co_await rt::nextFrame();
                co_return;
            // The other statuses wait for something outside the loop. Result with auto fight off,
            // for instance, stays here until the result screen's callback moves it on.
            default:
                break;
        }
        co_await rt::nextFrame();
    }
}

void DungeonFightUIView::startFight() {
    SCRIPT_HOOK(DungeonFightUIView, startFight);
    auto* ui = view();
    if (!ui || !contextData) return;
    // Comes before the volley, because done may run inside this call and set FightEnd, which must
    // not be overwritten.
    contextData->gameStatus = GameStatus::Fighting;
    rt::Weak<DungeonFightUIView> self(this);
    auto done = [self] {
        if (!self || !self->contextData) return;
        self->contextData->gameStatus = GameStatus::FightEnd;
        if (auto* g = self->gui()) g->setTouchable(true);
    };
    // Without bullets the fight counts as played at once; the bars below still run down.
    if (bullets)
        bullets->PlayEffect(playTime, done);
    else
        done();
    const auto& d = *contextData;
    if (ui->mc_blood1)
        GameTool::setOptionalLabel(ui->mc_blood1->txt_value,
                                   StringFormat::getMoneyFormat(d.myHeroeroData.curHpValue));
    // Each bar starts from a known state and runs to its side's target in the time the volley is
    // given: health 800 with target 300 falls by 500 within 0.5 s.
    for (auto [bar, side] :
         {std::pair{ui->mc_blood1, &d.myHeroeroData}, std::pair{ui->mc_blood2, &d.enemtyData}}) {
        if (!bar || !bar->progress_blood) continue;
        bar->progress_blood->setMax(side->maxHpValue);
        bar->progress_blood->setValue(side->curHpValue);
        rt::Weak<Bnd::fight::UIFightBloodBar> weak(bar);
        // The tween is tied to the progress bar's lifetime, and the weak bar guards the label
        // beside it, so a closed window gets no further updates.
        bar->progress_blood->tweenValue(side->taretHp, playTime)
            .setLifetime(*bar->progress_blood)
            .onUpdate([weak](engine::ui::Tweener& t) {
                if (!weak) return;
                if (weak->progress_blood) weak->progress_blood->setValue(t.value());
                GameTool::setOptionalLabel(weak->txt_value,
                                           StringFormat::getMoneyFormat(static_cast<double>(t.value())));
            });
    }
}

void DungeonFightUIView::showReward() {
    SCRIPT_HOOK(DungeonFightUIView, showReward);
    auto* ui = UIMgr::getInstance();
    if (!ui || !contextData) return;
    auto& d = *contextData;
    rt::Weak<DungeonFightUIView> self(this);
    if (d.fightResult == FightResult::FightLose) {
        // Auto fight goes off before the loop runs again; otherwise it would take Result as its
        // cue and move on to another stage after a defeat.
        setAutoFight(false);
        showFightResultLose(*ui, FightType::Dungeon_Normal, d.failDataList, [self] {
            if (self) self->onShowLoseCallBack();
        });
        vell::core::AudioMgr::playSound("spec_dungeon_fight_f");
        return;
    }
    // After the last stage the result waits for the player instead of being closed by the loop 0.5
    // s later.
    if (d.isLastStage) setAutoFight(false);
    showFightResultWin(*ui, d.rewardList, d.extendReward, [self] {
        if (self) self->onShowRewardCallBack();
    });
    vell::core::AudioMgr::playSound("spec_award_max");
}

// With auto fight on the loop advances by way of closeReward; advancing here as well would skip a
// step.
void DungeonFightUIView::onShowRewardCallBack() {
    SCRIPT_HOOK(DungeonFightUIView, onShowRewardCallBack);
    if (contextData && !contextData->autoFight) doNextStage();
}

// Either ends the fight or sends the loop back to its first step. It relies on checkAutoFight
// still running, which holds as long as the status has not been seen as End.
void DungeonFightUIView::doNextStage() {
    SCRIPT_HOOK(DungeonFightUIView, doNextStage);
    if (!contextData) return;
    if (contextData->isLastStage) {
        contextData->gameStatus = GameStatus::End;
        closeWindow();
        return;
    }
    contextData->gameStatus = GameStatus::WaiteForEnterAni;
    contextData->update();
}

// The status moves on first and the result windows close after it. Both kinds are closed,
// whichever was shown.
void DungeonFightUIView::closeReward() {
    SCRIPT_HOOK(DungeonFightUIView, closeReward);
    doNextStage();
    if (auto* manager = vell::ui::UICenterMasterManager::Instance()) {
        manager->CloseWindow(static_cast<int>(ViewType::FightResultWin));
        manager->CloseWindow(static_cast<int>(ViewType::FightResultLose));
    }
}

// End stops the loop on its next pass, while the window itself goes 0.2 s later.
void DungeonFightUIView::closeWindow() {
    SCRIPT_HOOK(DungeonFightUIView, closeWindow);
    if (contextData) contextData->gameStatus = GameStatus::End;
    dungeon::backLater(*this);
}

void DungeonFightUIView::onShowLoseCallBack() {
    SCRIPT_HOOK(DungeonFightUIView, onShowLoseCallBack);
    if (contextData) contextData->gameStatus = GameStatus::End;
    dungeon::backToMap();
}

void DungeonFightUIView::DestroyWindow() {
    SCRIPT_HOOK(DungeonFightUIView, DestroyWindow);
    // Routines stop first so that none resumes on a half-destroyed window. Figures and bullets
    // follow while the view is still there, and the data is disposed last, since the steps before
    // may still refer to it.
    stopAllRoutines();
    if (auto* ui = view()) dungeon::releaseFigures(ui->mc_fightArea);
    if (bullets) bullets->dispose();
    bullets.reset();
    UIWindowBase::DestroyWindow();
    if (contextData) contextData->dispose();
    contextData.reset();
}
