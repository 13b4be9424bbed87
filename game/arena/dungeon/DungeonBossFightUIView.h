#pragma once
// The fight of a boss stage: the hero cards with their standing, the boss and hero bars in segments,
// the two shots of the boss bullet effect, the result screens and the bought retries.

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/Subscription.h"
#include "engine/runtime/Routine.h"
#include "game/arena/dungeon/DungeonFightBossCxtData.h"
#include "game/arena/dungeon/DungeonFightUIView.h"
#include "ui/bindings/fight/fightBindings.h"
#include "ui/framework/EffectMgr.h"
#include "ui/framework/UIMgr.h"
#include "ui/framework/UIWindowBase.h"

class DungeonBossFightUIView : public vell::ui::UIWindowBase {
  public:
    static constexpr double playTime = 2;

    std::shared_ptr<DungeonFightBossCxtData> contextData;
    engine::runtime::Weak<Bnd::fight::UIHeroCardItem> currentCard;

    void SetWindowId() override;
    void InitWindowData() override;
    void InitWindow() override;
    void ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> context) override;
    void onDisplayUI() override;
    void onHeroDataChange(const FightHeroData& data);
    void onItemRenderCard(int index, Bnd::fight::UIHeroCardItem* item, const DungeonHeroData& data);
    void onItemRenderText(int index, Bnd::fight::UIHeroTextItem* item, const DungeonHeroData& data);
    void onCardClick(engine::ui::UiObject& item);
    void setSelecteHero(Bnd::fight::UIHeroCardItem* card, int heroId);
    engine::runtime::Routine checkAutoFight();
    void playEnterAni();
    void starFight();
    void showReward();
    void onFailCallBack();
    void closeWindow();
    void DestroyWindow() override;

    Bnd::fight::UIBossFightViewUI* view() const { return getUI<Bnd::fight::UIBossFightViewUI>(); }

  private:
    engine::runtime::RoutineHandle routine_;
    vell::core::Subscription heroWatch_;
};

