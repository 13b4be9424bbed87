/*
 * Plays the effects of hero growth as particles, moving widgets and sounds inside windows that are
 * already open. The talent and star-up effects plan their whole course in play() as delayed steps
 * counted from the start, while the halo effect is a single burst. Every step looks its window up
 * again instead of keeping a pointer, because the window may close in between. disposeEffect()
 * stops the waiting steps, drops the particles and, where pools are used, destroys them.
 */
#include "game/heroes/HeroGrowthEffects.h"

#include "core/AudioMgr.h"
#include "core/DebugTool.h"
#include "core/GameCore.h"
#include "core/kpUtility.h"
#include "engine/script/MethodHooks.h"
#include "engine/ui/List.h"
#include "engine/ui/Tween.h"
#include "engine/ui/Ui.h"
#include "model/HeroEffects.h"
#include "ui/bindings/Lookup.h"
#include "ui/bindings/common/commonBindings.h"
#include "ui/bindings/game/gameBindings.h"
#include "ui/framework/GameTool.h"
#include "ui/framework/UIMgr.h"

using vell::ui::EffectMgr;
using vell::ui::GameTool;
using vell::ui::ViewType;

namespace {

// T has to be the binding class that belongs to the given ViewType. Null is returned without a UI
// manager, and callers treat a null result as a closed window.
template <class T>
T* windowUI(ViewType type) {
    auto* ui = vell::ui::UIMgr::getInstance();
    return ui ? ui->GetGameWindowUI<T>(type) : nullptr;
}

Bnd::game::UIHeroTalentUI* talentUI() {
    return windowUI<Bnd::game::UIHeroTalentUI>(ViewType::HeroTalent);
}

Bnd::game::UIHeroUpGradeStarUI* starUI() {
    return windowUI<Bnd::game::UIHeroUpGradeStarUI>(ViewType::HeroStarUpGrade);
}

// Plays the particle template in `graph`, made on first use and kept in `kept`.
void burst(engine::runtime::Weak<vell::ui::EffectObj>& kept, engine::ui::Graph& graph, const std::string& url,
           float seconds) {
    graph.setVisible(true);
    // While the kept object is alive it is simply played again and url is not read. To get a fresh
    // one, the caller has to dispose the old object and clear the handle first, as the star-up and
    // halo effects do.
    if (!kept)
        if (auto* effects = EffectMgr::getInstance())
            kept = engine::runtime::Weak<vell::ui::EffectObj>(effects->CreateEffect(graph, url));
    if (auto* particles = kept.get()) particles->play(seconds);
}

// Moves `item` under `into` keeping its place on the screen.
void reparent(engine::ui::UiObject& item, engine::ui::Component& into) {
    // The place has to be taken before the move, since localToRoot depends on the present parent.
    const auto at = into.rootToLocal(item.localToRoot({0, 0}));
    if (auto* parent = item.parent(); parent && parent != &into) into.addChild(parent->removeChild(item));
    item.setPosition(at.x, at.y);
}

void setStars(Bnd::game::UIHeroStarMc* stars, int page) {
    if (stars && stars->cLevel) stars->cLevel->setSelectedIndex(page);
}

}  // namespace

HeroStarUpEffectCxtData::~HeroStarUpEffectCxtData() {
    vell::core::DebugTool::Log("~HeroStarUpEffectCxtData==================");
}

// Whether the effect still exists and the window is open is tested when the delay ends, not when
// the step is planned. The handle stays in steps_ until stopSteps() clears the list.
void GrowthEffectBase::after(double seconds, std::function<bool()> open, std::function<void()> step) {
    SCRIPT_HOOK(GrowthEffectBase, after, seconds, open, step);
    engine::runtime::Weak<GrowthEffectBase> self(this);
    steps_.push_back(startCoroutine(vell::core::kpUtility::DelayCallBack(seconds, [self, open, step] {
        if (self && open()) step();
    })));
}

void GrowthEffectBase::stopSteps() {
    SCRIPT_HOOK(GrowthEffectBase, stopSteps);
    if (auto* host = vell::core::GameCore::It())
        for (auto handle : steps_) host->stopRoutine(handle);
    steps_.clear();
}

