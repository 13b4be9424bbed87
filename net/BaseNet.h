#pragma once
// Base of every object that talks to the game server outside the windows: the data managers, the
// account and channel managers.

#include <string>

#include "engine/runtime/Component.h"
#include "engine/runtime/Object.h"

class BaseNet : public engine::runtime::Component {
  public:
    // Registers the manager's push handlers.
    virtual void initEvent() {}
    // Resets the manager at logout.
    virtual void clear() {}
    // "object name (class name)".
    virtual std::string toString() const;
};

// A BaseNet that stores itself as its class's one instance when it is created.
template <typename T>
class BaseNetSingleton : public BaseNet {
  public:
    static T* getInstance() { return instance_.get(); }

  protected:
    void onCreate() override {
        instance_ = engine::runtime::Weak<T>(static_cast<T*>(this));
        initEvent();
    }

  private:
    static inline engine::runtime::Weak<T> instance_;
};
