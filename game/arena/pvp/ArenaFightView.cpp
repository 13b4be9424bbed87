/*
 * Plays an arena fight back on screen from the ArenaFightCxtData model and then leads to the next
 * screen. ShowWindow takes the model, draws both fighters and starts the FightRoundRuner routine,
 * which hands each hit to ArenaFightBulletEffect and then asks the model for the next one. The
 * effect finds the window through UIMgr and calls its setBloodBar, so window and effect share the
 * model's fightRoundData and fighter data. After the last hit, or on a click of the skip button,
 * showResult opens the dialog whose callback picks the screen to open.
 */
#include "game/arena/pvp/ArenaFightView.h"

#include <string>

#include "content/resources/ResMgr.h"
#include "core/DebugTool.h"
#include "core/StringFormat.h"
#include "engine/script/MethodHooks.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Transition.h"
#include "game/arena/ArenaLaunchers.h"
#include "game/arena/FightPlayback.h"
#include "model/ArenaText.h"
#include "model/FigureLoaders.h"
#include "ui/bindings/Lookup.h"
#include "ui/framework/BigImageBgLoader.h"
#include "ui/framework/EffectMgr.h"
#include "ui/framework/GameTool.h"
#include "ui/framework/SpineLoader.h"
#include "ui/framework/UIMgr.h"

namespace rt = engine::runtime;
using vell::ui::GameTool;
using vell::ui::UIMgr;
using vell::ui::ViewType;

namespace {

std::string hpText(double value) {
    return vell::core::StringFormat::plainDecimal(value);
}

// Gives null for a null object as well as for one that is not a SpineLoader, so callers test only
// the result.
vell::ui::SpineLoader* spine(engine::ui::UiObject* object) {
    return dynamic_cast<vell::ui::SpineLoader*>(object);
}

// Plays the effect skeleton `name` once in the loader.
void playSpine(engine::ui::UiObject* loader, std::string_view name) {
    auto* s = spine(loader);
    if (!s) return;
    // The skeleton is looked at only after loading, and a loader without one is left alone. The
    // final false makes the animation run once instead of looping.
    s->loadSpine(vell::content::ResMgr::getSpineEffectAssetsPath(name));
    if (s->skeleton2) s->skeleton2->setAnimation(0, "animation", false);
}

}  // namespace

void ArenaFightView::SetWindowId() {
    SCRIPT_HOOK(ArenaFightView, SetWindowId);
    setID(ViewType::ArenaFight);
}

void ArenaFightView::InitWindowData() {
    SCRIPT_HOOK(ArenaFightView, InitWindowData);
    resURL = "bnd/fight";
    packageName = "fight";
    componentName = "ArenaFightViewUI";
    windowData.windowGroup = vell::ui::UIWindowGroup::Mid1;
    windowData.windowType = vell::ui::UIWindowType::Normal;
    windowData.showMode = vell::ui::UIWindowShowMode::HideOtherWindow;
    windowData.navigationMode = vell::ui::UIWindowNavigationMode::NormalNavigation;
}

void ArenaFightView::InitWindow() {
    SCRIPT_HOOK(ArenaFightView, InitWindow);
    UIWindowBase::InitWindow();
    auto* ui = view();
    if (!ui || !contextData) return;
    if (auto* bg = Bnd::as<vell::ui::BigImageBgLoader>(ui->mc_bg2)) bg->loadImg(contextData->bgImage);
    // The skip button ends the playback before it opens the result. Without stopAllRoutines,
    // FightRoundRuner would go on and open the result dialog a second time after its last hit. The
    // weak reference turns a click that comes after the window is gone into a no-op.
    if (ui->btn_auto) {
        rt::Weak<ArenaFightView> self(this);
        bindButton(*ui->btn_auto, [self] {
            if (!self) return;
            self->stopAllRoutines();
            self->showResult();
        });
    }
}

// A context of another type leaves the present model in place. A replaced model is disposed here,
// and the comparison keeps a model that is shown again from being disposed while still in use. The
// routine starts last because it ends at once without a model.
void ArenaFightView::ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> context) {
    SCRIPT_HOOK(ArenaFightView, ShowWindow, context);
    if (auto model = std::dynamic_pointer_cast<ArenaFightCxtData>(context)) {
        if (contextData && contextData != model) contextData->dispose();
        contextData = std::move(model);
    }
    onDisplayUI();
    UIWindowBase::ShowWindow(contextData);
    startRoutine(FightRoundRuner());
}

