#pragma once
// The parts of the script library that live in their own files, and what they share with the rest.

#include <lua.hpp>

#include "core/Callback.h"
#include "engine/script/Binding.h"
#include "engine/script/LuaState.h"
#include "net/EventHandler.h"

namespace vell::core {

// A script's function as a Callback (empty for nil).
template <class... A>
Callback<A...> scriptCallback(const engine::script::LuaRef& fn) {
    if (!fn) return {};
    return Callback<A...>(
        [fn](A... args) { engine::script::detail::callScriptWith(fn, "script callback", args...); });
}

// A static of the run (a function returning a reference), read and written by scripts.
template <class T, class V>
void runStatic(engine::script::ClassBinder<T>& binder, const char* name, V& (*ref)()) {
    binder.staticAccessor(
        name, [ref] { return ref(); }, [ref](V value) { ref() = std::move(value); });
}

// The message in the script value at index, or null.
const MessagePtr* messageAt(lua_State* L, int index);

// The time, utility and audio classes.
void bindTime(engine::script::LuaState& env);
void bindUtility(engine::script::LuaState& env);
void bindAudio(engine::script::LuaState& env);

}  // namespace vell::core
