#include "game/arena/dungeon/DungeonBossFightUIView.h"

#include "core/AudioMgr.h"
#include "core/StringFormat.h"
#include "engine/script/MethodHooks.h"
#include "engine/ui/Controller.h"
#include "engine/ui/Events.h"
#include "engine/ui/List.h"
#include "engine/ui/ScrollPane.h"
#include "engine/ui/Transition.h"
#include "game/arena/ArenaLaunchers.h"
#include "game/arena/dungeon/Bloodbar.h"
#include "game/arena/dungeon/DungeonFightUIView.h"
#include "game/arena/dungeon/DungeonRules.h"
#include "ui/bindings/Lookup.h"
#include "ui/bindings/common/commonBindings.h"
#include "ui/framework/EffectMgr.h"
#include "ui/framework/GameTool.h"
#include "ui/framework/SpineLoader.h"
#include "ui/framework/UICenterMasterManager.h"
#include "ui/framework/UIMgr.h"

namespace rt = engine::runtime;
using vell::core::StringFormat;
using vell::ui::GameTool;
using vell::ui::UIMgr;
using vell::ui::ViewType;

void DungeonBossFightUIView::SetWindowId() {
    SCRIPT_HOOK(DungeonBossFightUIView, SetWindowId);
    setID(ViewType::DungeoBossFight);
}

void DungeonBossFightUIView::InitWindowData() {
    SCRIPT_HOOK(DungeonBossFightUIView, InitWindowData);
    resURL = "bnd/fight";
    packageName = "fight";
    componentName = "BossFightViewUI";
    bgSoung = "bg_dungeon_fight";
    windowData.windowGroup = vell::ui::UIWindowGroup::Mid1;
    windowData.windowType = vell::ui::UIWindowType::Normal;
    windowData.showMode = vell::ui::UIWindowShowMode::HideOtherWindow;
    windowData.navigationMode = vell::ui::UIWindowNavigationMode::NormalNavigation;
}

void DungeonBossFightUIView::InitWindow() {
    SCRIPT_HOOK(DungeonBossFightUIView, InitWindow);
    UIWindowBase::InitWindow();
    auto* ui = view();
    if (!ui) return;
    rt::Weak<DungeonBossFightUIView> self(this);
    if (ui->mc_fightArea && ui->mc_fightArea->btn_fight)
        bindButton(*ui->mc_fightArea->btn_fight, [self] {
            if (self && self->contextData) self->contextData->onFightButton();
        });
    if (ui->btn_back)
        bindButton(*ui->btn_back, [self] {
            if (self) dungeon::leaveFight(*self);
        });
    dungeon::bindHeroLists(ui->list_card, ui->list_txt, [self](engine::ui::UiObject& item) {
        if (self) self->onCardClick(item);
    });
}

void DungeonBossFightUIView::ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> context) {
    SCRIPT_HOOK(DungeonBossFightUIView, ShowWindow, context);
    if (auto model = std::dynamic_pointer_cast<DungeonFightBossCxtData>(context)) {
        if (contextData && contextData != model) contextData->dispose();
        contextData = std::move(model);
    }
    UIWindowBase::ShowWindow(contextData);
    dungeon::unselectCard(currentCard);
    onDisplayUI();
    stopRoutine(routine_);
    routine_ = startRoutine(checkAutoFight());
}

void DungeonBossFightUIView::onDisplayUI() {
    SCRIPT_HOOK(DungeonBossFightUIView, onDisplayUI);
    auto* ui = view();
    if (!ui || !contextData) return;
    const auto& d = *contextData;
    dungeon::setBossBar(ui->mc_blood2, d.enemtyData, d.fashionLabel);
    dungeon::setBossBar(ui->mc_blood1, d.myHeroData->Value(), d.fashionLabel);
    rt::Weak<DungeonBossFightUIView> self(this);
    heroWatch_ = DungeonFightBossCxtData::HeroEntry::onProperValueChanged(
        DungeonFightBossCxtData::kHeroKey, [self](const FightHeroData&, const FightHeroData& current, bool) {
            if (self) self->onHeroDataChange(current);
        });
    if (auto* area = ui->mc_fightArea) {
        if (area->btn_fight && area->btn_fight->txt) area->btn_fight->txt->setText(d.buttonLabel);
        if (area->mc_talkBubble && area->mc_talkBubble->txt) area->mc_talkBubble->txt->setText(d.bubbleMsg);
        dungeon::showFigures(area, d.myHeroData->Value(), d.enemtyData);
        dungeon::showScene(*this, area, d.scene);
    }
    dungeon::showHeroListsOf(*this);
}

void DungeonBossFightUIView::onHeroDataChange(const FightHeroData& data) {
    SCRIPT_HOOK(DungeonBossFightUIView, onHeroDataChange, data);
    auto* ui = view();
    if (!ui || !contextData || contextData->gameStatus == GameStatus::Fighting) return;
    dungeon::setBossBar(ui->mc_blood1, data, contextData->fashionLabel);
    if (ui->mc_fightArea) dungeon::showFigures(ui->mc_fightArea, data, contextData->enemtyData);
}

