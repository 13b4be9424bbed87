#pragma once
// The arena round: the opponent's street with the shop under attack, its four defender cards, the
// player's hero with its bonuses and health, the buff shop and the quick fight.

#include <memory>
#include <string>

#include "game/arena/pvp/ArenaEnterRoundCxtData.h"
#include "ui/bindings/fight/fightBindings.h"
#include "ui/framework/UIWindowBase.h"

class PlayerBudilerView;
class HeroLoader;

class ArenaEnterRoundView : public vell::ui::UIWindowBase {
  public:
    ArenaEnterRoundView();
    ~ArenaEnterRoundView() override;

    std::shared_ptr<ArenaEnterRoundCxtData> contextData;
    std::unique_ptr<PlayerBudilerView> playerBudilerView;

    void SetWindowId() override;
    void InitWindowData() override;
    void InitWindow() override;
    void ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> context) override;
    void onDisplayUI() override;
    void onItemRenderCard(int index, Bnd::fight::UIHeroIconItem* item, const ArenaEnemyHeroCxtData& data);
    void onIntoFightClick(engine::ui::UiObject& item);
    engine::ui::UiObject* getButton(const std::string& buttonName) const override;
    void DestroyWindow() override;

  private:
    Bnd::fight::UIArenaEnterRound* view() const { return getUI<Bnd::fight::UIArenaEnterRound>(); }
    HeroLoader* hero() const;
};
