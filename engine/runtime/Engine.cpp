/*
 * Drives the frame loop and owns the object tree through which components get their steps.
 * Components enter the pass lists when registered and the start queue when enabled; each frame
 * starts the queued ones, then walks the lists and skips those that are not live. Destroyed
 * objects move to a graveyard and are freed by collect between frames, so raw pointers in the
 * lists stay valid during a pass. Scene loads requested inside a frame wait for its end for the
 * same reason. Errors from steps are caught and logged one component at a time.
 */
#include "engine/runtime/Engine.h"

#include <algorithm>
#include <string>
#include <thread>

#include "engine/runtime/Log.h"
#include "engine/runtime/LogRepeats.h"

namespace engine::runtime {
namespace {

// Set by each new engine; a destructor clears it only if it still points to that engine.
Engine* g_current = nullptr;

std::unique_ptr<Clock> orSystemClock(std::unique_ptr<Clock> clock) {
    return clock ? std::move(clock) : std::make_unique<SystemClock>();
}

template <class F>
void forEachComponent(const std::vector<std::unique_ptr<GameObject>>& objects, const F& f) {
    // Walks copies of the pointers, because f may add or destroy objects and so change the
    // vectors.
    std::vector<GameObject*> list;
    for (const auto& o : objects) list.push_back(o.get());
    for (GameObject* object : list) {
        if (object->isDestroyed()) continue;
        std::vector<Component*> components;
        for (const auto& c : object->components()) components.push_back(c.get());
        for (Component* c : components)
            if (!c->isDestroyed()) f(*c);
        forEachComponent(object->children(), f);
    }
}

GameObject* findIn(const std::vector<std::unique_ptr<GameObject>>& objects, std::string_view name) {
    for (const auto& o : objects) {
        // An inactive object hides its whole subtree from the search.
        if (!o->activeInHierarchy()) continue;
        if (o->name() == name) return o.get();
        if (GameObject* found = findIn(o->children(), name)) return found;
    }
    return nullptr;
}

}  // namespace

// The order of the members matters: time_ refers to the clock and routines_ to time_, so each must
// be built after what it uses.
Engine::Engine(EngineServices services)
    : clock_(orSystemClock(std::move(services.clock))),
      time_(*clock_),
      random_(std::move(services.random)),
      routines_(time_),
      mainThread_(std::make_shared<MainThreadQueue>()) {
    g_current = this;
}

Engine::~Engine() {
    quit();
    while (!roots_.empty()) {  // objects made after quitting
        GameObject& first = *roots_.front();
        // An object already marked destroyed is only detached and retired, so the list still
        // shrinks.
        if (first.isDestroyed())
            retire(first.detach());
        else
            first.destroy();
    }
    routines_.stopEverything();
    inFrame_ = false;
    collect();
    if (g_current == this) g_current = nullptr;
}

Engine* Engine::current() {
    return g_current;
}

void Engine::reportError(const char* what, std::string_view context, std::exception_ptr error) {
    std::string text = std::string(what) + " failed";
    try {
        // Rethrowing is the way to reach the message inside an exception_ptr. Anything not derived
        // from std::exception is logged without detail.
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        text += std::string(": ") + e.what();
    } catch (...) {
    }
    Log::error(text, context);
}

GameObject& Engine::createObject(std::string name, GameObject* parent) {
    if (parent && parent->isDestroyed()) {
        Log::warning("parent is destroyed; object made at the top level", name);
        parent = nullptr;
    }
    std::unique_ptr<GameObject> owned(new GameObject(*this, std::move(name)));
    GameObject& object = *owned;
    if (parent) {
        object.parent_ = parent;
        // A child made under an inactive parent starts out inactive in the hierarchy.
        object.activeInHierarchy_ = parent->activeInHierarchy_;
        parent->children_.push_back(std::move(owned));
    } else {
        roots_.push_back(std::move(owned));
    }
    return object;
}

GameObject* Engine::find(std::string_view name) const {
    return findIn(roots_, name);
}

// Appending keeps each pass in the order of registration, and a component joins only the lists its
// step bits name.
void Engine::registerComponent(Component& component) {
    if (component.steps_ & detail::kUpdateStep) updateList_.push_back(&component);
    if (component.steps_ & detail::kFixedStep) fixedList_.push_back(&component);
    if (component.steps_ & detail::kLateStep) lateList_.push_back(&component);
    if (component.steps_ & detail::kGuiStep) guiList_.push_back(&component);
}

void Engine::queueStart(Component& component) {
    // Held weakly, so a component destroyed before its start leaves an entry that runStarts can
    // skip.
    startQueue_.emplace_back(&component);
}

void Engine::retire(std::unique_ptr<Object> object) {
    if (object) graveyard_.push_back(std::move(object));
}

int Engine::addScene(std::string name, SceneFactory build) {
    scenes_.push_back(Scene{std::move(name), std::move(build)});
    return static_cast<int>(scenes_.size()) - 1;
}

const std::string& Engine::sceneName(int index) const {
    static const std::string kNone;
    if (index < 0 || index >= static_cast<int>(scenes_.size())) return kNone;
    return scenes_[static_cast<std::size_t>(index)].name;
}

void Engine::loadScene(int index) {
    if (index < 0 || index >= static_cast<int>(scenes_.size())) {
        Log::error("no scene with index " + std::to_string(index));
        return;
    }
    if (inFrame_)
        pendingScene_ = index;
    else
        doLoadScene(index);
}

void Engine::doLoadScene(int index) {
    // The list is taken first, since destroying objects can change roots_ during the walk.
    std::vector<GameObject*> doomed;
    for (const auto& root : roots_)
        if (!root->keep_) doomed.push_back(root.get());
    for (GameObject* o : doomed) o->destroy();
    // Set before the build, so code run by it already sees the new index.
    activeScene_ = index;
    const Scene& scene = scenes_[static_cast<std::size_t>(index)];
    if (!scene.build) return;
    try {
        scene.build(*this);
    } catch (...) {
        reportError("scene build", scene.name, std::current_exception());
    }
}

void Engine::runStarts() {
    while (!startQueue_.empty()) {
        std::vector<Weak<Component>> batch;
        // Components queued by an onStart land in the emptied queue and are started by the next
        // turn of the outer loop, still in this frame.
        batch.swap(startQueue_);
        for (const auto& weak : batch) {
            Component* c = weak.get();
            // Enabling, disabling and enabling again before the start queues a component twice;
            // started_ drops the second entry.
            if (!c || c->started_ || !c->wantsEnabled()) continue;  // queued again when enabled
            c->started_ = true;
            guard("onStart", *c, [c] { c->onStart(); });
            // onStart may disable or destroy its own component, so the state is asked again.
            c->live_ = c->wantsEnabled();
        }
    }
}

template <class Step>
void Engine::runPass(const std::vector<Component*>& list, const char* what, Step step) {
    // Entries added during the pass are not started yet, so the size taken here covers every live one.
    const std::size_t count = list.size();
    // Goes by index because a step may add components and make the vector reallocate, which would
    // break iterators.
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = list[i];
        if (!c->live_) continue;
        try {
            step(*c);
        } catch (...) {
            reportError(what, c->name(), std::current_exception());
        }
    }
}

