/*
 * Plays the apprentice's level-up particles over the open training window, together with the
 * upgrade sound. The first play creates the effect object and later ones restart it; disposeEffect
 * ends it and clears the handle, so the next play builds a new one.
 */
#include "game/apprentices/ApprenticeLvUpEffect.h"

#include "core/AudioMgr.h"
#include "engine/script/MethodHooks.h"
#include "ui/bindings/apprentice/apprenticeBindings.h"
#include "ui/framework/UIMgr.h"

void ApprenticeLvUpEffect::play(std::shared_ptr<vell::ui::BaseWindowContextData> data) {
    SCRIPT_HOOK(ApprenticeLvUpEffect, play, data);
    auto* ui = vell::ui::UIMgr::getInstance();
    auto* window =
        ui ? ui->GetGameWindowUI<Bnd::apprentice::UIApprenticeTrainView>(vell::ui::ViewType::ApprenticeTrain)
           : nullptr;
    // With no training window, or no graph in it, the sound is skipped along with the particles.
    if (!window || !window->heroUpEffect) return;
    window->heroUpEffect->setVisible(true);
    if (!obj)
        if (auto* effects = vell::ui::EffectMgr::getInstance())
            obj = engine::runtime::Weak<vell::ui::EffectObj>(
                effects->CreateEffect(*window->heroUpEffect, "Effects/Prefabs/hero_up"));
    if (auto* particles = obj.get()) particles->play(kParticleSeconds);
    vell::core::AudioMgr::playSound("hero_upgrade", 0, 1);
}

void ApprenticeLvUpEffect::disposeEffect() {
    SCRIPT_HOOK(ApprenticeLvUpEffect, disposeEffect);
    if (auto* particles = obj.get()) particles->dispose();
    obj = {};
}
