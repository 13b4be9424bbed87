/*
 * Plays the level-up and intimacy effects on the hero info window and builds the message of the
 * talent result. The show functions at the end wrap their input in a context object and pass it to
 * EffectMgr with an effect type. The play methods then look the window up themselves and do
 * nothing when it is not there.
 */
#include "model/HeroEffects.h"

#include "core/AudioMgr.h"
#include "core/DebugTool.h"
#include "core/Language.h"
#include "engine/script/MethodHooks.h"
#include "ui/bindings/game/gameBindings.h"
#include "ui/framework/UIMgr.h"

using vell::core::Language;

namespace {

// Looked up afresh on each call and not kept, since the window can come and go between plays. The
// result may be null, so callers test it.
Bnd::game::UIHeroInfoViewUI* heroInfoUI() {
    auto* ui = vell::ui::UIMgr::getInstance();
    return ui ? ui->GetGameWindowUI<Bnd::game::UIHeroInfoViewUI>(vell::ui::ViewType::HeroInfo) : nullptr;
}

}  // namespace

HeroUpLevelEffectCxtData::~HeroUpLevelEffectCxtData() {
    vell::core::DebugTool::Log("~HeroUpLevelEffectCxtData==================");
}

// The context data is not read; what is shown depends on the window alone. Without the window the
// early return also skips the sound.
void HeroUpLevelEffect::play(std::shared_ptr<vell::ui::BaseWindowContextData> data) {
    SCRIPT_HOOK(HeroUpLevelEffect, play, data);
    auto* window = heroInfoUI();
    if (!window) return;
    if (window->heroUpEffect) {
        window->heroUpEffect->setVisible(true);
        // The reference is weak, so it is empty before the first play and again once the particle
        // object is gone. A new object is created in both cases; otherwise the existing one is
        // replayed.
        if (!obj)
            if (auto* effects = vell::ui::EffectMgr::getInstance())
                obj = engine::runtime::Weak<vell::ui::EffectObj>(
                    effects->CreateEffect(*window->heroUpEffect, "Effects/Prefabs/hero_up"));
        if (auto* particles = obj.get()) particles->play(kParticleSeconds);
    }
    if (window->mc_default && window->mc_default->progress_exp) {
        auto* bar = window->mc_default->progress_exp;
        engine::runtime::Weak<engine::ui::ProgressBar> weak(bar);
        // The value is saved before the bar is reset. A bar at 40 jumps to 0, sweeps to 100 in
        // half a second and is then set back to 40. The callback holds a weak reference because
        // the bar may be gone by the time the sweep ends.
        const double kept = bar->value();
        bar->setValue(0);
        bar->tweenValue(100, kSweepSeconds).onComplete([weak, kept] {
            if (auto* b = weak.get()) b->setValue(kept);
        });
    }
    vell::core::AudioMgr::playSound("hero_upgrade", 0, 1);
}

void HeroUpLevelEffect::disposeEffect() {
    SCRIPT_HOOK(HeroUpLevelEffect, disposeEffect);
    if (auto* particles = obj.get()) particles->dispose();
    // Resetting the reference makes the next play create a new particle object.
    obj = {};
}

HeroAddIntimacyEffectCxtData::HeroAddIntimacyEffectCxtData(std::string text)
    : value(std::move(text)), label(Language::getText("hero_txt_qmd1")) {}

void HeroAddIntimacyEffect::play(std::shared_ptr<vell::ui::BaseWindowContextData> data) {
    SCRIPT_HOOK(HeroAddIntimacyEffect, play, data);
    auto typed = std::dynamic_pointer_cast<HeroAddIntimacyEffectCxtData>(data);
    auto* window = heroInfoUI();
    auto* effects = vell::ui::EffectMgr::getInstance();
    // The cast yields null for missing data or data of another type, and the effect is then
    // skipped.
    if (!typed || !window || !window->mc_hero || !effects) return;
    const auto& hero = *window->mc_hero;
    // The centre of the figure: x 100 with width 200 gives 200.
    const engine::ui::Vec2 point{hero.x() + hero.width() * 0.5f, hero.y() + hero.height() * 0.5f};
    effects->playTextIconEffect(typed->label, typed->value, typed->type, point);
}

UpLevelEffectCxtData::UpLevelEffectCxtData(std::int32_t effectType, std::string talentType,
                                           std::int32_t starLevel)
    : _talentType(std::move(talentType)), _starLevel(starLevel), _effectType(effectType) {
    // Any type other than 0 takes the second text. The message is fixed here, so a later language
    // change does not alter it.
    _msg = effectType == 0 ? "[color=38]" + Language::getText("hero_txt_sjcg")
                           : "[color=36]" + Language::getText("hero_txt_sjsb");
}

UpLevelEffectCxtData::~UpLevelEffectCxtData() {
    vell::core::DebugTool::Log("~UpLevelEffectCxtData==================");
}

void showHeroUpLevelEffect(const moraline::UpHeroLevelResp& info) {
    if (auto* effects = vell::ui::EffectMgr::getInstance())
        effects->showEffect(vell::ui::EffectType::HeroUpLevel, nullptr,
                            std::make_shared<HeroUpLevelEffectCxtData>(info));
}

void showHeroAddIntimacy(const std::string& value) {
    if (auto* effects = vell::ui::EffectMgr::getInstance())
        effects->showEffect(vell::ui::EffectType::HeroAddIntimacy, nullptr,
                            std::make_shared<HeroAddIntimacyEffectCxtData>(value));
}
