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
    void setFightButtonShown(bool shown);
    engine::runtime::RoutineHandle routine_;
};

// Shared by both fight windows: the two pictures, the figures and the back to the map.
namespace dungeon {
void showScene(vell::ui::UIWindowBase& window, Bnd::fight::UIDungonFightMotion* area, const DungeonFightScene& scene);
void showFigures(Bnd::fight::UIDungonFightMotion* area, const FightHeroData& mine, const FightHeroData& enemy);
void releaseFigures(Bnd::fight::UIDungonFightMotion* area);
// Hides every window, clears the back sequence and opens the map.
void backToMap();
}  // namespace dungeon
