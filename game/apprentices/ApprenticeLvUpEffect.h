/*
 * Declares the level-up effect, which needs no setup and refers to its particles through a weak
 * handle, so holding this object does not keep them alive.
 */
#pragma once
// The apprentice's level-up particles in the training window's graph heroUpEffect.

#include <memory>

#include "engine/runtime/Object.h"
#include "ui/framework/EffectMgr.h"
#include "ui/framework/EffectObj.h"
#include "ui/framework/UIEffectBase.h"

class ApprenticeLvUpEffect : public vell::ui::UIEffectBase {
  public:
    static constexpr float kParticleSeconds = 3.0f;

    engine::runtime::Weak<vell::ui::EffectObj> obj;

    void init() override {}
    void play(std::shared_ptr<vell::ui::BaseWindowContextData> data) override;
    void disposeEffect() override;
};
