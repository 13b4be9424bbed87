#pragma once
// The value of a script expression as the script's tostring gives it, for the tests that drive the
// client's script library.

#include <string>

#include "engine/script/LuaState.h"

namespace vell::test {

// tostring(expression) run in env, or "error: " and the script error.
inline std::string evalScript(engine::script::LuaState& env, const std::string& expression) {
    if (!env.run("result = tostring(" + expression + ")", "probe")) return "error: " + env.lastError();
    lua_State* L = env.raw();
    lua_getglobal(L, "result");
    std::string out = lua_tostring(L, -1);
    lua_pop(L, 1);
    return out;
}

}  // namespace vell::test
