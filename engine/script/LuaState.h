#pragma once
// One Lua 5.4 environment, sandboxed: no io, no process or file operations of os, no C modules or
// package.loadlib, no dofile/loadfile, and load accepts text chunks only. Modules come from the
// custom loaders added to it. Calls into the environment are serialised by its own lock; a script
// error is caught here, logged with the chunk name, and reported as a false result.

#include <functional>
#include <lua.hpp>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::script {

class LuaState {
  public:
    // The source text of a module, or none when this loader does not have it.
    using ModuleLoader = std::function<std::optional<std::string>(const std::string& module)>;

    LuaState();
    ~LuaState();
    LuaState(const LuaState&) = delete;
    LuaState& operator=(const LuaState&) = delete;

    lua_State* raw() const { return L_; }
    // The environment a Lua thread belongs to.
    static LuaState& of(lua_State* L);
    // A full garbage collection of every environment alive; the number of environments collected.
    static std::size_t collectAll();
    // Kilobytes in use by this environment.
    int memoryKilobytes() const;

    // Asked after the built-in preload table, in the order added. A module's chunk is named after it.
    void addLoader(ModuleLoader loader);

    // Compiles `code` as a text chunk named chunkName and runs it. False (and logged) on any error.
    bool run(std::string_view code, std::string_view chunkName);

    // The message of the last error caught in this environment.
    const std::string& lastError() const { return lastError_; }

    std::recursive_mutex& mutex() const { return mutex_; }
    // Expires with the environment; references into it check it.
    std::weak_ptr<void> lifetime() const { return alive_; }

    // Runs the function at the top of the stack (under nargs arguments) with a traceback handler;
    // leaves nresults values on success. Logs and records an error under `where`.
    bool protectedCall(int nargs, int nresults, std::string_view where);

  private:
    static int searchLoaders(lua_State* L);
    void sandbox();

    lua_State* L_;
    std::vector<ModuleLoader> loaders_;
    std::string lastError_;
    mutable std::recursive_mutex mutex_;
    std::shared_ptr<char> alive_ = std::make_shared<char>();
};

}  // namespace engine::script
