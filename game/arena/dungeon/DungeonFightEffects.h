#pragma once
// The dungeon fights' play-back: volleys of small bullets from both sides of a stage fight, and the
// two shots of a boss fight with their beams, impacts and shakes.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/runtime/Lifetime.h"
#include "engine/runtime/Routine.h"
#include "engine/ui/Types.h"
#include "ui/bindings/fight/fightBindings.h"
#include "ui/framework/UIEffectBase.h"
#include "ui/framework/UIMgr.h"
#include "ui/framework/UIWindowBase.h"

// One side's bullets: a launch point and hit points found among the fight area's children.
class SkillUIView {
  public:
    static constexpr float bulletSpeed = 16;
    static constexpr std::string_view kPool = "Bullet";

    engine::ui::Group* group = nullptr;
    engine::ui::UiObject* atkItem = nullptr;
    engine::ui::Vec2 startPos{};
    std::vector<engine::ui::UiObject*> hitList;
    std::vector<engine::ui::Vec2> endPosList;
    int temp = 0;

    void InitSkills(engine::ui::Group* group);
    // One bullet's plan: the hit point it goes to, the delay before it leaves.
    struct Shot {
        int hit = 0;
        double delay = 0;
    };
    // The bullets of a volley lasting `time` and the flight time they share.
    std::vector<Shot> volley(double time, double& moveTime) const;
    void Play(double time);
    // A number in [min, max) other than the last one drawn.
    int RadomNum(int min, int max);
    void dispose();

  private:
    engine::runtime::Routine fire(Shot shot, double moveTime);
    engine::runtime::Weak<engine::ui::Component> area_;
    // Landings per hit point: a flash ends only when no later bullet has landed there.
    std::shared_ptr<std::vector<int>> flashes_ = std::make_shared<std::vector<int>>();
    engine::runtime::Lifetime volleys_;  // the bullets' routines end with dispose or destruction
};

// Both sides' volleys over the fight area.
class BattleBullet {
  public:
    explicit BattleBullet(Bnd::fight::UIDungonFightMotion* area);
    SkillUIView player;
    SkillUIView boss;
    void PlayEffect(double playTime, std::function<void()> callback);
    void dispose();

  private:
    engine::runtime::Weak<engine::ui::Component> area_;
};

// A boss fight's two shots over the fight area of its window: the hero's shot, the boss's shot 1 s
// later, completion 1 s after that. Once the window is no longer shown nothing more plays and no
// completion is reported.
class BossShotsEffect : public vell::ui::UIEffectBase {
  public:
    static constexpr float kLineBase = 710;

    // The anchors on both sides and the two figures that shake.
    struct Area {
        Bnd::fight::UIbulletCom* heroShot = nullptr;
        Bnd::fight::UIbulletCom* bossShot = nullptr;
        engine::ui::UiObject* hero = nullptr;
        engine::ui::UiObject* boss = nullptr;
    };

    void init() override {}
    void play(std::shared_ptr<vell::ui::BaseWindowContextData> data) override;
    void disposeEffect() override {}
    engine::runtime::Routine playEffect(std::shared_ptr<vell::ui::BaseWindowContextData> data);
    // The hero's shot at the boss, and the boss's at the hero.
    engine::runtime::Routine playEffect1();
    engine::runtime::Routine playEffect2();

  protected:
    // The fight area of the window while it is shown; empty otherwise.
    virtual Area area() const = 0;
    // The area of the shown window `id` of binding B.
    template <class B>
    static Area areaOf(vell::ui::ViewType id) {
        auto* windows = vell::ui::UIMgr::getInstance();
        auto* window = windows ? windows->GetGameWindow<vell::ui::UIWindowBase>(id) : nullptr;
        auto* ui = window && window->isShown ? window->getUI<B>() : nullptr;
        auto* a = ui ? ui->mc_fightArea : nullptr;
        if (!a) return {};
        return {a->skillEffect1, a->skillEffect2, a->mc_hero1, a->mc_hero2};
    }

  private:
    // One shot from A to B; the target shakes. Stops when the window has gone.
    engine::runtime::Routine shot(bool heroShoots);
};

// The dungeon boss fight's shots.
class DungeonBossFightBulletEffect : public BossShotsEffect {
  protected:
    Area area() const override;
};

// Registered, plays nothing.
class DungeonFightBulletEffect : public vell::ui::UIEffectBase {
  public:
    void init() override {}
    void play(std::shared_ptr<vell::ui::BaseWindowContextData> data) override;
    void disposeEffect() override {}
};