// Shared by the boss fights of the dungeon and of the union: the bars, the hero cards and names, the
// shot loaders and the per-frame steps.
namespace dungeon {
// A bar at rest: its name, shown value and label, the bar from its maximum to its current health.
void setBossBar(Bnd::fight::UIBloodbarCom* bar, const FightHeroData& data, const std::string& fashionLabel);
// Each bar runs to its target over `seconds`, its value text following the tweened health.
void runBossBars(std::initializer_list<std::pair<Bnd::fight::UIBloodbarCom*, double>> bars, float seconds);
// Card clicks go to `onClick`; the names under the cards follow the cards' scrolling.
void bindHeroLists(engine::ui::List* cards, engine::ui::List* texts,
                   std::function<void(engine::ui::UiObject&)> onClick);
// Both lists show `heroes`; the cards scroll to hero `curHeroId`.
void showHeroLists(engine::ui::List* cards, engine::ui::List* texts,
                   const std::vector<DungeonHeroData>& heroes, int curHeroId,
                   std::function<void(int, Bnd::fight::UIHeroCardItem*, const DungeonHeroData&)> renderCard,
                   std::function<void(int, Bnd::fight::UIHeroTextItem*, const DungeonHeroData&)> renderText);
// The same for window W with its own card and name renderers.
template <class W>
void showHeroListsOf(W& window) {
    auto* ui = window.view();
    if (!ui || !window.contextData) return;
    engine::runtime::Weak<W> self(&window);
    showHeroLists(
        ui->list_card, ui->list_txt, window.contextData->fightHeroList, window.contextData->curHeroId,
        [self](int index, Bnd::fight::UIHeroCardItem* item, const DungeonHeroData& row) {
            if (self) self->onItemRenderCard(index, item, row);
        },
        [self](int index, Bnd::fight::UIHeroTextItem* item, const DungeonHeroData& row) {
            if (self) self->onItemRenderText(index, item, row);
        });
}
// A card: thumb, quality, its hero record and the standing page.
void renderHeroCard(vell::ui::UIWindowBase& window, Bnd::fight::UIHeroCardItem* item,
                    const DungeonHeroData& data);
void renderHeroText(Bnd::fight::UIHeroTextItem* item, const DungeonHeroData& data);
// The hero record a clicked card keeps; null for another object.
const DungeonHeroData* cardHero(engine::ui::UiObject& item);
// Unselects the card.
void unselectCard(engine::runtime::Weak<Bnd::fight::UIHeroCardItem>& card);
// Releases the animations of both shot anchors.
void disposeShots(std::initializer_list<Bnd::fight::UIbulletCom*> shots);

// What the per-frame steps call: the entrance transition, the playback and the result.
struct BossFightSteps {
    std::function<void()> playEnterAni;
    std::function<void()> startFight;
    std::function<void()> showReward;
};
// Each frame by the step: the entrance at WaiteForEnterAni, the playback at RequestFinish, the result
// 1 s after FightEnd; it ends at End, with the view-model, or once the window is no longer shown.
engine::runtime::Routine bossFightSteps(engine::runtime::Weak<vell::ui::UIWindowBase> window,
                                        std::weak_ptr<GameStatus> status, BossFightSteps steps);

// The same for a boss fight window W (its view(), contextData, playEnterAni, starFight and showReward);
// the fight button hides when the playback starts.
template <class W>
engine::runtime::Routine bossFightStepsOf(W& window) {
    engine::runtime::Weak<W> self(&window);
    std::weak_ptr<GameStatus> status;
    if (auto& model = window.contextData) status = std::shared_ptr<GameStatus>(model, &model->gameStatus);
    return bossFightSteps(engine::runtime::Weak<vell::ui::UIWindowBase>(&window), status,
                          {.playEnterAni =
                               [self] {
                                   if (self) self->playEnterAni();
                               },
                           .startFight =
                               [self] {
                                   if (!self) return;
                                   setFightButtonShown(self->view() ? self->view()->mc_fightArea : nullptr,
                                                       false);
                                   self->starFight();
                               },
                           .showReward =
                               [self] {
                                   if (self) self->showReward();
                               }});
}

// The entrance of a boss fight window W: its fight area's bossEnterAni, whose end readies the fight.
template <class W>
void playBossEnterAni(W& window) {
    auto* ui = window.view();
    std::weak_ptr<GameStatus> status;
    if (auto& model = window.contextData) status = std::shared_ptr<GameStatus>(model, &model->gameStatus);
    playEnter(ui && ui->mc_fightArea ? ui->mc_fightArea->bossEnterAni : nullptr, status);
}

// A card click of window W: a Dead hero's card shows the tip, another card is selected.
template <class W>
void clickHeroCard(W& window, engine::ui::UiObject& item) {
    const auto* row = cardHero(item);
    if (!row || !window.contextData) return;
    if (row->status == FightStatus::Dead) {
        if (auto* ui = vell::ui::UIMgr::getInstance()) ui->showTipBox(window.contextData->tipText, nullptr);
        return;
    }
    window.setSelecteHero(dynamic_cast<Bnd::fight::UIHeroCardItem*>(&item), row->id);
}

// Selects the card; a hero id other than -1 becomes the chosen hero.
template <class W>
void selectHeroCard(W& window, Bnd::fight::UIHeroCardItem* card, int heroId) {
    unselectCard(window.currentCard);
    if (card && card->cSelectType) card->cSelectType->setSelectedIndex(1);
    window.currentCard = engine::runtime::Weak<Bnd::fight::UIHeroCardItem>(card);
    if (heroId != -1 && window.contextData) window.contextData->setFightHero(heroId);
}

// The playback of window W: the shots through `shots` (its completion ends the playback) while
// both bars run to their targets over `seconds`.
template <class W>
void playBossFight(W& window, void (vell::ui::EffectMgr::*shots)(std::function<void()>), float seconds) {
    auto* ui = window.view();
    auto& model = window.contextData;
    if (!ui || !model) return;
    model->gameStatus = GameStatus::Fighting;
    std::weak_ptr<GameStatus> status(std::shared_ptr<GameStatus>(model, &model->gameStatus));
    auto done = [status] {
        if (auto s = status.lock(); s && *s == GameStatus::Fighting) *s = GameStatus::FightEnd;
    };
    if (auto* effects = vell::ui::EffectMgr::getInstance())
        (effects->*shots)(done);
    else
        done();
    runBossBars(
        {{ui->mc_blood1, model->myHeroData->Value().taretHp}, {ui->mc_blood2, model->enemtyData.taretHp}},
        seconds);
}

// After the lose screen of window W: no card selected, the button back, the player's turn and the
// fight rebuilt from the store.
template <class W>
void backToPlay(W& window) {
    unselectCard(window.currentCard);
    if (auto* ui = window.view()) setFightButtonShown(ui->mc_fightArea, true);
    if (!window.contextData) return;
    window.contextData->gameStatus = GameStatus::WaiteForPlay;
    window.contextData->update();
}
}  // namespace dungeon
