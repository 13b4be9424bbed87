#pragma once

#include <functional>
#include <utility>

namespace engine::runtime {

// Owns one registration (a listener, a callback, a handler); ending it or destroying it removes the
// registration. Move-only.
class Subscription {
  public:
    Subscription() = default;
    explicit Subscription(std::function<void()> cancel) : cancel_(std::move(cancel)) {}
    Subscription(Subscription&& other) noexcept : cancel_(std::exchange(other.cancel_, nullptr)) {}
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            reset();
            cancel_ = std::exchange(other.cancel_, nullptr);
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { reset(); }

    // Ends the registration now; later calls do nothing.
    void reset() {
        if (auto cancel = std::exchange(cancel_, nullptr)) cancel();
    }
    // Keeps the registration for good and forgets the handle.
    void release() { cancel_ = nullptr; }
    explicit operator bool() const { return static_cast<bool>(cancel_); }

  private:
    std::function<void()> cancel_;
};

}  // namespace engine::runtime
