/*
 * Runs timed value changes, advanced once per frame by Tweens::update(). A factory method such as
 * move() takes a Tweener from the registry, and the caller configures it through chained setters
 * before the next update. Each update turns the accumulated time into a progress from 0 to 1,
 * writes the values through the setter and then calls onUpdate. Ended tweens stay in the running
 * list until the frame's sweep moves them to a spare list for reuse. Code that refers to a tween
 * later should therefore hold a TweenHandle, which finds it by id, rather than a reference.
 */
#include "engine/ui/Tween.h"

#include <algorithm>
#include <cmath>

#include "engine/runtime/Log.h"
#include "engine/ui/UiObject.h"

namespace engine::ui {

// Tweeners are held by pointer so that references to them survive growth of the vectors. Ids start
// at 1 because 0 marks an empty handle.
struct TweenHandle::Registry {
    std::vector<std::unique_ptr<Tweener>> running;
    std::vector<std::unique_ptr<Tweener>> spare;
    std::uint64_t nextId = 1;
    bool updating = false;

    Tweener* find(std::uint64_t id) const {
        // An ended tween can still sit in the list until the next sweep, so it is filtered out
        // here.
        for (const auto& t : running)
            if (t->id() == id && !t->completed()) return t.get();
        return nullptr;
    }
};

// Tweener

Tweener& Tweener::setDelay(double seconds) {
    delay_ = seconds > 0 ? seconds : 0;
    return *this;
}
Tweener& Tweener::setRepeat(int times, bool yoyo) {
    repeat_ = times;
    yoyo_ = yoyo;
    return *this;
}
Tweener& Tweener::setEase(Ease ease) {
    ease_ = ease;
    return *this;
}
Tweener& Tweener::setIgnoreTimeScale(bool ignore) {
    ignoreTimeScale_ = ignore;
    return *this;
}
Tweener& Tweener::setTarget(UiObject& target) {
    target_ = runtime::Weak<UiObject>(target);
    hasTarget_ = true;
    return *this;
}
Tweener& Tweener::setLifetime(const runtime::Object& owner) {
    lifetime_ = runtime::Weak<const runtime::Object>(owner);
    hasLifetime_ = true;
    return *this;
}
Tweener& Tweener::onStart(std::function<void(Tweener&)> callback) {
    onStart_ = std::move(callback);
    return *this;
}
Tweener& Tweener::onUpdate(std::function<void(Tweener&)> callback) {
    onUpdate_ = std::move(callback);
    return *this;
}
Tweener& Tweener::onComplete(std::function<void()> callback) {
    onComplete_ = std::move(callback);
    return *this;
}
Tweener& Tweener::setPaused(bool paused) {
    paused_ = paused;
    return *this;
}

Color Tweener::color() const {
    auto channel = [this](int i) {
        // Values can lie outside a byte when an ease overshoots: 260 becomes 255 and -3 becomes 0.
        return static_cast<std::uint8_t>(
            std::clamp(std::lround(value_[static_cast<std::size_t>(i)]), 0L, 255L));
    };
    return {channel(0), channel(1), channel(2), channel(3)};
}

double Tweener::elapsed() const {
    const double t = time_ - delay_;
    if (t <= 0) return 0;
    if (duration_ <= 0) return 0;
    // With a delay of 1 and a duration of 2, time 5.5 is 4.5 past the delay, which is 0.5 into the
    // third run.
    return std::fmod(t, duration_);
}

UiObject* Tweener::target() const {
    return target_.get();
}

bool Tweener::alive() const {
    // The flags tell a tween that was never bound, which may run, from one whose bound object is
    // gone.
    if (hasTarget_ && !target_) return false;
    if (hasLifetime_ && !lifetime_) return false;
    return true;
}

void Tweener::kill(bool complete) {
    if (ended_) return;
    if (complete && alive()) {
        // With yoyo and an odd repeat count the last run goes back: repeat 1 means two runs, so
        // the tween ends at its start values.
        const bool backwards = yoyo_ && repeat_ > 0 && repeat_ % 2 == 1;
        apply(backwards ? 0.0f : 1.0f);
        finish(true);
    } else {
        finish(false);
    }
}

void Tweener::finish(bool callComplete) {
    if (ended_) return;
    // Set before any callback runs, so a completion that kills this tween again has no effect.
    ended_ = true;
    setter_ = nullptr;
    onStart_ = nullptr;
    onUpdate_ = nullptr;
    auto complete = std::move(onComplete_);
    onComplete_ = nullptr;
    if (callComplete && complete && alive()) {
        // A completion that throws a standard exception is logged here, so the other tweens still
        // get their update this frame.
        try {
            complete();
        } catch (const std::exception& e) {
            runtime::Log::error(std::string("tween completion failed: ") + e.what(), "ui");
        }
    }
}

void Tweener::apply(float progress) {
    if (shake_) {
        // The offset shrinks linearly and ignores the ease: amplitude 10 at progress 0.75 leaves
        // at most 2.5 per axis. Progress 1 restores the start exactly.
        const float left = 1 - progress;
        if (progress >= 1 || !random_) {
            value_ = start_;
        } else {
            std::uniform_real_distribution<float> d(-1, 1);
            value_[0] = start_[0] + d(*random_) * amplitude_ * left;
            value_[1] = start_[1] + d(*random_) * amplitude_ * left;
        }
    } else {
        const float eased = evaluate(ease_, progress);
        for (int i = 0; i < count_; ++i) {
            const auto k = static_cast<std::size_t>(i);
            value_[k] = start_[k] + (end_[k] - start_[k]) * eased;
        }
    }
    // The setter goes first, so onUpdate sees the target already changed.
    if (setter_) setter_(value_);
    if (onUpdate_) onUpdate_(*this);
}

void Tweener::update(double dt) {
    // Pausing also freezes the delay, because time_ does not advance.
    if (ended_ || paused_) return;
    if (!alive()) {
        finish(false);
        return;
    }
    time_ += dt;
    if (time_ < delay_) return;
    if (!started_) {
        started_ = true;
        if (onStart_) onStart_(*this);
        // onStart may have killed the tween or destroyed what it is bound to, so check again
        // before writing values.
        if (ended_ || !alive()) return finish(false);
    }
    const double t = time_ - delay_;
    const double runs = repeat_ < 0 ? -1 : static_cast<double>(repeat_ + 1);
    // A zero duration ends here on the first update past the delay, even with endless repeat,
    // which also keeps the divisions below from dividing by zero. Repeat 2 with duration 1 ends
    // once t reaches 3.
    if (duration_ <= 0 || (runs > 0 && t >= duration_ * runs)) {
        const bool backwards = yoyo_ && repeat_ > 0 && repeat_ % 2 == 1;
        apply(backwards ? 0.0f : 1.0f);
        if (!ended_) finish(true);
        return;
    }
    // At t 2.5 with duration 1 this is run 2, progress 0.5. Odd runs are mirrored under yoyo.
    const auto run = static_cast<long long>(t / duration_);
    float progress = static_cast<float>((t - static_cast<double>(run) * duration_) / duration_);
    if (yoyo_ && run % 2 == 1) progress = 1 - progress;
    apply(progress);
}

// TweenHandle

bool TweenHandle::running() const {
    return get() != nullptr;
}

void TweenHandle::kill(bool complete) const {
    if (auto* t = get()) t->kill(complete);
}

Tweener* TweenHandle::get() const {
    // The weak pointer lets a handle outlive its manager; it then finds nothing.
    auto registry = registry_.lock();
    if (!registry || id_ == 0) return nullptr;
    return registry->find(id_);
}

// Tweens

Tweens::Tweens() : registry_(std::make_shared<TweenHandle::Registry>()) {}

Tweens::~Tweens() {
    // Ends them without running completions.
    for (auto& t : registry_->running) t->finish(false);
}

Tweener& Tweens::add(int count, const Tweener::Values& start, const Tweener::Values& end, double duration) {
    std::unique_ptr<Tweener> t;
    // A reused object is reset to defaults and gets a fresh id below, so handles to its former
    // tween no longer match.
    if (!registry_->spare.empty()) {
        t = std::move(registry_->spare.back());
        registry_->spare.pop_back();
        *t = Tweener();
    } else {
        t = std::make_unique<Tweener>();
    }
    t->id_ = registry_->nextId++;
    t->count_ = count;
    t->start_ = start;
    t->end_ = end;
    // Gives value() the start value before the first update.
    t->value_ = start;
    t->duration_ = duration > 0 ? duration : 0;
    t->random_ = &random_;
    auto& ref = *t;
    registry_->running.push_back(std::move(t));
    return ref;
}

Tweener& Tweens::to(float start, float end, double duration) {
    return add(1, {start, 0, 0, 0}, {end, 0, 0, 0}, duration);
}

Tweener& Tweens::to(Vec2 start, Vec2 end, double duration) {
    return add(2, {start.x, start.y, 0, 0}, {end.x, end.y, 0, 0}, duration);
}

Tweener& Tweens::to(Color start, Color end, double duration) {
    return add(4, {float(start.r), float(start.g), float(start.b), float(start.a)},
               {float(end.r), float(end.g), float(end.b), float(end.a)}, duration);
}

Tweener& Tweens::delayedCall(double delay, std::function<void()> callback) {
    // With zero duration the callback runs on the first update at or past the delay, never inside
    // this call.
    auto& t = add(1, {}, {}, 0);
    t.setDelay(delay).onComplete(std::move(callback));
    return t;
}

Tweener& Tweens::shake(UiObject& target, float amplitude, double duration) {
    const Vec2 p = target.position();
    auto& t = add(2, {p.x, p.y, 0, 0}, {p.x, p.y, 0, 0}, duration);
    t.shake_ = true;
    t.amplitude_ = amplitude;
    t.setTarget(target);
    // The captured reference relies on setTarget(): alive() is checked before values are applied.
    // Both must name the same object.
    t.setter_ = [&target](const Tweener::Values& v) { target.setPosition(v[0], v[1]); };
    return t;
}

Tweener& Tweens::move(UiObject& target, Vec2 to, double duration) {
    // The start is read now, not when a delay ends, so a delayed move begins from the position
    // held at this call. The other property tweens do the same.
    auto& t = this->to(target.position(), to, duration);
    t.setTarget(target);
    t.setter_ = [&target](const Tweener::Values& v) { target.setPosition(v[0], v[1]); };
    return t;
}

Tweener& Tweens::scale(UiObject& target, Vec2 to, double duration) {
    auto& t = this->to(target.scale(), to, duration);
    t.setTarget(target);
    t.setter_ = [&target](const Tweener::Values& v) { target.setScale(v[0], v[1]); };
    return t;
}

Tweener& Tweens::fade(UiObject& target, float to, double duration) {
    auto& t = this->to(target.alpha(), to, duration);
    t.setTarget(target);
    t.setter_ = [&target](const Tweener::Values& v) { target.setAlpha(v[0]); };
    return t;
}

Tweener& Tweens::resize(UiObject& target, Vec2 to, double duration) {
    auto& t = this->to(target.size(), to, duration);
    t.setTarget(target);
    t.setter_ = [&target](const Tweener::Values& v) { target.setSize(v[0], v[1]); };
    return t;
}

TweenHandle Tweens::handle(const Tweener& tweener) const {
    return TweenHandle(registry_, tweener.id());
}

// Counts paused and delayed tweens too, and those bound only through setTarget().
bool Tweens::isTweening(const UiObject& target) const {
    for (const auto& t : registry_->running)
        if (!t->completed() && t->hasTarget_ && t->target() == &target) return true;
    return false;
}

bool Tweens::carries(const UiObject& target) const {
    for (const auto& t : registry_->running)
        if (!t->completed() && !t->paused_ && t->hasTarget_ && t->time_ >= t->delay_ && t->repeat_ >= 0 &&
            t->target() == &target)
            return true;
    return false;
}

void Tweens::kill(const UiObject& target, bool complete) {
    // Completions may start or kill tweens: collect the ids first.
    std::vector<std::uint64_t> ids;
    for (const auto& t : registry_->running)
        if (!t->completed() && t->hasTarget_ && t->target() == &target) ids.push_back(t->id());
    // Looked up again by id, since an earlier completion may have ended it. Tweens started by
    // these completions are not touched.
    for (auto id : ids)
        if (auto* t = registry_->find(id)) t->kill(complete);
}

void Tweens::killAll() {
    for (auto& t : registry_->running) t->finish(false);
}

std::size_t Tweens::runningCount() const {
    return static_cast<std::size_t>(
        std::count_if(registry_->running.begin(), registry_->running.end(),
                      [](const auto& t) { return !t->completed() && t->alive(); }));
}

void Tweens::update(double dt, double unscaledDt) {
    auto& running = registry_->running;
    // Tweens started during this update run from the next one.
    const std::size_t n = running.size();
    // Indexed, because callbacks may start tweens and reallocate the vector.
    for (std::size_t i = 0; i < n; ++i) {
        Tweener& t = *running[i];
        t.update(t.ignoreTimeScale_ ? unscaledDt : dt);
    }
    std::size_t kept = 0;
    // Covers the whole list, including tweens started above. Survivors keep their order: if the
    // second and fourth of five have ended, slots 0, 2 and 4 move to 0, 1 and 2.
    for (std::size_t i = 0; i < running.size(); ++i) {
        if (running[i]->completed())
            registry_->spare.push_back(std::move(running[i]));
        else
            running[kept++] = std::move(running[i]);
    }
    running.resize(kept);
}

}  // namespace engine::ui