void Engine::tick() {
    const auto now = clock_->monotonic();
    const auto last = lastTick_.value_or(now);
    // Updated even while paused, so the first frame after a pause measures only the time since the
    // last call. The very first call measures 0.
    lastTick_ = now;
    if (paused()) return;
    tick(std::chrono::duration<double>(now - last).count());
}

void Engine::tick(double dt) {
    if (inFrame_) {
        Log::error("a frame cannot run inside a frame");
        return;
    }
    if (quit_ || paused()) return;
    inFrame_ = true;
    // Written as a negation so that NaN becomes 0 too.
    if (!(dt > 0)) dt = 0;

    ++time_.frameCount_;
    time_.unscaledDeltaTime_ = dt;
    time_.realTime_ += dt;
    // The cap applies before the scale: dt 0.5 with a maximum of 0.1 and a scale of 2 gives 0.2,
    // while realTime_ still grows by 0.5.
    time_.deltaTime_ = std::min(dt, time_.maximumDeltaTime_) * time_.timeScale_;
    time_.time_ += time_.deltaTime_;

    // Drained before the starts, so components created by posted tasks can start in this same
    // frame.
    mainThread_->drain();
    input_.beginFrame();
    runStarts();

    fixedAccumulator_ += time_.deltaTime_;
    constexpr double kSlack = 1e-9;  // keeps 0.01 + 0.01 from falling short of 0.02
    // With a step of 0.02, a frame of 0.05 runs two steps and leaves about 0.01 for the next one.
    while (fixedAccumulator_ + kSlack >= time_.fixedStep_ && !quit_) {
        time_.inFixedStep_ = true;
        runPass(fixedList_, "onFixedUpdate", [](Component& c) { c.onFixedUpdate(); });
        time_.inFixedStep_ = false;
        fixedAccumulator_ -= time_.fixedStep_;
    }
    // The slack can let a step run slightly early and leave a tiny negative remainder.
    if (fixedAccumulator_ < 0) fixedAccumulator_ = 0;

    runPass(updateList_, "onUpdate", [](Component& c) { c.onUpdate(); });
    routines_.resumeAfterUpdate();
    runPass(lateList_, "onLateUpdate", [](Component& c) { c.onLateUpdate(); });
    for (int i = 0; i < guiPasses_; ++i) runPass(guiList_, "onGui", [](Component& c) { c.onGui(); });
    routines_.resumeEndOfFrame();

    inFrame_ = false;
    if (pendingScene_ && !quit_) doLoadScene(*std::exchange(pendingScene_, std::nullopt));
    // Runs after the scene load, so objects of the old scene are freed in the same frame.
    collect();
    logRepeats::writeCounts();
}

