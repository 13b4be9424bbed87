#pragma once

#include "engine/runtime/Subscription.h"
#include "engine/ui/Events.h"
#include "engine/ui/UiObject.h"

namespace engine::ui {

// Recognises a swipe on a host: "onAction" (on the gesture's own listener) when a touch ends after
// moving at least the action distance. Velocity is in pixels per 1/60 s.
class SwipeGesture {
  public:
    explicit SwipeGesture(UiObject& host, float actionDistance = 50);
    SwipeGesture(const SwipeGesture&) = delete;
    SwipeGesture& operator=(const SwipeGesture&) = delete;

    float actionDistance() const { return actionDistance_; }
    void setActionDistance(float distance) { actionDistance_ = distance; }
    Vec2 delta() const { return delta_; }
    Vec2 velocity() const { return velocity_; }
    EventListener& onAction() { return onAction_; }
    EventListener& onMove() { return onMove_; }
    // Ends the recogniser (also done by the destructor).
    void dispose();

  private:
    runtime::Subscription begin_;
    runtime::Subscription move_;
    runtime::Subscription end_;
    float actionDistance_;
    Vec2 start_;
    Vec2 delta_;
    Vec2 velocity_;
    double startTime_ = 0;
    bool active_ = false;
    EventListener onAction_;
    EventListener onMove_;
};

// Recognises a long press on a host: "onAction" once the touch has been held `trigger` seconds within
// the hold range; with `once` false it repeats every `interval` seconds until the touch ends.
class LongPressGesture {
  public:
    explicit LongPressGesture(UiObject& host, double trigger = 1.5, bool once = true, double interval = 0.2);
    LongPressGesture(const LongPressGesture&) = delete;
    LongPressGesture& operator=(const LongPressGesture&) = delete;
    ~LongPressGesture();

    static constexpr float kHoldRange = 50;
    EventListener& onAction() { return onAction_; }
    EventListener& onBegin() { return onBegin_; }
    void dispose();

  private:
    struct State;
    runtime::Subscription begin_;
    runtime::Subscription move_;
    runtime::Subscription end_;
    std::shared_ptr<State> state_;
    EventListener onAction_;
    EventListener onBegin_;
};

}  // namespace engine::ui