// The player's figure sits inside a mask loader, while the enemy's is a direct child of the
// window. Either getter gives null when a step of the lookup fails.
HeroLoader* ArenaFightView::myFigure() const {
    SCRIPT_HOOK(ArenaFightView, myFigure);
    auto* ui = view();
    auto* mask = ui ? Bnd::as<Bnd::common::UIHeroMaskLoader>(ui->mc_hero1) : nullptr;
    return mask ? Bnd::as<HeroLoader>(mask->mc_hero) : nullptr;
}

HeroPetLoader* ArenaFightView::enemyFigure() const {
    SCRIPT_HOOK(ArenaFightView, enemyFigure);
    auto* ui = view();
    return ui ? Bnd::as<HeroPetLoader>(ui->mc_hero2) : nullptr;
}

void ArenaFightView::onDisplayUI() {
    SCRIPT_HOOK(ArenaFightView, onDisplayUI);
    auto* ui = view();
    if (!ui || !contextData) return;
    const auto& me = contextData->myHeroData;
    const auto& enemy = contextData->enemyHeroData;
    if (auto* figure = myFigure()) {
        // A skin list wins over the hero id, and an empty list still counts as present because
        // only the optional is tested. With neither a list nor an id, the player's figure stays as
        // it was.
        if (me.skinList) {
            figure->setSkinList(*me.skinList);
            figure->setMask();
        } else if (me.heroId != 0) {
            figure->setData(me.heroId);
        }
    }
    if (auto* figure = enemyFigure()) {
        if (enemy.skinList) {
            // setSkins takes no pet, so the pet is set separately here; setData takes both ids
            // together.
            figure->setSkins(*enemy.skinList);
            figure->setPet(enemy.petId);
        } else {
            figure->setData(enemy.heroId, enemy.petId);
        }
    }
    setBloodBar(ui->mc_blood1, me, false);
    setBloodBar(ui->mc_blood2, enemy, false);
}

void ArenaFightView::onBatchUpdate() {
    SCRIPT_HOOK(ArenaFightView, onBatchUpdate);
    UIWindowBase::onBatchUpdate();
    auto* ui = view();
    if (!ui || !contextData) return;
    // Both bars are first filled from the model, then the enemy's fill and health text are
    // overwritten. The order matters, since setBloodBar writes the same two fields with the
    // current health.
    setBloodBar(ui->mc_blood1, contextData->myHeroData, false);
    setBloodBar(ui->mc_blood2, contextData->enemyHeroData, false);
    // The defender enters at full health.
    if (ui->mc_blood2) {
        fight::setBarFill(ui->mc_blood2->bar, 1.0f);
        GameTool::setOptionalValue(ui->mc_blood2->txt_value, hpText(contextData->enemyHeroData.maxHpValue));
    }
    if (auto* figure = enemyFigure()) figure->setPet(contextData->enemyHeroData.petId);
}

// The health field gets the current value as its text and the maximum as its label, so 300 of 500
// is passed as "300" and "500". With ani false the bar jumps to data.progress; with true it is
// tweened there, as the bullet effect asks after a hit.
void ArenaFightView::setBloodBar(Bnd::fight::UIFightBloodBar_Arena* bloodBar, const Fighter& data, bool ani) {
    SCRIPT_HOOK(ArenaFightView, setBloodBar, bloodBar, data, ani);
    if (!bloodBar) return;
    GameTool::setOptionalValue(bloodBar->txt_name, data.name);
    GameTool::setOptionalValue(bloodBar->txt_fashion, data.talentValue);
    if (contextData) GameTool::setOptionalLabel(bloodBar->txt_fashion, contextData->talentLabel);
    if (bloodBar->txt_value) {
        GameTool::setTextValue(*bloodBar->txt_value, hpText(data.curHpValue), ani);
        GameTool::setTextLabel(*bloodBar->txt_value, hpText(data.maxHpValue));
    }
    if (!bloodBar->bar) return;
    if (ani)
        fight::tweenBarFill(*bloodBar->bar, data.progress, 0.2);
    else
        fight::setBarFill(bloodBar->bar, data.progress);
}