std::int64_t Engine::run(std::optional<std::int64_t> maxFrames) {
    std::int64_t frames = 0;
    auto next = clock_->monotonic();
    while (!quitRequested_ && !quit_ && (!maxFrames || frames < *maxFrames)) {
        tick();
        ++frames;
        const std::chrono::nanoseconds frame{1'000'000'000 / time_.targetFrameRate()};
        // Deadlines add up instead of starting from the current time, so a slightly late wake-up
        // shortens the next sleep. At 50 frames a second a frame is 20 ms, and 5 ms of work leaves
        // 15 ms of sleep.
        next += frame;
        const auto now = clock_->monotonic();
        if (next > now)
            std::this_thread::sleep_for(std::min(next - now, frame));
        else if (now - next > frame)
            next = now;  // fell behind: do not try to catch up
    }
    quit();
    return frames;
}

void Engine::quit() {
    if (quit_) return;
    // Set first, so a quit() called from a callback returns at once.
    quit_ = true;
    // Every onQuit runs before the objects are destroyed here, so components can still reach each
    // other.
    forEachComponent(roots_, [this](Component& c) { guard("onQuit", c, [&c] { c.onQuit(); }); });
    std::vector<GameObject*> all;
    for (const auto& root : roots_) all.push_back(root.get());
    for (GameObject* o : all) o->destroy();
    routines_.stopEverything();
    mainThread_->close();
    // Inside a frame or a resuming routine, callers on the stack may still use these objects, so
    // freeing is left to a later collect.
    if (!inFrame_ && !routines_.resuming()) collect();
}

void Engine::compactPasses() {
    const auto dead = [](const Component* c) { return c->isDestroyed(); };
    // erase_if keeps the order of the survivors, which the passes rely on.
    std::erase_if(updateList_, dead);
    std::erase_if(fixedList_, dead);
    std::erase_if(lateList_, dead);
    std::erase_if(guiList_, dead);
}

void Engine::collect() {
    // Pass lists drop destroyed components before their memory goes; freeing may destroy more.
    while (passesDirty_ || !graveyard_.empty()) {
        if (passesDirty_) {
            passesDirty_ = false;
            compactPasses();
        }
        std::vector<std::unique_ptr<Object>> freed;
        // Swapped into a local first, so destructors that retire more objects fill the emptied
        // graveyard and not the vector being cleared.
        freed.swap(graveyard_);
        freed.clear();
    }
}

}  // namespace engine::runtime
