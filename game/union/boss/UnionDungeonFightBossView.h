#pragma once
// The union boss fight window: the hero cards with their standing, the boss and hero bars, the two
// shots of an attack, the result dialogs and the bought attacks; and the shots' effect.

#include <memory>

#include "core/Subscription.h"
#include "engine/runtime/Routine.h"
#include "game/arena/dungeon/DungeonFightEffects.h"
#include "game/union/boss/UnionDungeonFightBossCxtData.h"
#include "ui/bindings/fight/fightBindings.h"
#include "ui/framework/UIWindowBase.h"

class UnionDungeonFightBossView : public vell::ui::UIWindowBase {
  public:
    static constexpr float playTime = 2;

    std::shared_ptr<UnionDungeonFightBossCxtData> contextData;
    engine::runtime::Weak<Bnd::fight::UIHeroCardItem> currentCard;

    void SetWindowId() override;
    void InitWindow() override;
    void InitWindowData() override;
    void ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> context) override;
    void DestroyWindow() override;
    void onDisplayUI() override;

    void onClickHeroCB(engine::ui::UiObject& item);
    void setSelecteHero(Bnd::fight::UIHeroCardItem* card, int heroId);
    engine::runtime::Routine checkAutoFight();
    void playEnterAni();
    void starFight();
    void showReward();
    void onFailCallBack();
    void closeWindow();
    void updateBloodBar(Bnd::fight::UIBloodbarCom* bar, const FightHeroData& data);
    void onHeroDataChange(const FightHeroData& data);
    void onItemRenderCard(int index, Bnd::fight::UIHeroCardItem* item, const DungeonHeroData& data);
    void onItemRenderText(int index, Bnd::fight::UIHeroTextItem* item, const DungeonHeroData& data);
    void SureToBuyFightTimes();

    Bnd::fight::UIUnionBossFightViewUI* view() const { return getUI<Bnd::fight::UIUnionBossFightViewUI>(); }

  private:
    void showFigures(const FightHeroData& mine);
    engine::runtime::RoutineHandle routine_;
    vell::core::Subscription heroWatch_;
};

// The shots of a union boss attack over the fight window's area.
class UnionDungeonFightBulletEffect : public BossShotsEffect {
  protected:
    Area area() const override;
};