void HeroTalentUpLevelEffect::play(std::shared_ptr<vell::ui::BaseWindowContextData> data) {
    SCRIPT_HOOK(HeroTalentUpLevelEffect, play, data);
    auto info = std::dynamic_pointer_cast<UpLevelEffectCxtData>(data);
    auto* container = talentUI();
    auto* effects = EffectMgr::getInstance();
    auto* ui = engine::ui::Ui::current();
    // Everything needed is checked before anything is changed, so a missing part means that
    // nothing plays at all.
    if (!info || !container || !effects || !ui) return;
    const auto open = [] { return talentUI() != nullptr; };
    auto* title = EffectMgr::createEffect<Bnd::common::UIUpLevelEffect>(
        kTitlePool, [] { return Bnd::common::UIUpLevelEffect::CreateInstance(); });
    const bool success = info->_effectType == 0;
    // On success the title outlasts the last rising text: three stars give 3 * 0.35 + 0.5 = 1.55
    // s, while the third text starts at 0.7 s. A failure holds it for one second. On success the
    // particles are given the same time.
    const double t = success ? info->_starLevel * kStarStep + 0.5 : 1.0;
    if (title) {
        // A title that was used before comes back from the pool faded to 0 and hidden, so both
        // have to be undone.
        title->setAlpha(1);
        title->setVisible(true);
        reparent(*title, *container);
        // Overrides the place that reparent kept. Entry 0 of _posArray is for the title, entry 1
        // for the rising texts, so a success needs both.
        title->setPosition(info->_posArray[0].x, info->_posArray[0].y);
        if (title->txt_msg) GameTool::setTextLabel(*title->txt_msg, info->_msg);
        engine::runtime::Weak<Bnd::common::UIUpLevelEffect> weak(title);
        after(t, open, [weak] {
            auto* item = weak.get();
            auto* tweens = engine::ui::Ui::current();
            if (!item || !tweens) return;
            tweens->tweens().fade(*item, 0, 0.2).setLifetime(*item).onComplete([weak] {
                auto* done = weak.get();
                if (!done) return;
                done->setVisible(false);
                // Takes the title out of the talent window before it returns to the pool, so a
                // pooled title is not left as a child of that window.
                if (auto* parent = done->parent())
                    engine::ui::Ui::get().root().addChild(parent->removeChild(*done));
                EffectMgr::reclaimObject(kTitlePool, done);
            });
        });
    }
    // The title is already on its way here; without this graph only the particles, sounds and
    // rising texts are left out.
    if (!container->successEffect) return;
    if (!success) {
        // Failure and success keep separate handles, because a live handle would replay its own
        // template whatever url is passed.
        burst(obj2, *container->successEffect, "Effects/Prefabs/hero_talent_fail", 1);
        vell::core::AudioMgr::playSound("spec_hero_talent_f", 0, 1);
        return;
    }
    burst(obj, *container->successEffect, "Effects/Prefabs/hero_talent_up", static_cast<float>(t));
    engine::runtime::Weak<HeroTalentUpLevelEffect> self(this);
    const auto text = info->_talentType + "+1";
    const auto point = info->_posArray[1];
    // One text per star, each reading "+1" after the talent type: three stars start them at 0,
    // 0.35 and 0.7 s. With no stars the loop plans nothing.
    for (int i = 0; i < info->_starLevel; ++i)
        after(i * kStarStep, open, [self, text, point] {
            auto* window = talentUI();
            auto* mgr = EffectMgr::getInstance();
            if (!self || !window || !mgr) return;
            auto* rise = mgr->playEffect<Bnd::common::UIHeroTalentEffect>(
                kRisePool, point, *window, [] { return Bnd::common::UIHeroTalentEffect::CreateInstance(); });
            self->piaoTxt = engine::runtime::Weak<engine::ui::UiObject>(rise);
            if (rise && rise->txt_msg) GameTool::setTextLabel(*rise->txt_msg, text);
            vell::core::AudioMgr::playSound("spec_hero_talent_s", 0, 1);
        });
}

void HeroTalentUpLevelEffect::disposeEffect() {
    SCRIPT_HOOK(HeroTalentUpLevelEffect, disposeEffect);
    // Comes first, so that no waiting fade or rising text is left to use the pools destroyed
    // below.
    stopSteps();
    for (auto* kept : {&obj, &obj2}) {
        if (auto* particles = kept->get()) particles->dispose();
        *kept = {};
    }
    piaoTxt = {};
    EffectMgr::DestroyEffect<Bnd::common::UIUpLevelEffect>(kTitlePool);
    EffectMgr::DestroyEffect<Bnd::common::UIHeroTalentEffect>(kRisePool);
}

