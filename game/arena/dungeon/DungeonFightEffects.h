#pragma once
// The dungeon fights' play-back: volleys of small bullets from both sides of a stage fight, and the
// two shots of a boss fight with their beams, impacts and shakes.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/runtime/Routine.h"
#include "engine/ui/Types.h"
#include "ui/bindings/fight/fightBindings.h"
#include "ui/framework/UIEffectBase.h"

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

// The boss fight's two shots, hero at boss, then boss at hero.
class DungeonBossFightBulletEffect : public vell::ui::UIEffectBase {
  public:
    static constexpr float kLineBase = 710;

    void init() override {}
    void play(std::shared_ptr<vell::ui::BaseWindowContextData> data) override;
    void disposeEffect() override {}
    engine::runtime::Routine playEffect(std::shared_ptr<vell::ui::BaseWindowContextData> data);
    // One shot from A to B; the target shakes.
    static engine::runtime::Routine shot(Bnd::fight::UIbulletCom* from, Bnd::fight::UIbulletCom* to,
                                         engine::ui::UiObject* target);
};

// Registered, plays nothing.
class DungeonFightBulletEffect : public vell::ui::UIEffectBase {
  public:
    void init() override {}
    void play(std::shared_ptr<vell::ui::BaseWindowContextData> data) override;
    void disposeEffect() override {}
};
