#include "game/arena/dungeon/DungeonBossFightUIView.h"

#include "core/AudioMgr.h"
#include "core/StringFormat.h"
#include "engine/script/MethodHooks.h"
#include "engine/ui/Controller.h"
#include "engine/ui/Events.h"
#include "engine/ui/List.h"
#include "engine/ui/ScrollPane.h"
#include "engine/ui/Transition.h"
#include "game/arena/dungeon/Bloodbar.h"
#include "game/arena/dungeon/DungeonFightUIView.h"
#include "game/arena/dungeon/DungeonRules.h"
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

namespace {

engine::ui::Loader* loaderOf(engine::ui::UiObject* slot) {
    auto* item = dynamic_cast<Bnd::common::UIItemMc*>(slot);
    return item ? item->loader_img : nullptr;
}

}  // namespace

void DungeonBossFightUIView::SetWindowId() {
    SCRIPT_HOOK(DungeonBossFightUIView, SetWindowId);
    setID(ViewType::DungeoBossFight);
}

void DungeonBossFightUIView::InitWindowData() {
    SCRIPT_HOOK(DungeonBossFightUIView, InitWindowData);
    resURL = "bnd/fight";
    packageName = "fight";
    componentName = "BossFightViewUI";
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
    if (ui->list_card) {
        ui->list_card->onClickItem().set([self](engine::ui::EventContext& context) {
            auto* item = std::any_cast<engine::ui::UiObject*>(&context.data);
            if (self && item && *item) self->onCardClick(**item);
        });
        ui->list_card->on(engine::ui::events::kScroll).set([self](engine::ui::EventContext&) {
            auto* v = self ? self->view() : nullptr;
            if (!v || !v->list_card || !v->list_txt || !v->list_card->scrollPane() ||
                !v->list_txt->scrollPane())
                return;
            v->list_txt->scrollPane()->setPosX(v->list_card->scrollPane()->posX());
        });
    }
}

void DungeonBossFightUIView::ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> context) {
    SCRIPT_HOOK(DungeonBossFightUIView, ShowWindow, context);
    if (auto model = std::dynamic_pointer_cast<DungeonFightBossCxtData>(context)) {
        if (contextData && contextData != model) contextData->dispose();
        contextData = std::move(model);
    }
    UIWindowBase::ShowWindow(contextData);
    if (auto* card = currentCard.get(); card && card->cSelectType) card->cSelectType->setSelectedIndex(0);
    currentCard = {};
    onDisplayUI();
    stopRoutine(routine_);
    routine_ = startRoutine(checkAutoFight());
}

void DungeonBossFightUIView::setBar(Bnd::fight::UIBloodbarCom* bar, const FightHeroData& data) {
    SCRIPT_HOOK(DungeonBossFightUIView, setBar, bar, data);
    if (!bar || !contextData) return;
    GameTool::setOptionalLabel(bar->txt_name, data.name);
    GameTool::setOptionalLabel(bar->txt_value, data.FaishValue);
    GameTool::setOptionalLabel(bar->txt_fashion, contextData->fashionLabel);
    if (auto* pbar = dynamic_cast<Bloodbar*>(bar->pbar)) pbar->Init(data.maxHpValue, data.curHpValue);
}

void DungeonBossFightUIView::onDisplayUI() {
    SCRIPT_HOOK(DungeonBossFightUIView, onDisplayUI);
    auto* ui = view();
    if (!ui || !contextData) return;
    const auto& d = *contextData;
    setBar(ui->mc_blood2, d.enemtyData);
    setBar(ui->mc_blood1, d.myHeroData->Value());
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
    auto list = std::make_shared<const std::vector<DungeonHeroData>>(d.fightHeroList);
    if (ui->list_card)
        GameTool::setList<DungeonHeroData, Bnd::fight::UIHeroCardItem>(
            *ui->list_card, list,
            [self](int32_t index, Bnd::fight::UIHeroCardItem* item, DungeonHeroData row) {
                if (self) self->onItemRenderCard(index, item, row);
            });
    if (ui->list_txt)
        GameTool::setList<DungeonHeroData, Bnd::fight::UIHeroTextItem>(
            *ui->list_txt, list,
            [self](int32_t index, Bnd::fight::UIHeroTextItem* item, DungeonHeroData row) {
                if (self) self->onItemRenderText(index, item, row);
            });
    if (ui->list_card)
        for (std::size_t i = 0; i < d.fightHeroList.size(); ++i)
            if (d.fightHeroList[i].id == d.curHeroId) ui->list_card->scrollToView(static_cast<int>(i));
}

