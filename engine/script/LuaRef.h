#pragma once
// A Lua value kept alive from C++ (a function, a table, an object). Copies share the value; it is
// released when the last copy goes, and calling it after its environment is gone does nothing.

#include <lua.hpp>
#include <memory>
#include <string>
#include <string_view>

#include "engine/script/LuaState.h"

namespace engine::script {

class LuaRef {
  public:
    LuaRef() = default;
    // The value at `index` of L's stack.
    static LuaRef at(lua_State* L, int index);

    explicit operator bool() const { return holder_ != nullptr; }
    bool isFunction() const;
    // Whether the environment still exists.
    bool alive() const { return holder_ && !holder_->alive.expired(); }
    // Pushes the value (nil when empty or gone) onto L, which must belong to the same environment.
    void push(lua_State* L) const;
    LuaState* state() const { return alive() ? holder_->state : nullptr; }
    // Whether both hold the same Lua value.
    bool sameAs(const LuaRef& other) const;

    // Calls the function with the arguments pushed by the caller's `pushArgs(L)`, results dropped.
    // False when empty, gone, or the call failed (logged under `where`).
    template <class PushArgs>
    bool call(std::string_view where, int nargs, PushArgs&& pushArgs) const;

  private:
    struct Holder {
        LuaState* state;
        std::weak_ptr<void> alive;
        int ref;
        ~Holder();
    };
    std::shared_ptr<Holder> holder_;
};

template <class PushArgs>
bool LuaRef::call(std::string_view where, int nargs, PushArgs&& pushArgs) const {
    if (!alive()) return false;
    LuaState& env = *holder_->state;
    std::lock_guard lock(env.mutex());
    lua_State* L = env.raw();
    push(L);
    pushArgs(L);
    return env.protectedCall(nargs, 0, where);
}

}  // namespace engine::script
