#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace engine::runtime {

class Component;
class RoutineScheduler;

// Names one started routine; stays valid (and harmless) after the routine ended.
class RoutineHandle {
  public:
    RoutineHandle() = default;
    std::uint64_t id() const { return id_; }
    explicit operator bool() const { return id_ != 0; }
    friend bool operator==(RoutineHandle, RoutineHandle) = default;

  private:
    friend class RoutineScheduler;
    explicit RoutineHandle(std::uint64_t id) : id_(id) {}
    std::uint64_t id_ = 0;
};

namespace detail {

enum class WaitKind : std::uint8_t { None, NextFrame, ScaledSeconds, RealSeconds, EndOfFrame, Until };

// Book-keeping of one started routine, owned by the scheduler. What the frame's scan reads comes first.
struct RoutineState {
    std::coroutine_handle<> leaf;  // the innermost awaiting frame, resumed next
    WaitKind wait = WaitKind::None;
    bool finished = false;
    bool bound = false;            // ends without resuming once `owner` has expired
    std::int64_t bornFrame = 0;    // frame count when started
    double wakeAt = 0;             // seconds to wait until dated, then the time to resume at
    std::uint64_t waitSerial = 0;  // order of suspensions, for end-of-frame waits
    std::uint64_t id = 0;
    Component* host = nullptr;
    std::coroutine_handle<> top;  // the started routine's frame (owned)
    std::function<bool()> condition;
    std::exception_ptr error;
    std::weak_ptr<void> owner;
};

// Notes what a routine waits for; the scheduler dates the wait when the routine has suspended.
inline void suspend(RoutineState& state, std::coroutine_handle<> leaf, WaitKind kind, double seconds) {
    state.leaf = leaf;
    state.wait = kind;
    if (kind == WaitKind::ScaledSeconds || kind == WaitKind::RealSeconds) state.wakeAt = seconds;
}

inline void suspendUntil(RoutineState& state, std::coroutine_handle<> leaf, std::function<bool()> condition) {
    suspend(state, leaf, WaitKind::Until, 0);
    state.condition = std::move(condition);
}

}  // namespace detail

// A resumable routine: a coroutine that runs on a host component, started with
// Component::startRoutine. It runs at once up to its first wait; `co_await` of another Routine runs
// that one to its end inside this one (its errors reach the awaiting routine).
class [[nodiscard]] Routine {
  public:
    struct promise_type {
        detail::RoutineState* state = nullptr;
        std::coroutine_handle<> continuation;
        std::exception_ptr error;

        Routine get_return_object() noexcept {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> self) noexcept {
                if (auto next = self.promise().continuation) return next;
                if (auto* state = self.promise().state) state->wait = detail::WaitKind::None;  // ended
                return std::noop_coroutine();
            }
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept {
            if (continuation || !state)
                error = std::current_exception();
            else
                state->error = std::current_exception();
        }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(other.handle_, nullptr);
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    struct Awaiter {
        Handle child;
        bool await_ready() noexcept { return !child || child.done(); }
        std::coroutine_handle<> await_suspend(Handle parent) noexcept {
            child.promise().state = parent.promise().state;
            child.promise().continuation = parent;
            return child;
        }
        void await_resume() {
            if (child && child.promise().error) std::rethrow_exception(child.promise().error);
        }
    };
    Awaiter operator co_await() && noexcept { return Awaiter{handle_}; }

  private:
    friend class RoutineScheduler;
    explicit Routine(Handle handle) : handle_(handle) {}
    Handle release() { return std::exchange(handle_, nullptr); }

    Handle handle_;
};

// What a routine can wait for. Every wait but endOfFrame() resumes in a later frame than the one it
// began in, in the routine step after the per-frame update.
class Wait {
  public:
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle self) const {
        detail::suspend(*self.promise().state, self, kind_, seconds_);
    }
    void await_resume() const noexcept {}

  private:
    friend Wait waitSeconds(double);
    friend Wait waitRealSeconds(double);
    friend Wait nextFrame();
    friend Wait endOfFrame();
    Wait(detail::WaitKind kind, double seconds) : kind_(kind), seconds_(seconds) {}

    detail::WaitKind kind_;
    double seconds_;
};

// A wait for a condition; see waitUntil().
class WaitUntil {
  public:
    explicit WaitUntil(std::function<bool()> condition) : condition_(std::move(condition)) {}
    bool await_ready() const { return !condition_ || condition_(); }
    void await_suspend(Routine::Handle self) {
        detail::suspendUntil(*self.promise().state, self, std::move(condition_));
    }
    void await_resume() const noexcept {}

  private:
    std::function<bool()> condition_;
};

// Resumes once the scaled time has advanced by `seconds` (never while the time scale is 0).
inline Wait waitSeconds(double seconds) {
    return Wait(detail::WaitKind::ScaledSeconds, seconds);
}
// Resumes once `seconds` of real time have passed, whatever the time scale.
inline Wait waitRealSeconds(double seconds) {
    return Wait(detail::WaitKind::RealSeconds, seconds);
}
// Resumes in the next frame.
inline Wait nextFrame() {
    return Wait(detail::WaitKind::NextFrame, 0);
}
// Resumes at the end of the current frame, after the GUI pass (of the next frame when awaited
// there or outside a frame).
inline Wait endOfFrame() {
    return Wait(detail::WaitKind::EndOfFrame, 0);
}
// Goes on at once when `condition` holds; otherwise tests it once per frame from the next frame on.
// GCC 12 destroys a lambda temporary inside a co_await expression twice: a condition that captures
// anything with a destructor (a shared_ptr, a string) is named first, `auto c = [p] {...};
// co_await waitUntil(c);`.
inline WaitUntil waitUntil(std::function<bool()> condition) {
    return WaitUntil(std::move(condition));
}

}  // namespace engine::runtime
