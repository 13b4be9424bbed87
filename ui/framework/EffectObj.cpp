/*
 * Shows one particle effect through a wrapper object that holds an instance taken from the pool
 * named by resURL. setEffect comes first, since it fixes the path that the wrapper name, the pool
 * and the template load share. Both kinds of play give the current instance back and take one
 * again; the timed kind also schedules a hide. The graph, wrapper and instance are held weakly
 * because the scene can destroy them first, and onUpdate turns a vanished graph into disposal.
 */
#include "ui/framework/EffectObj.h"

#include "content/resources/ResMgr.h"
#include "core/DebugTool.h"
#include "core/GameCore.h"
#include "core/ObjectPool.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/ParticleSystem.h"
#include "engine/script/FormHooks.h"
#include "engine/script/MethodHooks.h"
#include "ui/framework/EffectMgr.h"

namespace vell::ui {

using engine::runtime::GameObject;
using engine::runtime::Weak;
using TemplatePool = core::ObjectPool<Weak<GameObject>>;

namespace {

// The factor is multiplied into the present scale, so a second pass over the same instance would
// compound it. instantiate runs this once per new instance, before the pool ever sees it. Children
// are visited even below an object with no local system.
void scaleLocalSystems(GameObject& object, float factor) {
    for (auto* system : object.getComponents<engine::runtime::ParticleSystem>()) {
        if (system->scalingMode != engine::runtime::ScalingMode::Local) continue;
        system->localScale = {system->localScale.x * factor, system->localScale.y * factor,
                              system->localScale.z * factor};
    }
    for (const auto& child : object.children()) scaleLocalSystems(*child, factor);
}

}  // namespace

EffectObj& EffectObj::setEffect(std::string_view url) {
    resURL = std::string(url);
    createWarpper(url);
    return *this;
}

void EffectObj::createWarpper(std::string_view url) {
    SCRIPT_HOOK(EffectObj, createWarpper, url);
    if (auto* old = wrapper.get()) old->destroy();
    auto& made = engine().createObject("wrapper" + std::string(url), &gameObject());
    made.setActive(true);
    wrapper = Weak<GameObject>(&made);
    // The graph may still show the wrapper destroyed above, so it is pointed at the new one.
    if (auto* graph = parentGG.get()) graph->setNativeObject(&made);
}

void EffectObj::setParent(engine::ui::Graph* parent) {
    SCRIPT_HOOK(EffectObj, setParent, parent);
    parentGG = Weak<engine::ui::Graph>(parent);
    // A null parent clears the flag, so detaching the effect does not make onUpdate dispose it.
    placed_ = parent != nullptr;
    if (parent) parent->setNativeObject(wrapper.get());
}

GameObject* EffectObj::instantiate() {
    SCRIPT_HOOK(EffectObj, instantiate);
    auto text = content::ResMgr::loadResource<engine::assets::TextAsset>(resURL);
    if (!text) {
        core::DebugTool::LogError("EffectObj: no particle template " + resURL);
        return nullptr;
    }
    const auto slash = resURL.rfind('/');
    const std::string name = slash == std::string::npos ? resURL : resURL.substr(slash + 1);
    GameObject* made = engine::runtime::instantiateParticles(engine(), name, text->text(), wrapper.get());
    if (!made) {
        core::DebugTool::LogError("EffectObj: not a particle template " + resURL);
        return nullptr;
    }
    // Local scaling follows the screen's aspect ratio against the design's.
    const auto& device = engine().device();
    if (device.screenWidth() > 0 && device.screenHeight() > 0) {
        const float aspect =
            static_cast<float>(device.screenWidth()) / static_cast<float>(device.screenHeight());
        // A 750 by 1334 screen gives a factor of 1; 1080 by 2400 gives 0.45 / 0.5622, about 0.8.
        scaleLocalSystems(*made, aspect / scale);
    }
    return made;
}

bool EffectObj::createEffectObj() {
    SCRIPT_HOOK(EffectObj, createEffectObj);
    if (!wrapper) createWarpper(resURL);
    if (!effect) {
        // A failed load comes back as an empty reference; effect then stays unset, so a later call
        // tries again.
        Weak<GameObject> taken =
            TemplatePool::createObject(resURL, [this] { return Weak<GameObject>(instantiate()); });
        if (!taken) return false;
        effect = taken;
    }
    GameObject* instance = effect.get();
    instance->setParent(wrapper.get());
    instance->setActive(true);
    if (auto* graph = parentGG.get()) graph->setNativeObject(wrapper.get());
    return true;
}

void EffectObj::reclaimObject() {
    SCRIPT_HOOK(EffectObj, reclaimObject);
    stopAllRoutines();
    // A hide that an earlier play scheduled must not reach the next instance.
    if (auto* host = hideHost_.get()) host->stopRoutine(hide_);
    hide_ = {};
    hideHost_.reset();
    if (GameObject* instance = effect.get()) {
        instance->setActive(false);
        TemplatePool::reclaimObject(resURL, effect);
    }
    effect.reset();
}

void EffectObj::reset() {
    SCRIPT_HOOK(EffectObj, reset);
    reclaimObject();
    createEffectObj();
}

void EffectObj::play(float time) {
    SCRIPT_HOOK(EffectObj, play, time);
    reset();
    engine::runtime::Component* host = core::GameCore::It();
    if (!host) host = this;
    // GameCore runs the routine when there is one, else this component. hideHost_ remembers which,
    // because the handle has to be stopped on the host that started it.
    hide_ = host->startRoutine(hideAfter(time), lifeToken());
    hideHost_ = Weak<engine::runtime::Component>(host);
}

engine::runtime::Routine EffectObj::hideAfter(double seconds) {
    SCRIPT_HOOK_ROUTINE(EffectObj, hideAfter, seconds);
    co_await engine::runtime::waitSeconds(seconds);
    close();
}

void EffectObj::playLoop() {
    SCRIPT_HOOK(EffectObj, playLoop);
    reset();
    if (GameObject* instance = effect.get()) {
        // The instance is already active after reset; switching it off and on forces a fresh
        // activation.
        instance->setActive(false);
        instance->setActive(true);
    }
}

void EffectObj::stop() {
    SCRIPT_HOOK(EffectObj, stop);
    reclaimObject();
}

void EffectObj::close() {
    SCRIPT_HOOK(EffectObj, close);
    // The instance stays in effect, hidden but not pooled, until reclaimObject or onDestroy deals
    // with it.
    if (GameObject* instance = effect.get()) instance->setActive(false);
}

void EffectObj::dispose() {
    SCRIPT_HOOK(EffectObj, dispose);
    parentGG.reset();
    // Cleared so that a further onUpdate cannot dispose a second time; onDestroy does the actual
    // cleanup.
    placed_ = false;
    gameObject().setActive(false);
    gameObject().destroy();
}

void EffectObj::onUpdate() {
    SCRIPT_HOOK(EffectObj, onUpdate);
    if (placed_ && !parentGG) dispose();
}

void EffectObj::onDestroy() {
    SCRIPT_HOOK(EffectObj, onDestroy);
    if (auto* host = hideHost_.get()) host->stopRoutine(hide_);
    if (auto* mgr = EffectMgr::getInstance()) mgr->DestroyEffect(resURL);
    if (GameObject* instance = effect.get()) instance->destroy();
    if (GameObject* shown = wrapper.get()) shown->destroy();
    effect.reset();
    wrapper.reset();
}

}  // namespace vell::ui
