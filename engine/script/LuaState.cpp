/*
 * Builds a Lua environment, cuts it down to what scripts may use, and runs code in it with script
 * errors caught. The constructor stores the object's address in the state's extra space, so a C
 * function that gets only a lua_State can find its LuaState and loaders. A script's require
 * reaches those loaders through searchLoaders, while run compiles text and passes it to
 * protectedCall. Live environments are also kept in one shared list for collectAll.
 */
#include "engine/script/LuaState.h"

#include <new>

#include "engine/runtime/Log.h"
#include "engine/script/HookLibrary.h"

namespace engine::script {

namespace {

// Runs as the message handler, before the failed call's stack unwinds, so the traceback can still
// show where the error arose. Level 1 leaves this handler out of it.
int traceback(lua_State* L) {
    const char* message = lua_tostring(L, 1);
    if (message == nullptr) message = luaL_tolstring(L, 1, nullptr);
    luaL_traceback(L, L, message, 1);
    return 1;
}

// load(chunk [, chunkname [, mode [, env]]]) with the mode forced to text.
int textLoad(lua_State* L) {
    // Read before lua_settop pads the stack: load treats an explicit nil environment differently
    // from a missing one.
    const bool hasEnv = lua_gettop(L) >= 4;
    lua_settop(L, 4);
    lua_pushvalue(L, lua_upvalueindex(1));
    lua_pushvalue(L, 1);
    lua_pushvalue(L, 2);
    lua_pushliteral(L, "t");
    if (hasEnv) lua_pushvalue(L, 4);
    lua_call(L, hasEnv ? 4 : 3, LUA_MULTRET);
    // Slots 1 to 4 are the arguments, so the rest are results: one for a compiled chunk, two (nil
    // and the message) for a failure.
    return lua_gettop(L) - 4;
}

void removeField(lua_State* L, const char* table, const char* field) {
    if (lua_getglobal(L, table) == LUA_TTABLE) {
        lua_pushnil(L);
        lua_setfield(L, -2, field);
    }
    lua_pop(L, 1);
}

}  // namespace

namespace {

struct LiveStates {
    std::mutex mutex;
    std::vector<LuaState*> states;
};

LiveStates& liveStates() {
    static auto* live = new LiveStates();  // outlives the environments of other statics
    return *live;
}

}  // namespace

LuaState::LuaState() : L_(luaL_newstate()) {
    if (L_ == nullptr) throw std::bad_alloc();
    *static_cast<LuaState**>(lua_getextraspace(L_)) = this;
    sandbox();
    auto& live = liveStates();
    std::lock_guard lock(live.mutex);
    live.states.push_back(this);
}

std::size_t LuaState::collectAll() {
    auto& live = liveStates();
    std::lock_guard lock(live.mutex);
    for (LuaState* state : live.states) {
        std::lock_guard stateLock(state->mutex_);
        lua_gc(state->L_, LUA_GCCOLLECT);
    }
    return live.states.size();
}

int LuaState::memoryKilobytes() const {
    std::lock_guard lock(mutex_);
    return lua_gc(L_, LUA_GCCOUNT);
}

LuaState::~LuaState() {
    {
        // Leaves the list first, so collectAll cannot reach a state that is being closed. The
        // list's lock is released before this environment's own is taken.
        auto& live = liveStates();
        std::lock_guard lock(live.mutex);
        std::erase(live.states, this);
    }
    std::lock_guard lock(mutex_);
    // Must come before the token is reset: the replacements' holders release their registry
    // references only while it is valid.
    MethodHooks::removeAllOf(*this);
    alive_.reset();
    lua_close(L_);
}

LuaState& LuaState::of(lua_State* L) {
    // Lua copies the main thread's extra space into each new coroutine, so this works for
    // coroutines too.
    return **static_cast<LuaState**>(lua_getextraspace(L));
}

void LuaState::sandbox() {
    static const luaL_Reg libs[] = {{LUA_GNAME, luaopen_base},          {LUA_LOADLIBNAME, luaopen_package},
                                    {LUA_COLIBNAME, luaopen_coroutine}, {LUA_TABLIBNAME, luaopen_table},
                                    {LUA_STRLIBNAME, luaopen_string},   {LUA_MATHLIBNAME, luaopen_math},
                                    {LUA_UTF8LIBNAME, luaopen_utf8},    {LUA_OSLIBNAME, luaopen_os}};
    for (const auto& lib : libs) {
        luaL_requiref(L_, lib.name, lib.func, 1);
        lua_pop(L_, 1);
    }
    for (const char* name : {"execute", "remove", "rename", "exit", "getenv", "tmpname", "setlocale"})
        removeField(L_, LUA_OSLIBNAME, name);
    for (const char* name : {"dofile", "loadfile"}) {
        lua_pushnil(L_);
        lua_setglobal(L_, name);
    }
    lua_getglobal(L_, "load");
    lua_pushcclosure(L_, textLoad, 1);
    lua_setglobal(L_, "load");

    // package: no C loaders, no search paths; the preload table, then our own loaders.
    lua_getglobal(L_, LUA_LOADLIBNAME);
    lua_pushnil(L_);
    lua_setfield(L_, -2, "loadlib");
    lua_pushliteral(L_, "");
    lua_setfield(L_, -2, "path");
    lua_pushliteral(L_, "");
    lua_setfield(L_, -2, "cpath");
    lua_getfield(L_, -1, "searchers");
    lua_rawgeti(L_, -1, 1);  // the preload searcher
    // A new list with two entries replaces the old one, dropping the searchers for files and C
    // libraries. lua_insert moves it below the preload searcher, because lua_rawseti takes its
    // value from the top.
    lua_newtable(L_);
    lua_insert(L_, -2);
    lua_rawseti(L_, -2, 1);
    lua_pushcfunction(L_, searchLoaders);
    lua_rawseti(L_, -2, 2);
    lua_setfield(L_, -3, "searchers");
    lua_pop(L_, 2);
}

void LuaState::addLoader(ModuleLoader loader) {
    std::lock_guard lock(mutex_);
    loaders_.push_back(std::move(loader));
}

int LuaState::searchLoaders(lua_State* L) {
    LuaState& self = of(L);
    const char* name = luaL_checkstring(L, 1);
    bool found = false;
    bool failed = false;
    {
        // This inner scope destroys the source and chunk name before lua_error below, which may
        // leave by a long jump that skips destructors.
        std::optional<std::string> source;
        try {
            for (const auto& loader : self.loaders_) {
                if ((source = loader(name))) break;
            }
        } catch (const std::exception& e) {
            // The exception becomes a message for require, as it must not unwind through Lua's own
            // frames.
            lua_pushfstring(L, "\n\tmodule loader failed: %s", e.what());
            return 1;
        }
        if (source) {
            const std::string chunkName = std::string("@") + name;
            found = true;
            failed = luaL_loadbufferx(L, source->data(), source->size(), chunkName.c_str(), "t") != LUA_OK;
        }
    }
    if (!found) {
        lua_pushfstring(L, "\n\tno module '%s' in the game's scripts", name);
        return 1;
    }
    if (failed) return lua_error(L);
    lua_pushvalue(L, 1);
    return 2;
}

bool LuaState::protectedCall(int nargs, int nresults, std::string_view where) {
    std::lock_guard lock(mutex_);
    // The function's index, where the handler is inserted below it. With 2 arguments and a top of
    // 3, base is 1: the handler takes 1 and the function moves to 2. Removing the handler
    // afterwards shifts the results down to base.
    const int base = lua_gettop(L_) - nargs;
    lua_pushcfunction(L_, traceback);
    lua_insert(L_, base);
    const int status = lua_pcall(L_, nargs, nresults, base);
    lua_remove(L_, base);
    if (status == LUA_OK) return true;
    const char* message = lua_tostring(L_, -1);
    lastError_ = message != nullptr ? message : "(error object is not a string)";
    lua_pop(L_, 1);
    runtime::Log::error("Lua error in " + std::string(where) + ": " + lastError_, where);
    return false;
}

bool LuaState::run(std::string_view code, std::string_view chunkName) {
    std::lock_guard lock(mutex_);
    // A leading = makes Lua show the name as given in messages.
    std::string name(1, '=');
    name += chunkName;
    if (luaL_loadbufferx(L_, code.data(), code.size(), name.c_str(), "t") != LUA_OK) {
        lastError_ = lua_tostring(L_, -1);
        lua_pop(L_, 1);
        runtime::Log::error("Lua error in " + std::string(chunkName) + ": " + lastError_, chunkName);
        return false;
    }
    return protectedCall(0, 0, chunkName);
}

}  // namespace engine::script
