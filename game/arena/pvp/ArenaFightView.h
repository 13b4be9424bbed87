#pragma once
// The arena fight: the two fighters with their health bars, the hits played back one by one by the
// bullet effect, the skip button, the result dialog and the screen the arena status leads to.

#include <memory>

#include "engine/runtime/Routine.h"
#include "game/arena/pvp/ArenaFightCxtData.h"
#include "ui/bindings/fight/fightBindings.h"
#include "ui/framework/UIEffectBase.h"
#include "ui/framework/UIWindowBase.h"

class HeroLoader;
class HeroPetLoader;

class ArenaFightView : public vell::ui::UIWindowBase {
  public:
    using Fighter = ArenaFightCxtData::ArenaFightHeroData;

    std::shared_ptr<ArenaFightCxtData> contextData;

    void SetWindowId() override;
    void InitWindowData() override;
    void InitWindow() override;
    void ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> context) override;
    void onDisplayUI() override;
    void onBatchUpdate() override;
    void setBloodBar(Bnd::fight::UIFightBloodBar_Arena* bloodBar, const Fighter& data, bool ani);
    engine::runtime::Routine FightRoundRuner();
    void showResult();
    void resultCallBack();
    void DestroyWindow() override;

    HeroLoader* myFigure() const;
    HeroPetLoader* enemyFigure() const;

  private:
    Bnd::fight::UIArenaFightViewUI* view() const { return getUI<Bnd::fight::UIArenaFightViewUI>(); }
};

// One hit of the arena fight: the bullet from the hitter's side, the critical flash, the shake of the
// hit figure, its bar and the damage number.
class ArenaFightBulletEffect : public vell::ui::UIEffectBase {
  public:
    static constexpr float kPlayerLineBase = 710;
    static constexpr float kDefenderLineBase = 582;

    void init() override {}
    void play(std::shared_ptr<vell::ui::BaseWindowContextData> data) override;
    void disposeEffect() override;
    engine::runtime::Routine playBulletEffect(std::shared_ptr<ArenaFightCxtData> contextData);
};