// The routine waits for the enter transition and then for canFight, keeping both bars hidden until
// then. Each hit but the last takes 2 seconds, 1.5 for the effect and 0.5 after the step to the
// next hit; three hits thus take 2 + 2 + 1.5 = 5.5 seconds.
rt::Routine ArenaFightView::FightRoundRuner() {
    auto* ui = view();
    if (!ui || !contextData) co_return;
    if (ui->mc_blood1) ui->mc_blood1->setVisible(false);
    if (ui->mc_blood2) ui->mc_blood2->setVisible(false);
    // The flag is shared with the transition's callback, so it stays valid even if the routine
    // ends first. A window without the transition counts as entered at once, or the wait below
    // would never finish.
    auto entered = std::make_shared<bool>(false);
    if (ui->enter)
        ui->enter->play([entered] { *entered = true; });
    else
        *entered = true;
    auto hasEntered = [entered] { return *entered; };
    co_await rt::waitUntil(hasEntered);
    co_await rt::waitSeconds(0.1);
    rt::Weak<ArenaFightView> self(this);
    auto playable = [self] { return self && self->contextData && self->contextData->canFight; };
    co_await rt::waitUntil(playable);
    // The view is fetched again because the window may have changed during the waits.
    ui = view();
    if (!ui) co_return;
    if (ui->mc_blood1) ui->mc_blood1->setVisible(true);
    if (ui->mc_blood2) ui->mc_blood2->setVisible(true);
    if (ui->fadeInBlood) ui->fadeInBlood->play();
    co_await rt::waitSeconds(0.5);
    while (contextData) {
        // A copy, so that the isLastRound tested after the wait belongs to the hit that was
        // played, even if the model has moved on.
        const auto hit = contextData->fightRoundData;
        if (auto* effects = vell::ui::EffectMgr::getInstance())
            effects->showArenaFightBulletEffect(contextData);
        co_await rt::waitSeconds(1.5);
        if (!contextData) co_return;
        if (hit.isLastRound) {
            showResult();
            co_await rt::nextFrame();
            co_return;
        }
        contextData->setNextStepData();
        co_await rt::waitSeconds(0.5);
    }
}

void ArenaFightView::showResult() {
    SCRIPT_HOOK(ArenaFightView, showResult);
    auto* ui = UIMgr::getInstance();
    if (!ui || !contextData) return;
    rt::Weak<ArenaFightView> self(this);
    auto done = [self] {
        if (self) self->resultCallBack();
    };
    const auto& d = *contextData;
    if (d.isWin) {
        // Only the first reward is passed to the win dialog. With no reward, both item values stay
        // 0, and an amount that does not parse as a number also becomes 0.
        std::int32_t itemId = 0;
        std::int32_t itemNum = 0;
        if (!d.rewardList.empty()) {
            itemId = d.rewardList.front().itemId;
            itemNum = vell::content::parseInt32(d.rewardList.front().itemNums).value_or(0);
        }
        showArenaBattleWin(*ui, d.heroTalentExp, d.score, itemId, itemNum, done);
    } else {
        showArenaBattleFailed(*ui, d.score, done);
    }
}

void ArenaFightView::resultCallBack() {
    SCRIPT_HOOK(ArenaFightView, resultCallBack);
    vell::core::DebugTool::Log("ArenaFightViews resultCallBack=======================");
    // A lost fight goes home whatever the arena status says; the status is looked at only after a
    // win.
    if (!contextData || !contextData->isWin) {
        ArenaFightCxtData::leaveFight(false);
        return;
    }
    switch (contextData->gameStatus) {
        case ArenaStatus::Ready:
            ArenaFightCxtData::leaveFight(false);
            break;
        case ArenaStatus::EnterRound:
            ArenaFightCxtData::leaveFight(true);
            break;
        case ArenaStatus::GetRewardBox:
            if (auto* ui = UIMgr::getInstance()) {
                rt::Weak<ArenaFightView> self(this);
                // Closing the loop through the same callback makes the status be read afresh after
                // the box, so a status that has become EnterRound by then leads to the round.
                showArenaTreasureBoxAward(*ui, contextData->myHeroId, [self] {
                    if (self) self->resultCallBack();
                });
            }
            break;
        case ArenaStatus::FindPlayer:
            break;
    }
}

