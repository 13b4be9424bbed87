#include "engine/runtime/RoutineScheduler.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/runtime/Component.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Time.h"

namespace engine::runtime {

namespace detail {

void suspend(RoutineState& state, std::coroutine_handle<> leaf, WaitKind kind, double seconds,
             std::function<bool()> condition) {
    RoutineScheduler& scheduler = *state.scheduler;
    const Time& time = scheduler.time_;
    state.leaf = leaf;
    state.wait = kind;
    state.waitFrame = time.frameCount();
    state.waitSerial = ++scheduler.serial_;
    state.condition = std::move(condition);
    switch (kind) {
        case WaitKind::ScaledSeconds:
            state.wakeAt = time.time() + seconds;
            break;
        case WaitKind::RealSeconds:
            state.wakeAt = time.realTimeSinceStart() + seconds;
            break;
        default:
            state.wakeAt = 0;
            break;
    }
}

}  // namespace detail

RoutineScheduler::~RoutineScheduler() {
    stopEverything();
}

RoutineHandle RoutineScheduler::start(Component& host, Routine routine) {
    Routine::Handle handle = routine.release();
    if (!handle) return {};
    auto owned = std::make_unique<detail::RoutineState>();
    detail::RoutineState& state = *owned;
    state.id = nextId_++;
    state.host = &host;
    state.scheduler = this;
    state.top = handle;
    state.leaf = handle;
    handle.promise().state = &state;
    states_.push_back(std::move(owned));
    const RoutineHandle result(state.id);
    resume(state);
    sweep();
    return result;
}

detail::RoutineState* RoutineScheduler::find(RoutineHandle handle) const {
    const auto it = std::lower_bound(states_.begin(), states_.end(), handle.id(),
                                     [](const auto& s, std::uint64_t id) { return s->id < id; });
    if (it == states_.end() || (*it)->id != handle.id()) return nullptr;
    return it->get();
}

bool RoutineScheduler::stop(RoutineHandle handle, const Component* host) {
    detail::RoutineState* state = find(handle);
    if (!state || state->finished || (host && state->host != host)) return false;
    finish(*state);
    sweep();
    return true;
}

void RoutineScheduler::stopAll(const Component& host) {
    bool any = false;
    for (auto& state : states_)
        if (state->host == &host && !state->finished) {
            finish(*state);
            any = true;
        }
    if (any) sweep();
}

void RoutineScheduler::stopEverything() {
    // Destroying a frame may stop or start routines; go on until none is left.
    while (!states_.empty()) {
        for (auto& state : states_) finish(*state);
        const auto before = states_.size();
        sweep();
        if (states_.size() == before) break;  // only running ones left; they are freed by their resume
    }
}

bool RoutineScheduler::isRunning(RoutineHandle handle) const {
    const detail::RoutineState* state = find(handle);
    return state && !state->finished;
}

std::size_t RoutineScheduler::runningCount() const {
    return static_cast<std::size_t>(
        std::count_if(states_.begin(), states_.end(), [](const auto& s) { return !s->finished; }));
}

void RoutineScheduler::finish(detail::RoutineState& state) {
    state.finished = true;
    state.wait = detail::WaitKind::None;
    state.condition = nullptr;
}

bool RoutineScheduler::due(const detail::RoutineState& state, std::uint64_t serialLimit) const {
    using detail::WaitKind;
    if (state.finished || state.running) return false;
    if (state.wait == WaitKind::EndOfFrame) return state.waitSerial <= serialLimit;
    if (state.waitFrame >= time_.frameCount()) return false;
    switch (state.wait) {
        case WaitKind::NextFrame:
            return true;
        case WaitKind::ScaledSeconds:
            return time_.time() >= state.wakeAt;
        case WaitKind::RealSeconds:
            return time_.realTimeSinceStart() >= state.wakeAt;
        case WaitKind::Until:
            return !state.condition || state.condition();
        default:
            return false;
    }
}

void RoutineScheduler::resume(detail::RoutineState& state) {
    state.running = true;
    state.wait = detail::WaitKind::None;
    state.condition = nullptr;
    ++resumeDepth_;
    state.leaf.resume();
    --resumeDepth_;
    state.running = false;
    if (state.error) {
        std::string what = "routine failed";
        try {
            std::rethrow_exception(std::exchange(state.error, nullptr));
        } catch (const std::exception& e) {
            what += std::string(": ") + e.what();
        } catch (...) {
        }
        Log::error(what, state.host ? state.host->name() : std::string());
        finish(state);
    }
    if (state.top.done()) finish(state);
}

void RoutineScheduler::resumeAfterUpdate() {
    const std::size_t count = states_.size();
    for (std::size_t i = 0; i < count && i < states_.size(); ++i) {
        detail::RoutineState& state = *states_[i];
        if (state.wait != detail::WaitKind::EndOfFrame && due(state, 0)) resume(state);
    }
    sweep();
}

void RoutineScheduler::resumeEndOfFrame() {
    const std::uint64_t limit = serial_;
    const std::size_t count = states_.size();
    for (std::size_t i = 0; i < count && i < states_.size(); ++i) {
        detail::RoutineState& state = *states_[i];
        if (state.wait == detail::WaitKind::EndOfFrame && due(state, limit)) resume(state);
    }
    sweep();
}

void RoutineScheduler::sweep() {
    if (resumeDepth_ > 0 || sweeping_) return;
    sweeping_ = true;
    for (;;) {
        std::vector<std::coroutine_handle<>> frames;
        std::erase_if(states_, [&](const auto& s) {
            if (!s->finished || s->running) return false;
            frames.push_back(s->top);
            return true;
        });
        if (frames.empty()) break;
        // Frame locals may stop or start other routines while they go.
        for (auto frame : frames) frame.destroy();
    }
    sweeping_ = false;
}

}  // namespace engine::runtime
