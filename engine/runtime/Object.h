#pragma once

#include <memory>

#include "engine/runtime/Lifetime.h"

namespace engine::runtime {

// Base of everything the engine creates and destroys (objects and components). A destroyed object
// still answers isDestroyed() until the engine frees it at the end of the frame; code that keeps an
// object across frames holds a Weak<T>. Main thread only.
class Object {
  public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    bool isDestroyed() const { return destroyed_; }
    // Expires when this object is destroyed; binds routines hosted elsewhere to it.
    LifeToken lifeToken() const { return LifeToken(token()); }

  protected:
    Object() = default;
    void markDestroyed() {
        destroyed_ = true;
        alive_.reset();
    }

  private:
    template <class T>
    friend class Weak;

    std::weak_ptr<void> token() const {
        if (!alive_ && !destroyed_) alive_ = std::make_shared<char>();
        return alive_;
    }

    bool destroyed_ = false;
    mutable std::shared_ptr<void> alive_;
};

// Observes an object without owning it: get() is null once the object is destroyed.
template <class T>
class Weak {
  public:
    Weak() = default;
    Weak(T* object) : ptr_(object) {
        if (object) token_ = static_cast<const Object*>(object)->token();
    }
    Weak(T& object) : Weak(&object) {}

    T* get() const { return token_.expired() ? nullptr : ptr_; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    void reset() { *this = Weak(); }

  private:
    std::weak_ptr<void> token_;
    T* ptr_ = nullptr;
};

}  // namespace engine::runtime
