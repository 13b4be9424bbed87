/*
 * Keeps Lua values alive from C++ by storing each in the registry under an integer reference.
 * Copies share one holder, whose destructor frees the reference unless the environment's lifetime
 * token has expired, as its state pointer would then dangle.
 */
#include "engine/script/LuaRef.h"

namespace engine::script {

LuaRef LuaRef::at(lua_State* L, int index) {
    LuaState& env = LuaState::of(L);
    lua_pushvalue(L, index);
    LuaRef r;
    r.holder_.reset(new Holder{&env, env.lifetime(), luaL_ref(L, LUA_REGISTRYINDEX)});
    return r;
}

LuaRef::Holder::~Holder() {
    if (alive.expired()) return;
    std::lock_guard lock(state->mutex());
    luaL_unref(state->raw(), LUA_REGISTRYINDEX, ref);
}

void LuaRef::push(lua_State* L) const {
    if (alive())
        lua_rawgeti(L, LUA_REGISTRYINDEX, holder_->ref);
    else
        lua_pushnil(L);
}

bool LuaRef::isFunction() const {
    if (!alive()) return false;
    lua_State* L = holder_->state->raw();
    push(L);
    const bool function = lua_isfunction(L, -1);
    lua_pop(L, 1);
    return function;
}

// Two references to one value may have different registry numbers, so the values themselves are
// compared, without calling __eq.
bool LuaRef::sameAs(const LuaRef& other) const {
    if (holder_ == other.holder_) return true;
    if (!alive() || !other.alive() || holder_->state != other.holder_->state) return false;
    lua_State* L = holder_->state->raw();
    push(L);
    other.push(L);
    const bool same = lua_rawequal(L, -1, -2);
    lua_pop(L, 2);
    return same;
}

}  // namespace engine::script
