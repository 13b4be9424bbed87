#pragma once
// The fight of a normal stage: the enemies one after another, the cost in gold and its rating, both
// sides' volleys while the bars run down, the result screens and auto fight.

#include <memory>

#include "engine/runtime/Routine.h"
#include "game/arena/dungeon/DungeonFightCxtData.h"
#include "game/arena/dungeon/DungeonFightEffects.h"
#include "ui/bindings/fight/fightBindings.h"
#include "ui/framework/UIWindowBase.h"

class DungeonFightUIView : public vell::ui::UIWindowBase {
  public:
    static constexpr double playTime = 0.5;

    std::shared_ptr<DungeonFightCxtData> contextData;
    std::unique_ptr<BattleBullet> bullets;

    void SetWindowId() override;
    void InitWindowData() override;
    void InitWindow() override;
    void ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> context) override;
    void onDisplayUI() override;
    void onBatchUpdate() override;
    void DestroyWindow() override;

    void setAutoFight(bool on);
    engine::runtime::Routine checkAutoFight();
    void startFight();
    void showReward();
    void onShowRewardCallBack();
    void onShowLoseCallBack();
    void doNextStage();
    void closeReward();
    void closeWindow();

  private:
    Bnd::fight::UIDungeonFightViewUI* view() const { return getUI<Bnd::fight::UIDungeonFightViewUI>(); }
    void setBar(Bnd::fight::UIFightBloodBar* bar, const FightHeroData& data);
    engine::runtime::RoutineHandle routine_;
};

// Shared by both fight windows: the two pictures, the figures, the fight button, the enter transition
// and the ways back to the map.
namespace dungeon {
void showScene(vell::ui::UIWindowBase& window, Bnd::fight::UIDungonFightMotion* area,
               const DungeonFightScene& scene);
void showFigures(Bnd::fight::UIDungonFightMotion* area, const FightHeroData& mine,
                 const FightHeroData& enemy);
void releaseFigures(Bnd::fight::UIDungonFightMotion* area);
// The fight button and its picture of a fight area (the dungeon's or the union's).
template <class Area>
void setFightButtonShown(Area* area, bool shown) {
    if (!area) return;
    if (area->btn_fight) area->btn_fight->setVisible(shown);
    if (area->img_1) area->img_1->setVisible(shown);
}
// Plays the enter transition (none: at once), then ends the step with finishEnterAni.
void playEnter(engine::ui::Transition* transition, std::weak_ptr<GameStatus> status);
// Hides every window, clears the back sequence and opens the map.
void backToMap();
// The back button of a fight window: hides it, clears the back sequence, opens the map.
void leaveFight(vell::ui::UIWindowBase& window);
// 0.2 s later the window goes back.
void backLater(vell::ui::UIWindowBase& window);
}  // namespace dungeon
