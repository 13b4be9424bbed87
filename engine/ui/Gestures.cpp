/*
 * Turns a host's touch begin, move and end events into swipe and long-press events, raised on the
 * gesture's own listeners with the host as sender. A swipe is judged once, at touch end, from the
 * distance to the starting point. A long press is timed by a UI ticker begun at each touch, and
 * its handlers share a State that can outlive the gesture. Disposing drops the three
 * subscriptions, after which the gesture hears no more touches.
 */
#include "engine/ui/Gestures.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Ui.h"

namespace engine::ui {

namespace {

double uiTime() {
    auto* ui = Ui::current();
    return ui ? ui->time() : 0;
}

void raise(EventListener& listener, UiObject* host, std::string_view type) {
    EventContext context;
    context.type = type;
    context.sender = host;
    context.initiator = host;
    // The call runs on a local copy, so it does not hang on the member staying in place while
    // handlers run.
    EventListener copy = listener;
    copy.call(context);
}

}  // namespace

// SwipeGesture

SwipeGesture::SwipeGesture(UiObject& host, float actionDistance) : actionDistance_(actionDistance) {
    begin_ = host.onTouchBegin().add([this](EventContext& c) {
        active_ = true;
        start_ = c.position;
        delta_ = {};
        velocity_ = {};
        startTime_ = uiTime();
        c.captureTouch();
    });
    move_ = host.onTouchMove().add([this, &host](EventContext& c) {
        if (!active_) return;
        delta_ = {c.position.x - start_.x, c.position.y - start_.y};
        raise(onMove_, &host, "onMove");
    });
    end_ = host.onTouchEnd().add([this, &host](EventContext& c) {
        if (!active_) return;
        active_ = false;
        delta_ = {c.position.x - start_.x, c.position.y - start_.y};
        // Duration in 1/60 s frames, at least one, so a touch that ends at once does not divide by
        // zero. Moving 120 pixels in 0.5 s is 30 frames, a velocity of 4.
        const double frames = std::max(uiTime() - startTime_, 1.0 / 60) * 60;
        velocity_ = {static_cast<float>(delta_.x / frames), static_cast<float>(delta_.y / frames)};
        // Each axis is tested alone: with a distance of 50, a move of (40, 40) is no swipe
        // although it is 56 pixels long.
        if (std::abs(delta_.x) >= actionDistance_ || std::abs(delta_.y) >= actionDistance_)
            raise(onAction_, &host, "onAction");
    });
}

void SwipeGesture::dispose() {
    begin_.reset();
    move_.reset();
    end_.reset();
    active_ = false;
}

// LongPressGesture

struct LongPressGesture::State {
    // Cleared by dispose; handlers and tickers test it before they touch the gesture.
    LongPressGesture* gesture = nullptr;
    runtime::Weak<UiObject> host;
    double trigger = 1.5;
    double interval = 0.2;
    bool once = true;
    bool holding = false;
    bool fired = false;
    double held = 0;
    double nextAt = 0;
    Vec2 start;
    std::uint64_t press = 0;  // which press a ticker belongs to
};

LongPressGesture::LongPressGesture(UiObject& host, double trigger, bool once, double interval)
    : state_(std::make_shared<State>()) {
    state_->gesture = this;
    state_->host = runtime::Weak<UiObject>(host);
    state_->trigger = trigger;
    state_->once = once;
    state_->interval = interval > 0 ? interval : 0.2;
    begin_ = host.onTouchBegin().add([state = state_](EventContext& c) {
        c.captureTouch();
        state->holding = true;
        state->fired = false;
        state->held = 0;
        state->nextAt = state->trigger;
        state->start = c.position;
        // A new touch may begin before the last ticker has run again. That ticker then sees
        // another number and ends, so two never time the same press.
        const std::uint64_t press = ++state->press;
        if (state->gesture) raise(state->gesture->onBegin_, state->host.get(), "onBegin");
        auto* ui = Ui::current();
        UiObject* h = state->host.get();
        if (!ui || !h) return;
        ui->addTicker(*h, [weak = std::weak_ptr<State>(state), press](double dt) {
            auto s = weak.lock();
            if (!s || !s->gesture || !s->holding || s->press != press) return false;
            s->held += dt;
            if (s->held + 1e-9 < s->nextAt) return true;
            s->fired = true;
            // Counted from the planned time, not from held, so late frames do not add up: 1.5,
            // 1.7, 1.9 by default. One tick raises at most one action.
            s->nextAt += s->interval;
            raise(s->gesture->onAction_, s->host.get(), "onAction");
            if (s->once) {
                s->holding = false;
                return false;
            }
            return true;
        });
    });
    move_ = host.onTouchMove().add([state = state_](EventContext& c) {
        // Leaving the range ends this press for good; coming back does not resume it.
        if (std::hypot(c.position.x - state->start.x, c.position.y - state->start.y) > kHoldRange)
            state->holding = false;
    });
    end_ = host.onTouchEnd().add([state = state_](EventContext&) { state->holding = false; });
}

LongPressGesture::~LongPressGesture() {
    dispose();
}

void LongPressGesture::dispose() {
    begin_.reset();
    move_.reset();
    end_.reset();
    if (state_) {
        state_->gesture = nullptr;
        state_->holding = false;
    }
}

}  // namespace engine::ui
