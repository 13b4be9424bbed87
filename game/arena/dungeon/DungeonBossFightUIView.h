#pragma once
// The fight of a boss stage: the hero cards with their standing, the boss and hero bars in segments,
// the two shots of the boss bullet effect, the result screens and the bought retries.

#include <memory>

#include "core/Subscription.h"
#include "engine/runtime/Routine.h"
#include "game/arena/dungeon/DungeonFightBossCxtData.h"
#include "ui/bindings/fight/fightBindings.h"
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
    void starFight();
    void showReward();
    void onFailCallBack();
    void closeWindow();
    void DestroyWindow() override;

  private:
    Bnd::fight::UIBossFightViewUI* view() const { return getUI<Bnd::fight::UIBossFightViewUI>(); }
    void setBar(Bnd::fight::UIBloodbarCom* bar, const FightHeroData& data);
    engine::runtime::RoutineHandle routine_;
    vell::core::Subscription heroWatch_;
};
