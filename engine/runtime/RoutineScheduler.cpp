#include "engine/runtime/RoutineScheduler.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/runtime/Component.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Time.h"

namespace engine::runtime {
namespace {

// Sums of frame times drift by rounding; a wait due within this much counts as due.
constexpr double kTimeSlack = 1e-9;

}  // namespace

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
    anyFinished_ = true;
    state.wait = detail::WaitKind::None;
    state.condition = nullptr;
}

bool RoutineScheduler::conditionHolds(detail::RoutineState& state) {
    try {
        return !state.condition || state.condition();
    } catch (...) {
        state.error = std::current_exception();
        report(state);
        return false;
    }
}

// Inlined into the frame's loops, so that a resume costs little more than the routine's own step.
[[gnu::always_inline]] inline void RoutineScheduler::resume(detail::RoutineState& state) {
    state.running = true;
    if (state.wait == detail::WaitKind::Until) state.condition = nullptr;
    state.wait = detail::WaitKind::None;
    ++resumeDepth_;
    state.leaf.resume();
    --resumeDepth_;
    state.running = false;
    state.waitFrame = time_.frameCount();
    if (state.wait != detail::WaitKind::NextFrame) settle(state);
}

void RoutineScheduler::settle(detail::RoutineState& state) {
    switch (state.wait) {
        case detail::WaitKind::ScaledSeconds:
            state.wakeAt += time_.time();
            break;
        case detail::WaitKind::RealSeconds:
            state.wakeAt += time_.realTimeSinceStart();
            break;
        case detail::WaitKind::EndOfFrame:
            state.waitSerial = ++serial_;
            anyEndOfFrame_ = true;
            break;
        default:
            break;
    }
    if (state.error) report(state);
    if (state.top.done()) finish(state);
}

void RoutineScheduler::report(detail::RoutineState& state) {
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

void RoutineScheduler::resumeAfterUpdate() {
    using detail::WaitKind;
    const std::int64_t frame = time_.frameCount();
    const double now = time_.time() + kTimeSlack;
    const double realNow = time_.realTimeSinceStart() + kTimeSlack;
    // Routines started meanwhile are appended and wait for a later frame.
    const std::size_t count = states_.size();
    ++resumeDepth_;  // no sweep while the list is walked
    for (std::size_t i = 0; i < count; ++i) {
        detail::RoutineState& state = *states_[i];
        if (state.finished || state.running || state.waitFrame >= frame) continue;
        bool ready = false;
        switch (state.wait) {
            case WaitKind::NextFrame:
                ready = true;
                break;
            case WaitKind::ScaledSeconds:
                ready = now >= state.wakeAt;
                break;
            case WaitKind::RealSeconds:
                ready = realNow >= state.wakeAt;
                break;
            case WaitKind::Until:
                ready = conditionHolds(state);
                break;
            default:
                break;
        }
        if (ready) resume(state);
    }
    --resumeDepth_;
    sweep();
}

void RoutineScheduler::resumeEndOfFrame() {
    if (!std::exchange(anyEndOfFrame_, false)) return;
    const std::uint64_t limit = serial_;
    const std::size_t count = states_.size();
    ++resumeDepth_;
    for (std::size_t i = 0; i < count; ++i) {
        detail::RoutineState& state = *states_[i];
        if (state.wait == detail::WaitKind::EndOfFrame && !state.finished && !state.running &&
            state.waitSerial <= limit)
            resume(state);
    }
    --resumeDepth_;
    sweep();
}

void RoutineScheduler::sweep() {
    if (resumeDepth_ > 0 || sweeping_ || !anyFinished_) return;
    sweeping_ = true;
    anyFinished_ = false;
    for (;;) {
        std::vector<std::coroutine_handle<>> frames;
        std::erase_if(states_, [&](const auto& s) {
            if (!s->finished) return false;
            if (s->running) {
                anyFinished_ = true;  // freed by a later sweep
                return false;
            }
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
