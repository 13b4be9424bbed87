/*
 * Plays the role-title level-up sequence: it shows the role_up particles in the upgrade window,
 * runs the experience bar full, plays a sound and blocks touch on the stage root until a delayed
 * callback restores it and opens the reward view. The window parts are optional, so a missing
 * window skips the visuals while the sound, the touch lock and its release still run. The particle
 * object is reused by later plays until disposeEffect lets go of it.
 */
#include "game/street/HeroTitleLevelUpEffect.h"

#include "core/AudioMgr.h"
#include "core/DebugTool.h"
#include "core/kpUtility.h"
#include "engine/script/MethodHooks.h"
#include "engine/ui/Ui.h"
#include "game/items/ItemsLaunchers.h"
#include "ui/bindings/game/gameBindings.h"
#include "ui/framework/EffectMgr.h"
#include "ui/framework/UIMgr.h"

HeroTitleLevelUpCxtData::~HeroTitleLevelUpCxtData() {
    vell::core::DebugTool::Log("~HeroUpLevelEffectCxtData==================");
}

void HeroTitleLevelUpEffect::play(std::shared_ptr<vell::ui::BaseWindowContextData> data) {
    SCRIPT_HOOK(HeroTitleLevelUpEffect, play, data);
    auto* ui = vell::ui::UIMgr::getInstance();
    auto* window =
        ui ? ui->GetGameWindowUI<Bnd::game::UIMainRolerUpGradeUI>(vell::ui::ViewType::MainRolerUpGrade)
           : nullptr;
    if (window && window->roleUpEffect) {
        window->roleUpEffect->setVisible(true);
        // obj is a weak handle, so a particle object is created on the first play, after
        // disposeEffect, or once the earlier object is gone.
        if (!obj)
            if (auto* effects = vell::ui::EffectMgr::getInstance())
                obj = engine::runtime::Weak<vell::ui::EffectObj>(
                    effects->CreateEffect(*window->roleUpEffect, "Effects/Prefabs/role_up"));
        if (auto* particles = obj.get()) particles->play(2);
    }
    if (window && window->progress_exp) {
        // The window may close during the 0.5 s tween, so the callback holds the bar weakly. A bar
        // at 40 drops to 0, runs to 100 and is then put back to 40.
        engine::runtime::Weak<engine::ui::ProgressBar> bar(window->progress_exp);
        const double kept = window->progress_exp->value();
        window->progress_exp->setValue(0);
        window->progress_exp->tweenValue(100, 0.5).onComplete([bar, kept] {
            if (auto* b = bar.get()) b->setValue(kept);
        });
    }
    vell::core::AudioMgr::playSound("spec_hero_upstar", 0, 1);
    auto& stage = engine::ui::Ui::get().root();
    stage.setTouchable(false);
    std::shared_ptr<const moraline::RewardListMsg> rewards;
    // Null data or another context type leaves rewards null. Otherwise the message is copied, so
    // the delayed callback doesn't depend on data staying alive.
    if (auto typed = std::dynamic_pointer_cast<HeroTitleLevelUpCxtData>(data);
        typed && typed->data.has_reward())
        rewards = std::make_shared<const moraline::RewardListMsg>(typed->data.reward());
    // On the core object, so that input comes back even when the window or the effect is gone; and
    // it comes back whether or not there are rewards to show.
    startCoroutine(vell::core::kpUtility::DelayCallBack(kInputOffSeconds, vell::core::Callback<>([rewards] {
                                                            engine::ui::Ui::get().root().setTouchable(true);
                                                            if (rewards && rewards->reward_size() > 0)
                                                                if (auto* ui = vell::ui::UIMgr::getInstance())
                                                                    showRewardsItemView(*ui, *rewards);
                                                        })));
}

void HeroTitleLevelUpEffect::disposeEffect() {
    SCRIPT_HOOK(HeroTitleLevelUpEffect, disposeEffect);
    if (auto* particles = obj.get()) particles->dispose();
    obj = {};
}