void DungeonBossFightUIView::onHeroDataChange(const FightHeroData& data) {
    SCRIPT_HOOK(DungeonBossFightUIView, onHeroDataChange, data);
    auto* ui = view();
    if (!ui || !contextData || contextData->gameStatus == GameStatus::Fighting) return;
    setBar(ui->mc_blood1, data);
    if (ui->mc_fightArea) dungeon::showFigures(ui->mc_fightArea, data, contextData->enemtyData);
}

void DungeonBossFightUIView::onItemRenderCard(int index, Bnd::fight::UIHeroCardItem* item,
                                              const DungeonHeroData& data) {
    SCRIPT_HOOK(DungeonBossFightUIView, onItemRenderCard, index, item, data);
    if (!item || !contextData) return;
    if (auto* thumb = dynamic_cast<Bnd::common::UIItemMc*>(item->mc_heroThumb))
        if (auto* type = thumb->getController("cType")) type->setSelectedIndex(0);
    if (auto* loader = loaderOf(item->mc_heroThumb)) loadImge(*loader, data.thumb);
    if (auto* loader = loaderOf(item->mc_heroQuality)) loadImge(*loader, data.qualityIcon);
    item->setData(data);
    if (item->status) item->status->setSelectedIndex(static_cast<int>(data.status));
    if (data.id == contextData->curHeroId && !currentCard) setSelecteHero(item, -1);
}

void DungeonBossFightUIView::onItemRenderText(int index, Bnd::fight::UIHeroTextItem* item,
                                              const DungeonHeroData& data) {
    SCRIPT_HOOK(DungeonBossFightUIView, onItemRenderText, index, item, data);
    if (!item) return;
    GameTool::setOptionalLabel(item->txt_name, data.name);
    GameTool::setOptionalLabel(item->txt_value,
                               StringFormat::getFashionFormat(static_cast<std::int64_t>(data.fashion)));
}

void DungeonBossFightUIView::onCardClick(engine::ui::UiObject& item) {
    SCRIPT_HOOK(DungeonBossFightUIView, onCardClick, item);
    const auto* row = std::any_cast<DungeonHeroData>(&item.data());
    if (!row || !contextData) return;
    if (row->status == FightStatus::Dead) {
        if (auto* ui = UIMgr::getInstance()) ui->showTipBox(contextData->tipText, nullptr);
        return;
    }
    setSelecteHero(dynamic_cast<Bnd::fight::UIHeroCardItem*>(&item), row->id);
}

void DungeonBossFightUIView::setSelecteHero(Bnd::fight::UIHeroCardItem* card, int heroId) {
    SCRIPT_HOOK(DungeonBossFightUIView, setSelecteHero, card, heroId);
    if (auto* old = currentCard.get(); old && old->cSelectType) old->cSelectType->setSelectedIndex(0);
    if (card && card->cSelectType) card->cSelectType->setSelectedIndex(1);
    currentCard = rt::Weak<Bnd::fight::UIHeroCardItem>(card);
    if (heroId != -1 && contextData) contextData->setFightHero(heroId);
}

