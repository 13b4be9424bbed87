#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

#include "engine/runtime/Lifetime.h"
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

    // Runs `routine` up to its first wait and keeps it until it ends, is stopped or its host goes;
    // one bound to an owner also ends, never resumed again, once the owner's token expires.
    RoutineHandle start(Component& host, Routine routine, const LifeToken& owner = {});
    // Stops the routine (only when `host` hosts it, if given); false when it was not running.
    bool stop(RoutineHandle handle, const Component* host = nullptr);
    void stopAll(const Component& host);
    void stopEverything();
    bool isRunning(RoutineHandle handle) const;
    // The handle of the running routine whose id is `id` (as scripts hold it), or none.
    std::optional<RoutineHandle> running(std::uint64_t id) const;
    std::size_t runningCount() const;
    // True while routines are being resumed.
    bool resuming() const { return resumeDepth_ > 0; }

    // The routine step after the per-frame update: frame, time and condition waits.
    void resumeAfterUpdate();
    // The end of the frame: end-of-frame waits.
    void resumeEndOfFrame();

  private:
    detail::RoutineState* find(RoutineHandle handle) const;
    // Ends the routine when its owner has gone; true when it did.
    bool ownerGone(detail::RoutineState& state);
    // Tests an until-wait; an error in the condition ends the routine.
    bool conditionHolds(detail::RoutineState& state);
    void resume(detail::RoutineState& state);
    // Dates the wait a routine suspended on; ends it when it finished or failed.
    void settle(detail::RoutineState& state);
    void finish(detail::RoutineState& state);
    // Logs the error that ended the routine.
    void report(detail::RoutineState& state);
    // Frees the frames of ended routines unless a resume is under way.
    void sweep();

    const Time& time_;
    std::vector<std::unique_ptr<detail::RoutineState>> states_;  // ordered by id
    std::uint64_t nextId_ = 1;
    std::uint64_t serial_ = 0;
    int resumeDepth_ = 0;
    bool sweeping_ = false;
    bool anyFinished_ = false;    // a sweep has frames to free
    bool anyEndOfFrame_ = false;  // a routine waits for the end of the frame
};

}  // namespace engine::runtime
