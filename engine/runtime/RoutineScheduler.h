#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/runtime/Routine.h"

namespace engine::runtime {

class Time;

// Runs the routines of all hosts. Owned by the engine; main thread only.
class RoutineScheduler {
  public:
    explicit RoutineScheduler(const Time& time) : time_(time) {}
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Runs `routine` up to its first wait and keeps it until it ends, is stopped or its host goes.
    RoutineHandle start(Component& host, Routine routine);
    // Stops the routine (only when `host` hosts it, if given); false when it was not running.
    bool stop(RoutineHandle handle, const Component* host = nullptr);
    void stopAll(const Component& host);
    void stopEverything();
    bool isRunning(RoutineHandle handle) const;
    std::size_t runningCount() const;
    // True while a routine body runs.
    bool resuming() const { return resumeDepth_ > 0; }

    // The routine step after the per-frame update: frame, time and condition waits.
    void resumeAfterUpdate();
    // The end of the frame: end-of-frame waits.
    void resumeEndOfFrame();

  private:
    friend void detail::suspend(detail::RoutineState&, std::coroutine_handle<>, detail::WaitKind, double,
                                std::function<bool()>);

    detail::RoutineState* find(RoutineHandle handle) const;
    bool due(const detail::RoutineState& state, std::uint64_t serialLimit) const;
    void resume(detail::RoutineState& state);
    void finish(detail::RoutineState& state);
    // Frees the frames of ended routines unless a resume is under way.
    void sweep();

    const Time& time_;
    std::vector<std::unique_ptr<detail::RoutineState>> states_;  // ordered by id
    std::uint64_t nextId_ = 1;
    std::uint64_t serial_ = 0;
    int resumeDepth_ = 0;
    bool sweeping_ = false;
};

}  // namespace engine::runtime
