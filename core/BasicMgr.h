#pragma once
// Singleton base of the core managers: a component whose newest instance is its class's instance.

#include "core/DebugTool.h"
#include "core/Run.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Object.h"
#include "engine/script/MethodHooks.h"

template <typename T>
class BasicMgr : public engine::runtime::Component {
  public:
    // The stored instance, or null (never made here; null once that instance is destroyed). Replaceable
    // as "<T's hook>.getInstance".
    static T* getInstance() {
        SCRIPT_HOOK_STATIC_OF(T, BasicMgr, getInstance);
        return static_cast<T*>(instance().get());
    }

  protected:
    BasicMgr() {
        if (instance()) vell::core::DebugTool::LogError("init Error Please Use getInstance instance of it!");
        instance() = engine::runtime::Weak<BasicMgr>(this);
    }

    void onCreate() override { init(); }
    virtual void init() = 0;
    void onQuit() override { instance().reset(); }

  private:
    // The run's instance of T.
    static engine::runtime::Weak<BasicMgr>& instance() {
        return vell::core::Run::state<engine::runtime::Weak<BasicMgr>>();
    }
};