void DungeonBossFightUIView::onItemRenderCard(int index, Bnd::fight::UIHeroCardItem* item,
                                              const DungeonHeroData& data) {
    SCRIPT_HOOK(DungeonBossFightUIView, onItemRenderCard, index, item, data);
    if (!item || !contextData) return;
    dungeon::renderHeroCard(*this, item, data);
    if (data.id == contextData->curHeroId && !currentCard) setSelecteHero(item, -1);
}

void DungeonBossFightUIView::onItemRenderText(int index, Bnd::fight::UIHeroTextItem* item,
                                              const DungeonHeroData& data) {
    SCRIPT_HOOK(DungeonBossFightUIView, onItemRenderText, index, item, data);
    dungeon::renderHeroText(item, data);
}

void DungeonBossFightUIView::onCardClick(engine::ui::UiObject& item) {
    SCRIPT_HOOK(DungeonBossFightUIView, onCardClick, item);
    dungeon::clickHeroCard(*this, item);
}

void DungeonBossFightUIView::setSelecteHero(Bnd::fight::UIHeroCardItem* card, int heroId) {
    SCRIPT_HOOK(DungeonBossFightUIView, setSelecteHero, card, heroId);
    dungeon::selectHeroCard(*this, card, heroId);
}

rt::Routine DungeonBossFightUIView::checkAutoFight() {
    return dungeon::bossFightStepsOf(*this);
}

void DungeonBossFightUIView::playEnterAni() {
    SCRIPT_HOOK(DungeonBossFightUIView, playEnterAni);
    dungeon::playBossEnterAni(*this);
}

void DungeonBossFightUIView::starFight() {
    SCRIPT_HOOK(DungeonBossFightUIView, starFight);
    dungeon::playBossFight(*this, &vell::ui::EffectMgr::showDungeonBossFightBulletEffect,
                           static_cast<float>(playTime));
}

void DungeonBossFightUIView::showReward() {
    SCRIPT_HOOK(DungeonBossFightUIView, showReward);
    auto* ui = UIMgr::getInstance();
    if (!ui || !contextData) return;
    rt::Weak<DungeonBossFightUIView> self(this);
    if (contextData->fightResult == FightResult::FightLose) {
        showFightResultLose(*ui, FightType::Dungeon_Boss, contextData->currentDamageText, [self] {
            if (self) self->onFailCallBack();
        });
        vell::core::AudioMgr::playSound("spec_dungeon_fight_f");
        return;
    }
    showFightResultWin(*ui, contextData->rewardList, contextData->extendReward, [self] {
        if (self) self->closeWindow();
    });
    vell::core::AudioMgr::playSound("spec_award_max");
}

void DungeonBossFightUIView::onFailCallBack() {
    SCRIPT_HOOK(DungeonBossFightUIView, onFailCallBack);
    dungeon::backToPlay(*this);
}

void DungeonBossFightUIView::closeWindow() {
    SCRIPT_HOOK(DungeonBossFightUIView, closeWindow);
    if (contextData) contextData->gameStatus = GameStatus::End;
    dungeon::backLater(*this);
}

void DungeonBossFightUIView::DestroyWindow() {
    SCRIPT_HOOK(DungeonBossFightUIView, DestroyWindow);
    stopAllRoutines();
    heroWatch_ = {};
    if (auto* effects = vell::ui::EffectMgr::getInstance())
        effects->removeEffect(vell::ui::EffectType::DungeonBossFightBullet);
    if (auto* ui = view()) {
        if (auto* area = ui->mc_fightArea) {
            dungeon::disposeShots({area->skillEffect1, area->skillEffect2});
            dungeon::releaseFigures(area);
        }
        if (ui->list_card) ui->list_card->onClickItem().clear();
    }
    UIWindowBase::DestroyWindow();
    if (contextData) contextData->dispose();
    contextData.reset();
}

