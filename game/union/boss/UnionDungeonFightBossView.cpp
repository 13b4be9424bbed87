/*
 * Shows the union boss fight and plays it, while the rules and figures stay in the view-model.
 * ShowWindow adopts a model, draws the bars, figures and hero lists, then starts the routine that
 * drives the fight. Taps go to the model, and the hero's side comes back through a watch on the
 * store entry. After the playback, showReward opens the win or lose window, whose callback either
 * ends the fight or returns it to the player. Much of the work is done by the shared dungeon
 * functions, which get this window as an argument.
 */
#include "game/union/boss/UnionDungeonFightBossView.h"

#include "core/AudioMgr.h"
#include "core/Language.h"
#include "engine/script/MethodHooks.h"
#include "engine/ui/Controller.h"
#include "engine/ui/Transition.h"
#include "game/arena/dungeon/DungeonBossFightUIView.h"
#include "game/arena/dungeon/DungeonFightUIView.h"
#include "game/union/UnionLaunchers.h"
#include "model/FigureLoaders.h"
#include "ui/bindings/Lookup.h"
#include "ui/bindings/common/commonBindings.h"
#include "ui/framework/BigImageBgLoader.h"
#include "ui/framework/EffectMgr.h"
#include "ui/framework/GameTool.h"
#include "ui/framework/UIMgr.h"

namespace rt = engine::runtime;
using vell::ui::UIMgr;
using vell::ui::ViewType;

namespace {

// The hero's figure sits one level down, inside a frame, whereas the boss's slot is itself the
// loader and is cast directly. Callers test the result, since a slot without that frame gives
// null.
HeroPetLoader* heroFigure(engine::ui::UiObject* slot) {
    auto* frame = Bnd::as<Bnd::common::UIHeroPetLoaderMC2>(slot);
    return frame ? Bnd::as<HeroPetLoader>(frame->mc_hero) : nullptr;
}

}  // namespace

// Looks the area up by view type, so the effect keeps no pointer to the window.
BossShotsEffect::Area UnionDungeonFightBulletEffect::area() const {
    return areaOf<Bnd::fight::UIUnionBossFightViewUI>(ViewType::UnionDungeonFightBoss);
}

void UnionDungeonFightBossView::SetWindowId() {
    SCRIPT_HOOK(UnionDungeonFightBossView, SetWindowId);
    setID(ViewType::UnionDungeonFightBoss);
}

// The assets come from the "fight" package, not "union". The four window settings match those of
// setScreenPackage; the package, component and bgSoung are this window's own.
void UnionDungeonFightBossView::InitWindowData() {
    SCRIPT_HOOK(UnionDungeonFightBossView, InitWindowData);
    resURL = "bnd/fight";
    packageName = "fight";
    componentName = "UnionBossFightViewUI";
    bgSoung = "bg_dungeon_fight";
    windowData.windowGroup = vell::ui::UIWindowGroup::Mid1;
    windowData.windowType = vell::ui::UIWindowType::Normal;
    windowData.showMode = vell::ui::UIWindowShowMode::HideOtherWindow;
    windowData.navigationMode = vell::ui::UIWindowNavigationMode::NormalNavigation;
}

void UnionDungeonFightBossView::InitWindow() {
    SCRIPT_HOOK(UnionDungeonFightBossView, InitWindow);
    UIWindowBase::InitWindow();
    auto* ui = view();
    if (!ui) return;
    // The callbacks hold the window weakly, so one that fires after the window is gone does
    // nothing.
    rt::Weak<UnionDungeonFightBossView> self(this);
    dungeon::bindHeroLists(ui->list_card, ui->list_txt, [self](engine::ui::UiObject& item) {
        if (self) self->onClickHeroCB(item);
    });
    if (auto* area = ui->mc_fightArea; area && area->btn_fight) {
        if (area->btn_fight->txt)
            vell::ui::GameTool::setTextLabel(*area->btn_fight->txt,
                                             vell::core::Language::getText("dungeon_btn_tp"));
        bindButton(*area->btn_fight, [self] {
            // The model is read at the moment of the click, so the button keeps working after
            // ShowWindow has swapped in another one.
            if (self && self->contextData) self->contextData->onFightButton();
        });
    }
    if (ui->btn_back)
        bindButton(*ui->btn_back, [self] {
            if (self) self->back();
        });
}

