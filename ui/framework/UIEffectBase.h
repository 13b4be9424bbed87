#pragma once
// Base of the game's effect components, which the effect service creates once per effect type and
// plays with a view-model, and the plain view-model of effects.

#include <any>
#include <memory>
#include <vector>

#include "engine/runtime/Lifetime.h"
#include "engine/runtime/Routine.h"
#include "engine/ui/Component.h"
#include "ui/framework/BaseWindowContextData.h"

namespace vell::ui {

class UIEffectBase : public engine::ui::Component {
  public:
    // A new effect of class T, set up (init) and releasing what it holds whenever it leaves the stage.
    template <class T>
    static std::unique_ptr<T> create() {
        auto effect = std::make_unique<T>();
        effect->setUp();
        return effect;
    }

    // Releases what the effect holds; runs whenever the component is removed from the stage.
    virtual void disposeEffect() = 0;
    // One-time set-up, run when the effect is created.
    virtual void init() = 0;
    // Starts the effect with a view-model, which may be none.
    virtual void play(std::shared_ptr<BaseWindowContextData> data) = 0;

    // Runs a routine of the effect on the core component (an effect is no engine component); an empty
    // handle (logged) without the core component. The routine ends when the effect leaves the stage
    // (its disposeEffect) or is destroyed.
    engine::runtime::RoutineHandle startCoroutine(engine::runtime::Routine routine);

  private:
    void setUp();

    engine::runtime::Lifetime playing_;
};

// The view-model of effects that need only a few values: objects and points in order.
class EffectCxtData : public BaseWindowContextData {
  public:
    EffectCxtData() = default;

    std::vector<std::any> param;
    std::vector<engine::ui::Vec2> posList;

    void addParam(const std::vector<std::any>& objs);
    void addPos(engine::ui::Vec2 pos);
    // Drops the objects (the points stay), then the base's dispose.
    void dispose() override;
};

}  // namespace vell::ui