namespace dungeon {

void setBossBar(Bnd::fight::UIBloodbarCom* bar, const FightHeroData& data, const std::string& fashionLabel) {
    if (!bar) return;
    GameTool::setOptionalValue(bar->txt_name, data.name);
    GameTool::setOptionalValue(bar->txt_value, data.FaishValue);
    GameTool::setOptionalLabel(bar->txt_fashion, fashionLabel);
    if (auto* pbar = Bnd::as<Bloodbar>(bar->pbar)) pbar->Init(data.maxHpValue, data.curHpValue);
}

void runBossBars(std::initializer_list<std::pair<Bnd::fight::UIBloodbarCom*, double>> bars, float seconds) {
    for (auto [bar, target] : bars) {
        auto* pbar = bar ? Bnd::as<Bloodbar>(bar->pbar) : nullptr;
        if (!pbar) continue;
        rt::Weak<Bnd::fight::UIBloodbarCom> weak(bar);
        pbar->TweenTo(target, seconds, [weak](double value) {
            if (weak) GameTool::setOptionalValue(weak->txt_value, StringFormat::getMoneyFormat(value));
        });
    }
}

void bindHeroLists(engine::ui::List* cards, engine::ui::List* texts,
                   std::function<void(engine::ui::UiObject&)> onClick) {
    if (!cards) return;
    cards->onClickItem().set([onClick = std::move(onClick)](engine::ui::EventContext& context) {
        auto* item = std::any_cast<engine::ui::UiObject*>(&context.data);
        if (item && *item) onClick(**item);
    });
    rt::Weak<engine::ui::List> from(cards), to(texts);
    cards->on(engine::ui::events::kScroll).set([from, to](engine::ui::EventContext&) {
        if (!from || !to || !from->scrollPane() || !to->scrollPane()) return;
        to->scrollPane()->setPosX(from->scrollPane()->posX());
    });
}

void showHeroLists(engine::ui::List* cards, engine::ui::List* texts,
                   const std::vector<DungeonHeroData>& heroes, int curHeroId,
                   std::function<void(int, Bnd::fight::UIHeroCardItem*, const DungeonHeroData&)> renderCard,
                   std::function<void(int, Bnd::fight::UIHeroTextItem*, const DungeonHeroData&)> renderText) {
    auto list = std::make_shared<const std::vector<DungeonHeroData>>(heroes);
    if (cards)
        GameTool::setList<DungeonHeroData, Bnd::fight::UIHeroCardItem>(
            *cards, list, [renderCard](int32_t index, Bnd::fight::UIHeroCardItem* item, DungeonHeroData row) {
                renderCard(index, item, row);
            });
    if (texts)
        GameTool::setList<DungeonHeroData, Bnd::fight::UIHeroTextItem>(
            *texts, list, [renderText](int32_t index, Bnd::fight::UIHeroTextItem* item, DungeonHeroData row) {
                renderText(index, item, row);
            });
    if (cards)
        for (std::size_t i = 0; i < heroes.size(); ++i)
            if (heroes[i].id == curHeroId) cards->scrollToView(static_cast<int>(i));
}

void renderHeroCard(vell::ui::UIWindowBase& window, Bnd::fight::UIHeroCardItem* item,
                    const DungeonHeroData& data) {
    if (!item) return;
    if (auto* thumb = Bnd::as<Bnd::common::UIHeroThumbItem>(item->mc_heroThumb)) {
        if (thumb->cType) thumb->cType->setSelectedIndex(0);
        if (thumb->loader_img) window.loadImge(*thumb->loader_img, data.thumb);
    }
    if (auto* quality = Bnd::as<Bnd::common::UIHeroQualityItem>(item->mc_heroQuality))
        if (quality->loader_img) window.loadImge(*quality->loader_img, data.qualityIcon);
    item->setData(data);
    if (item->status) item->status->setSelectedIndex(static_cast<int>(data.status));
}

void renderHeroText(Bnd::fight::UIHeroTextItem* item, const DungeonHeroData& data) {
    if (!item) return;
    GameTool::setOptionalValue(item->txt_name, data.name);
    GameTool::setOptionalValue(item->txt_value,
                               StringFormat::getFashionFormat(static_cast<std::int64_t>(data.fashion)));
}

const DungeonHeroData* cardHero(engine::ui::UiObject& item) {
    return std::any_cast<DungeonHeroData>(&item.data());
}

void unselectCard(rt::Weak<Bnd::fight::UIHeroCardItem>& card) {
    if (auto* c = card.get(); c && c->cSelectType) c->cSelectType->setSelectedIndex(0);
    card = {};
}

void disposeShots(std::initializer_list<Bnd::fight::UIbulletCom*> shots) {
    for (auto* shot : shots) {
        if (!shot) continue;
        for (auto* part : {shot->start, shot->line, shot->end})
            if (auto* s = Bnd::as<vell::ui::SpineLoader>(part)) s->dispose(true);
    }
}

rt::Routine bossFightSteps(rt::Weak<vell::ui::UIWindowBase> window, std::weak_ptr<GameStatus> status,
                           BossFightSteps steps) {
    const auto open = [&window] { return window && window->isShown; };
    while (open()) {
        auto s = status.lock();
        if (!s) co_return;
        switch (*s) {
            case GameStatus::WaiteForEnterAni:
                *s = GameStatus::EnterAniPlaying;
                steps.playEnterAni();
                break;
            case GameStatus::RequestFinish:
                steps.startFight();
                break;
            case GameStatus::FightEnd:
                *s = GameStatus::Result;
                s.reset();
                co_await rt::waitSeconds(1);
                if (!open()) co_return;
                steps.showReward();
                break;
            case GameStatus::End:
                co_return;
            default:
                break;
        }
        s.reset();
        co_await rt::nextFrame();
    }
}

}  // namespace dungeon
