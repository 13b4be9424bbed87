#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <vector>

#include "engine/runtime/Object.h"
#include "engine/ui/Ease.h"
#include "engine/ui/Types.h"

namespace engine::ui {

class UiObject;
class Tweens;

// One running tween of up to four values. Bound to a target and/or an owner: when either is destroyed
// the tween ends silently, so no callback ever reaches a destroyed object.
class Tweener {
  public:
    using Values = std::array<float, 4>;

    Tweener& setDelay(double seconds);
    // Plays `times` more times after the first (-1: for ever); with yoyo every other run goes back.
    Tweener& setRepeat(int times, bool yoyo = false);
    Tweener& setEase(Ease ease);
    // Frame time ignores the engine's time scale.
    Tweener& setIgnoreTimeScale(bool ignore);
    Tweener& setTarget(UiObject& target);
    // Ends the tween, without callbacks, when `owner` is destroyed.
    Tweener& setLifetime(const runtime::Object& owner);
    Tweener& onStart(std::function<void(Tweener&)> callback);
    Tweener& onUpdate(std::function<void(Tweener&)> callback);
    Tweener& onComplete(std::function<void()> callback);
    Tweener& setPaused(bool paused);

    float value() const { return value_[0]; }
    float value(int i) const { return value_[static_cast<std::size_t>(i)]; }
    Vec2 value2() const { return {value_[0], value_[1]}; }
    // The values of a colour tween as a colour.
    Color color() const;
    float startValue(int i = 0) const { return start_[static_cast<std::size_t>(i)]; }
    float endValue(int i = 0) const { return end_[static_cast<std::size_t>(i)]; }
    // Time spent in the current run, without the delay.
    double elapsed() const;
    double duration() const { return duration_; }
    bool completed() const { return ended_; }
    UiObject* target() const;

    // Ends it now; with `complete` it first jumps to its end values and runs its completion.
    void kill(bool complete = false);
    std::uint64_t id() const { return id_; }

  private:
    friend class Tweens;

    bool alive() const;
    void update(double dt);
    void apply(float progress);
    void finish(bool callComplete);

    std::uint64_t id_ = 0;
    Values start_{};
    Values end_{};
    Values value_{};
    int count_ = 1;
    double duration_ = 0;
    double delay_ = 0;
    double time_ = 0;
    int repeat_ = 0;
    bool yoyo_ = false;
    Ease ease_ = kDefaultEase;
    bool ignoreTimeScale_ = false;
    bool paused_ = false;
    bool started_ = false;
    bool ended_ = false;
    bool hasTarget_ = false;
    bool hasLifetime_ = false;
    bool shake_ = false;
    float amplitude_ = 0;
    runtime::Weak<UiObject> target_;
    runtime::Weak<const runtime::Object> lifetime_;
    std::function<void(const Values&)> setter_;  // writes the values into the target
    std::function<void(Tweener&)> onStart_;
    std::function<void(Tweener&)> onUpdate_;
    std::function<void()> onComplete_;
    std::minstd_rand* random_ = nullptr;
};

// Names a tween after it was started; harmless once it ended or its manager is gone.
class TweenHandle {
  public:
    TweenHandle() = default;
    bool running() const;
    void kill(bool complete = false) const;
    Tweener* get() const;
    explicit operator bool() const { return running(); }

  private:
    friend class Tweens;
    struct Registry;
    TweenHandle(std::weak_ptr<Registry> registry, std::uint64_t id)
        : registry_(std::move(registry)), id_(id) {}
    std::weak_ptr<Registry> registry_;
    std::uint64_t id_ = 0;
};

// The running tweens of a UI, advanced once per frame.
class Tweens {
  public:
    Tweens();
    ~Tweens();
    Tweens(const Tweens&) = delete;
    Tweens& operator=(const Tweens&) = delete;

    Tweener& to(float start, float end, double duration);
    Tweener& to(Vec2 start, Vec2 end, double duration);
    Tweener& to(Color start, Color end, double duration);
    // Calls `callback` once after `delay` seconds.
    Tweener& delayedCall(double delay, std::function<void()> callback);
    // Shakes `target` around its position by up to `amplitude` pixels, then puts it back.
    Tweener& shake(UiObject& target, float amplitude, double duration);

    // Tweens that write into an object's properties.
    Tweener& move(UiObject& target, Vec2 to, double duration);
    Tweener& scale(UiObject& target, Vec2 to, double duration);
    Tweener& fade(UiObject& target, float to, double duration);
    Tweener& resize(UiObject& target, Vec2 to, double duration);

    TweenHandle handle(const Tweener& tweener) const;
    bool isTweening(const UiObject& target) const;
    // Whether `target` is on its way: a tween past its delay that comes to an end writes into it (a move,
    // fade or scale under way; one played for ever is a look, not a way).
    bool carries(const UiObject& target) const;
    // Ends every tween of `target`; with `complete` each jumps to its end and completes.
    void kill(const UiObject& target, bool complete = false);
    void killAll();
    std::size_t runningCount() const;

    // Advances every tween by `dt` scaled (`unscaledDt` for tweens that ignore the time scale).
    void update(double dt, double unscaledDt);

  private:
    friend class TweenHandle;
    Tweener& add(int count, const Tweener::Values& start, const Tweener::Values& end, double duration);

    std::shared_ptr<TweenHandle::Registry> registry_;
    std::minstd_rand random_{20240607u};
};

}  // namespace engine::ui