void UnionDungeonFightBossView::ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> context) {
    SCRIPT_HOOK(UnionDungeonFightBossView, ShowWindow, context);
    // A context of another type is ignored and the earlier model stays. The old model is disposed
    // only when a different one replaces it, so showing the same model again does not end it.
    if (auto model = std::dynamic_pointer_cast<UnionDungeonFightBossCxtData>(context)) {
        if (contextData && contextData != model) contextData->dispose();
        contextData = std::move(model);
    }
    // Done before drawing, because onItemRenderCard marks the chosen hero's card only while no
    // card is current.
    dungeon::unselectCard(currentCard);
    onDisplayUI();
    UIWindowBase::ShowWindow(contextData);
    // Showing an open window again would otherwise leave two routines stepping the same fight.
    stopAllRoutines();
    routine_ = startRoutine(checkAutoFight());
}

void UnionDungeonFightBossView::updateBloodBar(Bnd::fight::UIBloodbarCom* bar, const FightHeroData& data) {
    SCRIPT_HOOK(UnionDungeonFightBossView, updateBloodBar, bar, data);
    if (contextData) dungeon::setBossBar(bar, data, contextData->fashionLabel);
}

void UnionDungeonFightBossView::showFigures(const FightHeroData& mine) {
    auto* ui = view();
    auto* area = ui ? ui->mc_fightArea : nullptr;
    if (!area || !contextData) return;
    if (auto* hero = heroFigure(area->mc_hero1)) {
        // A skin list goes before the plain hero id; with neither, the figure is left as it is.
        if (mine.skinList)
            hero->setData(*mine.skinList, 0);
        else if (mine.heroId != 0)
            hero->setData(mine.heroId, 0);
    }
    if (auto* boss = Bnd::as<HeroPetLoader>(area->mc_hero2))
        boss->setData(contextData->enemtyData.heroId, contextData->enemtyData.petId);
}

void UnionDungeonFightBossView::onDisplayUI() {
    SCRIPT_HOOK(UnionDungeonFightBossView, onDisplayUI);
    auto* ui = view();
    if (!ui || !contextData) return;
    const auto& d = *contextData;
    updateBloodBar(ui->mc_blood2, d.enemtyData);
    updateBloodBar(ui->mc_blood1, d.myHeroData->Value());
    rt::Weak<UnionDungeonFightBossView> self(this);
    // The bars and figures are drawn here from the present values, and the watch brings later
    // changes of the chosen hero. It is kept in heroWatch_, which DestroyWindow empties.
    heroWatch_ = UnionDungeonFightBossCxtData::HeroEntry::onProperValueChanged(
        DungeonFightBossCxtData::kHeroKey, [self](const FightHeroData&, const FightHeroData& current, bool) {
            if (self) self->onHeroDataChange(current);
        });
    if (auto* area = ui->mc_fightArea) {
        if (auto* bg = Bnd::as<vell::ui::BigImageBgLoader>(area->mc_bg1)) bg->loadImg(d.imgUrl1);
        if (auto* bg = Bnd::as<vell::ui::BigImageBgLoader>(area->mc_bg2)) bg->loadImg(d.imgUrl2);
        if (area->mc_bg2) area->mc_bg2->setPosition(0, 0);
    }
    showFigures(d.myHeroData->Value());
    dungeon::showHeroListsOf(*this);
}

void UnionDungeonFightBossView::onHeroDataChange(const FightHeroData& data) {
    SCRIPT_HOOK(UnionDungeonFightBossView, onHeroDataChange, data);
    auto* ui = view();
    // During Fighting a change of the entry is not drawn, so it cannot overwrite the bar and
    // figure in the middle of the playback. The attack answer writes the entry in RequestFinish,
    // before that, and is therefore drawn.
    if (!ui || !contextData || contextData->gameStatus == GameStatus::Fighting) return;
    updateBloodBar(ui->mc_blood1, data);
    showFigures(data);
}

void UnionDungeonFightBossView::onItemRenderCard(int index, Bnd::fight::UIHeroCardItem* item,
                                                 const DungeonHeroData& data) {
    SCRIPT_HOOK(UnionDungeonFightBossView, onItemRenderCard, index, item, data);
    if (!item || !contextData) return;
    dungeon::renderHeroCard(*this, item, data);
    // Only the first matching card is selected; later renders of the list leave the player's
    // current card alone.
    if (data.id == contextData->curHeroId && !currentCard) setSelecteHero(item, data.id);
}

void UnionDungeonFightBossView::onItemRenderText(int index, Bnd::fight::UIHeroTextItem* item,
                                                 const DungeonHeroData& data) {
    SCRIPT_HOOK(UnionDungeonFightBossView, onItemRenderText, index, item, data);
    dungeon::renderHeroText(item, data);
}

