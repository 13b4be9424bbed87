/*
 * Keeps suspended coroutines in a list and resumes each when its wait is due: start runs a routine
 * to its first wait, resumeAfterUpdate serves frame, time and condition waits, and
 * resumeEndOfFrame serves the rest. Ending is split in two: finish only sets flags, and sweep
 * later removes the state and destroys the coroutine frame, once resumeDepth_ is back at 0. That
 * split lets a routine stop itself or start others while the list is walked. New states go to the
 * end with growing ids, so the list stays sorted for find.
 */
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

RoutineHandle RoutineScheduler::start(Component& host, Routine routine, const LifeToken& owner) {
    if (owner.expired()) {
        Log::error("routine not started: its owner is gone", host.name());
        return {};
    }
    Routine::Handle handle = routine.release();
    if (!handle) return {};
    auto owned = std::make_unique<detail::RoutineState>();
    detail::RoutineState& state = *owned;
    state.id = nextId_++;
    state.host = &host;
    state.bound = owner.bound();
    state.owner = owner.alive_;
    state.bornFrame = time_.frameCount();
    state.top = handle;
    state.leaf = handle;
    handle.promise().state = &state;
    states_.push_back(std::move(owned));
    // The handle is made before the first run, because a routine that ends during it may be freed
    // by the sweep below, leaving state dangling.
    const RoutineHandle result(state.id);
    resume(state);
    sweep();
    return result;
}

detail::RoutineState* RoutineScheduler::find(RoutineHandle handle) const {
    // With ids 2, 5 and 9, a search for 7 lands on 9 and the id test turns that into null. An
    // ended routine not yet swept is still found, so callers test finished as well.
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
        if (states_.size() == before) break;  // a resume is under way; its sweep frees them
    }
}

bool RoutineScheduler::isRunning(RoutineHandle handle) const {
    const detail::RoutineState* state = find(handle);
    return state && !state->finished;
}

std::optional<RoutineHandle> RoutineScheduler::running(std::uint64_t id) const {
    const RoutineHandle handle(id);
    if (id == 0 || !isRunning(handle)) return std::nullopt;
    return handle;
}

std::size_t RoutineScheduler::runningCount() const {
    return static_cast<std::size_t>(
        std::count_if(states_.begin(), states_.end(), [](const auto& s) { return !s->finished; }));
}

bool RoutineScheduler::ownerGone(detail::RoutineState& state) {
    if (!state.bound || !state.owner.expired()) return false;
    finish(state);
    return true;
}

// Only marks the routine, because its frame may be the one running right now; sweep frees it.
// Dropping the condition releases what it captured.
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
        // False keeps the caller from resuming the routine that report has just ended.
        return false;
    }
}

void RoutineScheduler::resume(detail::RoutineState& state) {
    if (state.wait == detail::WaitKind::Until) state.condition = nullptr;
    // Cleared before the run, so that afterwards the field tells what the routine suspended on, or
    // None if it ended.
    state.wait = detail::WaitKind::None;
    ++resumeDepth_;
    state.leaf.resume();
    --resumeDepth_;
    settle(state);
}

void RoutineScheduler::settle(detail::RoutineState& state) {
    switch (state.wait) {
        case detail::WaitKind::ScaledSeconds:
            // On entry wakeAt holds the length of the wait; here it becomes a point in time: 2
            // seconds asked for at time 10.5 gives 12.5.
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
        // Rethrowing gives access to the stored exception's message, and the exchange clears it so
        // that it is logged once. The error must be set on entry.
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
    // The partition below needs bornFrame to rise along the list, which holds because start
    // appends. In frame 7, routines born in frames 3, 5, 7 and 7 give a count of 2.
    const std::int64_t frame = time_.frameCount();
    // Ten frames of 0.1 s add up to 0.9999999999999999, so without the slack a wait of 1 s begun
    // at time 0 would last an eleventh frame.
    const double now = time_.time() + kTimeSlack;
    const double realNow = time_.realTimeSinceStart() + kTimeSlack;
    // Routines started in this frame, and those started while the list is walked, come last and
    // wait for a later frame.
    const auto count = static_cast<std::size_t>(
        std::partition_point(states_.begin(), states_.end(),
                             [frame](const auto& s) { return s->bornFrame < frame; }) -
        states_.begin());
    ++resumeDepth_;  // no sweep while the list is walked
    for (std::size_t i = 0; i < count; ++i) {
        // The reference outlives a resume that starts routines: the vector may grow, but it holds
        // pointers, so the state itself does not move.
        detail::RoutineState& state = *states_[i];
        if (state.finished || ownerGone(state)) continue;
        switch (state.wait) {
            case WaitKind::NextFrame:
                // The common wait goes on without the general resume's book-keeping: waiting a
                // frame again needs no dating, and an ending routine sets its wait to None.
                state.leaf.resume();
                if (state.wait != WaitKind::NextFrame) settle(state);
                break;
            case WaitKind::ScaledSeconds:
                if (now >= state.wakeAt) resume(state);
                break;
            case WaitKind::RealSeconds:
                if (realNow >= state.wakeAt) resume(state);
                break;
            case WaitKind::Until:
                if (conditionHolds(state)) resume(state);
                break;
            default:
                break;
        }
    }
    --resumeDepth_;
    sweep();
}

void RoutineScheduler::resumeEndOfFrame() {
    if (!std::exchange(anyEndOfFrame_, false)) return;
    // A wait dated during this walk gets a serial above the limit and is left for the next call;
    // settle sets anyEndOfFrame_ again for it.
    const std::uint64_t limit = serial_;
    const std::size_t count = states_.size();
    ++resumeDepth_;
    for (std::size_t i = 0; i < count; ++i) {
        detail::RoutineState& state = *states_[i];
        if (state.wait == detail::WaitKind::EndOfFrame && !state.finished && state.waitSerial <= limit &&
            !ownerGone(state))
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
        // Frames are collected first and destroyed after the erase, since their locals may call
        // start or stop and change states_. Routines ended that way are caught by the next round,
        // because sweeping_ turns nested sweeps away.
        std::vector<std::coroutine_handle<>> frames;
        // Nothing runs here: a sweep waits until no resume is under way.
        std::erase_if(states_, [&](const auto& s) {
            if (!s->finished) return false;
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
