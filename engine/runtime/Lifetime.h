#pragma once

#include <memory>
#include <utility>

namespace engine::runtime {

// Observes the life of an owner that a routine is bound to (Component::startRoutine): expired once
// the owner is disposed or destroyed. A default token is bound to nothing and never expires.
class LifeToken {
  public:
    LifeToken() = default;
    explicit LifeToken(std::weak_ptr<void> alive) : alive_(std::move(alive)), bound_(true) {}

    bool bound() const { return bound_; }
    bool expired() const { return bound_ && alive_.expired(); }

  private:
    friend class RoutineScheduler;
    std::weak_ptr<void> alive_;
    bool bound_ = false;
};

// The life of an owner that is no engine object (a view-model, a plain helper): it ends with end()
// (the owner's dispose) or when the Lifetime is destroyed; a token taken after end() begins a new
// life. Engine objects give theirs with Object::lifeToken().
class Lifetime {
  public:
    Lifetime() = default;
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;

    LifeToken token() const {
        if (!alive_) alive_ = std::make_shared<char>();
        return LifeToken(alive_);
    }
    void end() { alive_.reset(); }

  private:
    mutable std::shared_ptr<char> alive_;
};

}  // namespace engine::runtime
