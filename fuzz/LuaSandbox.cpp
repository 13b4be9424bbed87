// Lua chunks run in the game's script environment, bounded in instructions and memory: whatever a
// chunk does (reach for files, processes, the debug library, binary chunks, C modules), no function
// that touches files, processes or the debug library is reachable from the environment afterwards.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string_view>

#include "content/CoreHooks.h"
#include "core/LuaController.h"
#include "engine/runtime/Log.h"
#include "engine/script/LuaState.h"

namespace {

// The C functions the sandbox must never hand out: io (and its file methods), debug, the file and
// process functions of os, package.loadlib and the file searchers, dofile and loadfile.
const std::set<const void*>& forbidden() {
    static const std::set<const void*> set = [] {
        std::set<const void*> out;
        lua_State* L = luaL_newstate();
        luaL_openlibs(L);
        auto addTable = [&](int index) {
            lua_pushnil(L);
            while (lua_next(L, index < 0 ? index - 1 : index)) {
                if (lua_iscfunction(L, -1)) out.insert(reinterpret_cast<const void*>(lua_tocfunction(L, -1)));
                lua_pop(L, 1);
            }
        };
        for (const char* lib : {"io", "debug"}) {
            lua_getglobal(L, lib);
            addTable(-1);
            lua_pop(L, 1);
        }
        luaL_getmetatable(L, LUA_FILEHANDLE);
        lua_getfield(L, -1, "__index");
        addTable(-1);
        lua_pop(L, 2);
        lua_getglobal(L, "os");
        for (const char* name : {"execute", "remove", "rename", "exit", "getenv", "tmpname", "setlocale"}) {
            lua_getfield(L, -1, name);
            out.insert(reinterpret_cast<const void*>(lua_tocfunction(L, -1)));
            lua_pop(L, 1);
        }
        lua_pop(L, 1);
        for (const char* name : {"dofile", "loadfile"}) {
            lua_getglobal(L, name);
            out.insert(reinterpret_cast<const void*>(lua_tocfunction(L, -1)));
            lua_pop(L, 1);
        }
        lua_getglobal(L, "package");
        lua_getfield(L, -1, "loadlib");
        out.insert(reinterpret_cast<const void*>(lua_tocfunction(L, -1)));
        lua_pop(L, 1);
        lua_getfield(L, -1, "searchers");
        for (int i = 2; i <= 4; ++i) {  // the Lua-file and C searchers; the first is the preload table's
            lua_rawgeti(L, -1, i);
            out.insert(reinterpret_cast<const void*>(lua_tocfunction(L, -1)));
            lua_pop(L, 1);
        }
        lua_pop(L, 2);
        lua_close(L);
        out.erase(nullptr);
        return out;
    }();
    return set;
}

// Walks every value reachable from the registry (tables, metatables, upvalues, user values) and
// traps on a forbidden C function.
void checkReachable(lua_State* L) {
    std::set<const void*> seen;
    bool stringMetatable = false;
    lua_newtable(L);  // the values still to look at, in order
    const int work = lua_gettop(L);
    lua_Integer queued = 0;
    auto push = [&](int index) {
        const int type = lua_type(L, index);
        if (type != LUA_TTABLE && type != LUA_TFUNCTION && type != LUA_TUSERDATA && type != LUA_TTHREAD) {
            if (type == LUA_TSTRING && !stringMetatable) {
                stringMetatable = true;
                if (lua_getmetatable(L, index)) lua_rawseti(L, work, ++queued);
            }
            return;
        }
        if (!seen.insert(lua_topointer(L, index)).second) return;
        lua_pushvalue(L, index);
        lua_rawseti(L, work, ++queued);
    };
    lua_pushvalue(L, LUA_REGISTRYINDEX);
    push(-1);
    lua_pop(L, 1);
    for (lua_Integer next = 1; next <= queued && next < 200000; ++next) {
        lua_rawgeti(L, work, next);
        const int at = lua_gettop(L);
        switch (lua_type(L, at)) {
            case LUA_TTABLE:
                lua_pushnil(L);
                while (lua_next(L, at)) {
                    push(-2);
                    push(-1);
                    lua_pop(L, 1);
                }
                break;
            case LUA_TFUNCTION:
                if (lua_iscfunction(L, at) &&
                    forbidden().contains(reinterpret_cast<const void*>(lua_tocfunction(L, at))))
                    __builtin_trap();
                for (int i = 1; lua_getupvalue(L, at, i); ++i) {
                    push(-1);
                    lua_pop(L, 1);
                }
                break;
            case LUA_TUSERDATA:
                for (int i = 1; lua_getiuservalue(L, at, i) != LUA_TNONE; ++i) {
                    push(-1);
                    lua_pop(L, 1);
                }
                lua_pop(L, 1);
                break;
            default:
                break;
        }
        if (lua_getmetatable(L, at)) {
            push(-1);
            lua_pop(L, 1);
        }
        lua_settop(L, at - 1);
    }
    lua_settop(L, work - 1);
}

// Bounds of one chunk: a million instructions, 64 MB held and 1 GB allocated in all. The last bounds
// the work of the library's C functions, which the instruction count does not see: a million calls
// that each build a string of tens of megabytes would run for an hour.
struct Limits {
    lua_Alloc base = nullptr;
    void* baseUd = nullptr;
    std::size_t used = 0;
    std::size_t allocated = 0;
    int hooks = 0;
};
Limits limits;

void* limitedAlloc(void*, void* block, std::size_t oldSize, std::size_t newSize) {
    if (block == nullptr) oldSize = 0;
    if (newSize > oldSize) {
        const std::size_t more = newSize - oldSize;
        if (limits.used + more > (std::size_t{64} << 20) || limits.allocated + more > (std::size_t{1} << 30))
            return nullptr;
    }
    void* out = limits.base(limits.baseUd, block, oldSize, newSize);
    if (out != nullptr || newSize == 0) {
        limits.used = limits.used + newSize - oldSize;
        if (newSize > oldSize) limits.allocated += newSize - oldSize;
    }
    return out;
}

void countHook(lua_State* L, lua_Debug*) {
    if (++limits.hooks > 1000) luaL_error(L, "the chunk ran too long");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const auto quiet = engine::runtime::Log::setOutput(nullptr);
    (void)quiet;
    // The scripts' loader reads the resources as the client's does.
    static const bool hooked = (vell::content::installCoreHooks(), true);
    (void)hooked;
    auto env = vell::core::LuaController::createLuaRuuner("");
    lua_State* L = env->raw();
    limits.base = lua_getallocf(L, &limits.baseUd);
    limits.used = static_cast<std::size_t>(lua_gc(L, LUA_GCCOUNT, 0)) * 1024 +
                  static_cast<std::size_t>(lua_gc(L, LUA_GCCOUNTB, 0));
    limits.allocated = 0;
    limits.hooks = 0;
    lua_setallocf(L, limitedAlloc, nullptr);
    lua_sethook(L, countHook, LUA_MASKCOUNT, 1000);
    (void)env->run(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz");
    lua_sethook(L, nullptr, 0, 0);
    lua_setallocf(L, limits.base, limits.baseUd);
    checkReachable(L);
    return 0;
}