void ArenaFightView::DestroyWindow() {
    SCRIPT_HOOK(ArenaFightView, DestroyWindow);
    // The routines stop first so that none touches the parts released below. The skeletons,
    // figures and button are reached through the view and therefore go before the base class
    // destroys the window; the model is disposed last.
    stopAllRoutines();
    if (auto* effects = vell::ui::EffectMgr::getInstance())
        effects->removeEffect(vell::ui::EffectType::ArenaFightBullet);
    if (auto* ui = view()) {
        for (auto* bullet : {ui->skillEffect1, ui->skillEffect2}) {
            if (!bullet) continue;
            for (auto* part : {bullet->start, bullet->line, bullet->end})
                if (auto* s = spine(part)) s->dispose(true);
        }
        if (auto* figure = myFigure()) figure->release();
        if (auto* figure = enemyFigure()) figure->release();
        if (ui->btn_auto) unBindButton(*ui->btn_auto);
    }
    UIWindowBase::DestroyWindow();
    if (contextData) contextData->dispose();
    contextData.reset();
}

void ArenaFightBulletEffect::play(std::shared_ptr<vell::ui::BaseWindowContextData> data) {
    SCRIPT_HOOK(ArenaFightBulletEffect, play, data);
    auto model = std::dynamic_pointer_cast<ArenaFightCxtData>(data);
    if (!model) return;
    startCoroutine(playBulletEffect(std::move(model)));
}

// The shared pointer is taken by value, so the coroutine holds the model across its waits. When
// selfId made the hit, the bullet goes from skillEffect1 to skillEffect2, mc_hero2 shakes and
// mc_blood2 changes; for the other fighter each side is swapped.
rt::Routine ArenaFightBulletEffect::playBulletEffect(std::shared_ptr<ArenaFightCxtData> contextData) {
    auto* window = vell::ui::UIMgr::getInstance()
                       ? vell::ui::UIMgr::getInstance()->GetGameWindow<ArenaFightView>(ViewType::ArenaFight)
                       : nullptr;
    auto* ui = window ? window->getUI<Bnd::fight::UIArenaFightViewUI>() : nullptr;
    if (!ui || !contextData || !ui->skillEffect1 || !ui->skillEffect2) co_return;
    const auto hit = contextData->fightRoundData;
    const bool mine = hit.attackID == arena::selfId();
    auto* source = mine ? ui->skillEffect1 : ui->skillEffect2;
    auto* target = mine ? ui->skillEffect2 : ui->skillEffect1;
    engine::ui::UiObject* figure = mine ? ui->mc_hero2 : ui->mc_hero1;
    const float base = mine ? kPlayerLineBase : kDefenderLineBase;
    playSpine(source->start, "Bullet_start");
    playSpine(source->line, mine ? "Bullet_red_line" : "Bullet_yellow_line");
    if (source->line) fight::aimBeam(*source->line, *source, *target, base);
    if (hit.isCript && figure) fight::showCriticalFlash(*ui, figure->y() + 300);
    // The raw view pointer may dangle after the wait, so a weak reference is taken before it and
    // tested after it. The window is looked up again below for the same reason.
    rt::Weak<Bnd::fight::UIArenaFightViewUI> alive(ui);
    co_await rt::waitSeconds(0.5);
    if (!alive) co_return;
    playSpine(target->end, mine ? "Bullet_yellow_end" : "Bullet_red_end");
    if (figure) fight::shake(*figure, 5, 0.8);
    auto* shown = vell::ui::UIMgr::getInstance()
                      ? vell::ui::UIMgr::getInstance()->GetGameWindow<ArenaFightView>(ViewType::ArenaFight)
                      : nullptr;
    // The bar reads the fighter's data from the model now, half a second into the hit. The round
    // routine steps the model only 1.5 seconds after starting the effect, so the values still
    // belong to this hit.
    if (shown)
        shown->setBloodBar(mine ? ui->mc_blood2 : ui->mc_blood1,
                           mine ? contextData->enemyHeroData : contextData->myHeroData, true);
    // Goes through root coordinates to turn the target's origin into a position in the window's
    // own space, where the number is placed.
    fight::showDamageNumber(*ui, ui->rootToLocal(target->localToRoot({0, 0})), hit.damage);
    co_await rt::nextFrame();
}

void ArenaFightBulletEffect::disposeEffect() {
    SCRIPT_HOOK(ArenaFightBulletEffect, disposeEffect);
    fight::disposePools();
}