rt::Routine DungeonBossFightUIView::checkAutoFight() {
    rt::Weak<DungeonBossFightUIView> self(this);
    while (self && self->contextData) {
        auto& s = *self->contextData;
        switch (s.gameStatus) {
            case GameStatus::WaiteForEnterAni: {
                s.gameStatus = GameStatus::EnterAniPlaying;
                auto* ui = self->view();
                dungeon::playEnter(
                    ui && ui->mc_fightArea ? ui->mc_fightArea->bossEnterAni : nullptr,
                    std::shared_ptr<GameStatus>(self->contextData, &self->contextData->gameStatus));
                break;
            }
            case GameStatus::RequestFinish:
                dungeon::setFightButtonShown(self->view() ? self->view()->mc_fightArea : nullptr, false);
                self->starFight();
                break;
            case GameStatus::FightEnd:
                s.gameStatus = GameStatus::Result;
                co_await rt::waitSeconds(1);
                if (!self) co_return;
                self->showReward();
                break;
            case GameStatus::End:
                co_await rt::nextFrame();
                co_return;
            default:
                break;
        }
        co_await rt::nextFrame();
    }
}

void DungeonBossFightUIView::starFight() {
    SCRIPT_HOOK(DungeonBossFightUIView, starFight);
    auto* ui = view();
    if (!ui || !contextData) return;
    contextData->gameStatus = GameStatus::Fighting;
    std::weak_ptr<DungeonFightBossCxtData> model = contextData;
    auto done = [model] {
        if (auto m = model.lock()) m->gameStatus = GameStatus::FightEnd;
    };
    if (auto* effects = vell::ui::EffectMgr::getInstance())
        effects->showDungeonBossFightBulletEffect(done);
    else
        done();
    const FightHeroData mine = contextData->myHeroData->Value();
    for (auto [bar, target] : {std::pair{ui->mc_blood1, mine.taretHp},
                               std::pair{ui->mc_blood2, contextData->enemtyData.taretHp}}) {
        auto* pbar = bar ? dynamic_cast<Bloodbar*>(bar->pbar) : nullptr;
        if (!pbar) continue;
        rt::Weak<Bnd::fight::UIBloodbarCom> weak(bar);
        pbar->TweenTo(target, static_cast<float>(playTime), [weak](double value) {
            if (weak) GameTool::setOptionalLabel(weak->txt_value, StringFormat::getMoneyFormat(value));
        });
    }
}

void DungeonBossFightUIView::showReward() {
    SCRIPT_HOOK(DungeonBossFightUIView, showReward);
    auto* ui = UIMgr::getInstance();
    if (!ui || !contextData) return;
    rt::Weak<DungeonBossFightUIView> self(this);
    if (contextData->fightResult == FightResult::FightLose) {
        ui->showFightResultLose(FightType::Dungeon_Boss, contextData->currentDamageText, [self] {
            if (self) self->onFailCallBack();
        });
        vell::core::AudioMgr::playSound("spec_dungeon_fight_f");
        return;
    }
    ui->showFightResultWin(contextData->rewardList, contextData->extendReward, [self] {
        if (self) self->closeWindow();
    });
    vell::core::AudioMgr::playSound("spec_award_max");
}

void DungeonBossFightUIView::onFailCallBack() {
    SCRIPT_HOOK(DungeonBossFightUIView, onFailCallBack);
    if (auto* card = currentCard.get(); card && card->cSelectType) card->cSelectType->setSelectedIndex(0);
    currentCard = {};
    if (auto* ui = view()) dungeon::setFightButtonShown(ui->mc_fightArea, true);
    if (!contextData) return;
    contextData->gameStatus = GameStatus::WaiteForPlay;
    contextData->update();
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
            for (auto* shot : {area->skillEffect1, area->skillEffect2}) {
                if (!shot) continue;
                for (auto* part : {shot->start, shot->line, shot->end})
                    if (auto* s = dynamic_cast<vell::ui::SpineLoader*>(part)) s->dispose(true);
            }
            dungeon::releaseFigures(area);
        }
        if (ui->list_card) ui->list_card->onClickItem().clear();
    }
    UIWindowBase::DestroyWindow();
    if (contextData) contextData->dispose();
    contextData.reset();
}