void HeroStarUpEffect::play(std::shared_ptr<vell::ui::BaseWindowContextData> data) {
    SCRIPT_HOOK(HeroStarUpEffect, play, data);
    auto info = std::dynamic_pointer_cast<HeroStarUpEffectCxtData>(data);
    auto* ui = starUI();
    if (!info || !ui) return;
    // Copied into the effect because the closing step runs long after this call and reads it
    // through self.
    upSuccessData = info->m_upSuccessData;
    needItemCxtData = info->needItemCxtData;
    // Blocks input during the flight. The closing step gives it back, and disposeEffect does so if
    // the effect ends earlier.
    ui->setTouchable(false);
    const auto open = [] { return starUI() != nullptr; };
    engine::runtime::Weak<HeroStarUpEffect> self(this);
    int n = 0;
    if (ui->list_items && ui->layer && ui->mc_heroImage) {
        ui->list_items->setVisible(false);
        auto& hero = *ui->mc_heroImage;
        // The point lies 50 left of and 100 above the middle of the hero image, converted to the
        // layer's coordinates because the items fly as its children. A 300 by 400 image gives the
        // local point (100, 100).
        const auto target =
            ui->layer->rootToLocal(hero.localToRoot({hero.width() * 0.5f - 50, hero.height() * 0.5f - 100}));
        // reparent takes the item out of the list, so child 0 is a new one each time and the count
        // falls to zero. An indexed loop would skip items.
        while (ui->list_items->numChildren() > 0) {
            auto* item = ui->list_items->getChildAt(0);
            reparent(*item, *ui->layer);
            engine::runtime::Weak<engine::ui::UiObject> weak(item);
            // Items start 0.8 s apart and fly for 0.5 s, so each lands before the next leaves:
            // three start at 0, 0.8 and 1.6 s and land at about 0.5, 1.3 and 2.1 s.
            after(n * kStep, open, [self, weak, target] {
                auto* flying = weak.get();
                auto* tweens = engine::ui::Ui::current();
                if (!flying || !tweens) return;
                tweens->tweens().move(*flying, target, kFlight).setLifetime(*flying).onComplete([self, weak] {
                    auto* window = starUI();
                    if (!self || !window) return;
                    if (auto* done = weak.get()) done->setVisible(false);
                    // Each landing gets its own burst; with the old handle kept, burst would only
                    // replay the existing particles.
                    if (auto* old = self->obj.get()) old->dispose();
                    self->obj = {};
                    if (window->mc_effect)
                        burst(self->obj, *window->mc_effect, "Effects/Prefabs/role_up", 0.5f);
                    vell::core::AudioMgr::playSound("spec_hero_uphalo", 0, 1);
                });
            });
            ++n;
        }
    }
    // Runs one step after the last start, at 2.4 s for three items, when all have landed. Without
    // items the delay is 0 and the result page follows at once.
    after(n * kStep, open, [self] {
        auto* window = starUI();
        if (!self || !window) return;
        const auto& d = self->upSuccessData;
        if (window->cType) window->cType->setSelectedIndex(1);
        window->setTouchable(true);
        if (window->cLevel) window->cLevel->setSelectedIndex(d.cLevel == 1 ? 1 : 0);
        GameTool::setOptionalValue(window->txt_lastValue1, d.txtLastValue1);
        GameTool::setOptionalValue(window->txt_lastValue2, d.txtLastValue2);
        // At the last star only the two values set above and the second star display are filled;
        // the rest belongs to the other page of cLevel.
        if (d.cLevel == 1) {
            setStars(window->mc_star2, d.nextStarLevel);
            return;
        }
        GameTool::setOptionalValue(window->txt_value4, d.txtCurValue1);
        GameTool::setOptionalValue(window->txt_value3, d.txtCurValue2);
        setStars(window->mc_star1, d.curStarLevel);
        setStars(window->mc_star2, d.nextStarLevel);
    });
}

void HeroStarUpEffect::disposeEffect() {
    SCRIPT_HOOK(HeroStarUpEffect, disposeEffect);
    stopSteps();
    // Needed when the effect is removed in mid-flight, since the stopped closing step can no
    // longer unlock the window.
    if (auto* ui = starUI()) ui->setTouchable(true);
    if (auto* particles = obj.get()) particles->dispose();
    obj = {};
    needItemCxtData.reset();
    EffectMgr::DestroyEffect<engine::ui::UiObject>(kPool);
}

// Reads nothing from data: the burst sits on the first entry of the halo list. An earlier burst is
// disposed first, so repeated upgrades start new particles. There are no delayed steps, hence
// nothing to stop later.
void HeroHaloUpLevelEffect::play(std::shared_ptr<vell::ui::BaseWindowContextData> data) {
    SCRIPT_HOOK(HeroHaloUpLevelEffect, play, data);
    auto* ui = windowUI<Bnd::game::UIHeroHaloUI>(ViewType::HeroHalo);
    auto* list = ui && ui->mc_container ? ui->mc_container->list_items : nullptr;
    auto* first = list ? Bnd::as<Bnd::game::UIHaloItemMc>(list->getChildAt(0)) : nullptr;
    if (!first || !first->mc_effect) return;
    if (auto* old = obj.get()) old->dispose();
    obj = {};
    burst(obj, *first->mc_effect, "Effects/Prefabs/role_up", 3);
    vell::core::AudioMgr::playSound("spec_hero_uphalo", 0, 1);
}

void HeroHaloUpLevelEffect::disposeEffect() {
    SCRIPT_HOOK(HeroHaloUpLevelEffect, disposeEffect);
    if (auto* particles = obj.get()) particles->dispose();
    obj = {};
}

void showHeroTalentUpLevel(std::int32_t effectType, const std::string& talentType, std::int32_t starLevel) {
    if (auto* effects = EffectMgr::getInstance())
        effects->showEffect(vell::ui::EffectType::HeroTalentUpLevel, nullptr,
                            std::make_shared<UpLevelEffectCxtData>(effectType, talentType, starLevel));
}

// The list is shared, not copied: the effect data points at the same vector as the caller. Without
// an effect manager nothing happens.
void showHeroStarUpEffect(const StarUpSuccessData& data, std::shared_ptr<std::vector<NeedItemCxtData>> list) {
    if (auto* effects = EffectMgr::getInstance())
        effects->showEffect(vell::ui::EffectType::HeroStarUp, nullptr,
                            std::make_shared<HeroStarUpEffectCxtData>(data, std::move(list)));
}
