/*
 * Turns changes in a component's own flag, its object's activity and destruction into paired
 * onEnable and onDisable calls. refreshEnabled compares the wanted state with the one last
 * announced, and destroySteps closes an open pair before onDestroy. Routine calls go to the
 * engine's scheduler with this component as host.
 */
#include "engine/runtime/Component.h"

#include "engine/runtime/Engine.h"
#include "engine/runtime/Log.h"

namespace engine::runtime {

Component::~Component() = default;

Engine& Component::engine() const {
    return owner_->engine();
}

const std::string& Component::name() const {
    return owner_->name();
}

bool Component::isActiveAndEnabled() const {
    return wantsEnabled();
}

bool Component::wantsEnabled() const {
    return enabled_ && !isDestroyed() && owner_->activeInHierarchy() && !owner_->isDestroyed();
}

void Component::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    refreshEnabled();
}

void Component::refreshEnabled() {
    const bool want = wantsEnabled();
    if (want && !enableSent_) {
        // Set before the callback runs, so a nested refresh from inside onEnable does not announce
        // it twice.
        enableSent_ = true;
        if (!started_) engine().queueStart(*this);
        engine().guard("onEnable", *this, [this] { onEnable(); });
    } else if (!want && enableSent_) {
        enableSent_ = false;
        engine().guard("onDisable", *this, [this] { onDisable(); });
    }
    // Asked again because the callback may have disabled or destroyed the component. Until onStart
    // has run this stays false, and the frame passes skip it.
    live_ = started_ && wantsEnabled();
}

void Component::destroySteps() {
    if (isDestroyed()) return;
    Engine& e = engine();
    // Marked before the callbacks, so a destroy() called from one of them returns at once.
    markDestroyed();
    live_ = false;
    e.passesDirty_ = true;
    e.routines().stopAll(*this);
    if (enableSent_) {
        enableSent_ = false;
        e.guard("onDisable", *this, [this] { onDisable(); });
    }
    e.guard("onDestroy", *this, [this] { onDestroy(); });
}

void Component::destroy() {
    if (isDestroyed()) return;
    destroySteps();
    // Checked after the callbacks, since they may destroy the owner. Retiring keeps the memory
    // until the engine collects.
    if (!owner_->isDestroyed()) engine().retire(owner_->detach(*this));
}

RoutineHandle Component::startRoutine(Routine routine) {
    return startRoutine(std::move(routine), LifeToken());
}

RoutineHandle Component::startRoutine(Routine routine, const LifeToken& owner) {
    if (isDestroyed() || !owner_->activeInHierarchy() || owner_->isDestroyed()) {
        Log::error("routine not started: its host is inactive or destroyed", name());
        return {};
    }
    return engine().routines().start(*this, std::move(routine), owner);
}

bool Component::stopRoutine(RoutineHandle handle) {
    return engine().routines().stop(handle, this);
}

void Component::stopAllRoutines() {
    engine().routines().stopAll(*this);
}

bool Component::isRoutineRunning(RoutineHandle handle) const {
    return owner_->engine().routines().isRunning(handle);
}

}  // namespace engine::runtime