void UnionDungeonFightBossView::onClickHeroCB(engine::ui::UiObject& item) {
    SCRIPT_HOOK(UnionDungeonFightBossView, onClickHeroCB, item);
    dungeon::clickHeroCard(*this, item);
}

void UnionDungeonFightBossView::setSelecteHero(Bnd::fight::UIHeroCardItem* card, int heroId) {
    SCRIPT_HOOK(UnionDungeonFightBossView, setSelecteHero, card, heroId);
    dungeon::selectHeroCard(*this, card, heroId);
}

// The coroutine that ShowWindow starts and that stopAllRoutines ends, on a new show as well as on
// destruction.
rt::Routine UnionDungeonFightBossView::checkAutoFight() {
    return dungeon::bossFightStepsOf(*this);
}

void UnionDungeonFightBossView::playEnterAni() {
    SCRIPT_HOOK(UnionDungeonFightBossView, playEnterAni);
    dungeon::playBossEnterAni(*this);
}

void UnionDungeonFightBossView::starFight() {
    SCRIPT_HOOK(UnionDungeonFightBossView, starFight);
    // The effect started here is the one DestroyWindow removes when the window goes away in the
    // middle of a fight.
    dungeon::playBossFight(*this, &vell::ui::EffectMgr::showUnionDungeonFightBulletEffect,
                           static_cast<float>(playTime));
}

void UnionDungeonFightBossView::showReward() {
    SCRIPT_HOOK(UnionDungeonFightBossView, showReward);
    auto* ui = UIMgr::getInstance();
    if (!ui || !contextData) return;
    rt::Weak<UnionDungeonFightBossView> self(this);
    const auto& d = *contextData;
    // FightLose means the boss survived the attack, so the fight goes on: closing the lose window
    // leads to onFailCallBack and back to play. A win leads to closeWindow. Both windows show the
    // rewards and the damage of this attack.
    if (d.fightResult == FightResult::FightLose) {
        showUnionFightLose(*ui, d.rewardList, d.bossName, d.currentDamageText, [self] {
            if (self) self->onFailCallBack();
        });
        vell::core::AudioMgr::playSound("spec_dungeon_fight_f");
        return;
    }
    showUnionFightWin(*ui, d.rewardList, d.bossName, d.currentDamageText, [self] {
        if (self) self->closeWindow();
    });
    vell::core::AudioMgr::playSound("spec_award_max");
}

void UnionDungeonFightBossView::onFailCallBack() {
    SCRIPT_HOOK(UnionDungeonFightBossView, onFailCallBack);
    dungeon::backToPlay(*this);
}

void UnionDungeonFightBossView::closeWindow() {
    SCRIPT_HOOK(UnionDungeonFightBossView, closeWindow);
    // Set before leaving, so until the window is gone the fight button and both requests do
    // nothing and a late attack answer is not played.
    if (contextData) contextData->gameStatus = GameStatus::End;
    dungeon::backLater(*this);
}

void UnionDungeonFightBossView::SureToBuyFightTimes() {
    SCRIPT_HOOK(UnionDungeonFightBossView, SureToBuyFightTimes);
    // No status test is needed here, since BuyFightTimesReq sends only in WaiteForPlay.
    if (contextData) contextData->BuyFightTimesReq();
}

void UnionDungeonFightBossView::DestroyWindow() {
    SCRIPT_HOOK(UnionDungeonFightBossView, DestroyWindow);
    // The routine and the watch go first, so neither draws on widgets that are being released
    // below.
    stopAllRoutines();
    heroWatch_ = {};
    if (auto* effects = vell::ui::EffectMgr::getInstance())
        effects->removeEffect(vell::ui::EffectType::UnionFightBullet);
    // The shots, figures and list handler are released while view() still leads to them, before
    // the base class destroys the window.
    if (auto* ui = view()) {
        if (auto* area = ui->mc_fightArea) {
            dungeon::disposeShots({area->skillEffect1, area->skillEffect2});
            if (auto* hero = heroFigure(area->mc_hero1)) hero->release();
            if (auto* boss = Bnd::as<HeroPetLoader>(area->mc_hero2)) boss->release();
        }
        if (ui->list_card) ui->list_card->onClickItem().clear();
    }
    UIWindowBase::DestroyWindow();
    // The model goes last, after everything that reads it has stopped.
    if (contextData) contextData->dispose();
    contextData.reset();
}
