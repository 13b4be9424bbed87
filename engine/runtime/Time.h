#pragma once

#include <chrono>
#include <cstdint>

#include "engine/runtime/Clock.h"

namespace engine::runtime {

// Frame time and device time as seen by the code running in a frame. Owned by the engine, which
// advances it once per frame; all values in seconds.
class Time {
  public:
    using WallTime = Clock::WallTime;
    using LocalTime = std::chrono::local_time<WallTime::duration>;

    explicit Time(const Clock& clock) : clock_(&clock) {}

    // Scaled seconds of the current frame; inside a fixed step, the fixed step.
    double deltaTime() const { return inFixedStep_ ? fixedStep_ : deltaTime_; }
    // Real seconds of the current frame, whatever the time scale.
    double unscaledDeltaTime() const { return unscaledDeltaTime_; }
    // Scaled seconds since start, as of the current frame.
    double time() const { return time_; }
    // Real seconds since start, as of the current frame.
    double realTimeSinceStart() const { return realTime_; }
    // Number of frames begun; 0 before the first frame.
    std::int64_t frameCount() const { return frameCount_; }
    bool inFixedStep() const { return inFixedStep_; }

    double timeScale() const { return timeScale_; }
    // Negative scales count as 0.
    void setTimeScale(double scale) { timeScale_ = scale > 0 ? scale : 0; }
    double fixedStep() const { return fixedStep_; }
    // Scaled seconds of one fixed step; values below 0.0001 s are raised to it.
    void setFixedStep(double seconds) { fixedStep_ = seconds < 0.0001 ? 0.0001 : seconds; }
    // Longest scaled frame time handed to the fixed steps of one frame.
    double maximumDeltaTime() const { return maximumDeltaTime_; }
    void setMaximumDeltaTime(double seconds) { maximumDeltaTime_ = seconds; }
    // Frames per second the loop aims at when it paces itself.
    int targetFrameRate() const { return targetFrameRate_; }
    void setTargetFrameRate(int fps) { targetFrameRate_ = fps > 0 ? fps : 60; }

    // Device now, UTC and in the device's time zone.
    WallTime nowUtc() const { return clock_->now(); }
    LocalTime nowLocal() const { return toLocal(nowUtc()); }
    LocalTime toLocal(WallTime utc) const;
    // Local wall-clock time to UTC in the device's time zone.
    WallTime toUtc(LocalTime local) const;

  private:
    friend class Engine;

    const Clock* clock_;
    double deltaTime_ = 0;
    double unscaledDeltaTime_ = 0;
    double time_ = 0;
    double realTime_ = 0;
    std::int64_t frameCount_ = 0;
    bool inFixedStep_ = false;
    double timeScale_ = 1;
    double fixedStep_ = 0.02;
    double maximumDeltaTime_ = 1.0 / 3.0;
    int targetFrameRate_ = 60;
};

}  // namespace engine::runtime
