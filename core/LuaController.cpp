/*
 * Builds Lua environments, runs script modules in them and links scripts to the string bus. Each
 * environment gets the same loader, which asks ContentHooks for module text, and then the library
 * that the client has set. onCreate has to come before onStart and loadHotFix, because running a
 * module uses luaRunner unless a replacement runner is set. The runner, the library, the listener
 * records and the start flag are kept in Run and shared by the static and instance methods.
 */
#include "core/LuaController.h"

#include <mutex>
#include <stdexcept>
#include <vector>

#include "core/ContentHooks.h"
#include "core/DebugTool.h"
#include "core/Messenger.h"
#include "core/Run.h"
#include "engine/script/HookLibrary.h"
#include "engine/script/LuaRef.h"
#include "engine/script/MethodHooks.h"

namespace vell::core {

namespace {

// What addListenerSting subscribed, so that removeListenerSting finds the same callback again.
struct StringListener {
    // Type and callback together identify a record; the subscription is the bus's handle for that
    // same listener.
    std::string type;
    Callback<std::string> callback;
    Subscription subscription;
};

// What the controller keeps for the run.
struct ControllerRun {
    std::function<void(engine::script::LuaState&)> library;
    LuaController::ScriptRunner runner;
    std::vector<StringListener> stringListeners;
    // Set while "main" runs at start, before this run's hot-fix address is known: its downloaded
    // scripts are judged against the address their version file came from.
    bool runningStartScript = false;
};

ControllerRun& run() {
    return Run::state<ControllerRun>();
}

LuaController::ScriptRunner& runner() {
    return run().runner;
}

std::vector<StringListener>& stringListeners() {
    return run().stringListeners;
}

bool& runningStartScript() {
    return run().runningStartScript;
}

}  // namespace

std::function<void(engine::script::LuaState&)>& LuaController::library() {
    // Inside the class the name run means the member that takes a module, which hides the helper
    // above, so the state is fetched directly.
    return Run::state<ControllerRun>().library;
}

void LuaController::setScriptRunner(ScriptRunner r) {
    SCRIPT_HOOK_STATIC(LuaController, setScriptRunner, r);
    runner() = std::move(r);
}

std::optional<std::string> LuaController::loader(const std::string& fileName) {
    SCRIPT_HOOK_STATIC(LuaController, loader, fileName);
    // The flag is read when a module is required, not when its environment is made, so modules
    // that "main" requires in turn are judged the same way.
    return ContentHooks::get().scriptText("lua/" + fileName, runningStartScript());
}

std::unique_ptr<engine::script::LuaState> LuaController::newEnvironment() {
    SCRIPT_HOOK_STATIC(LuaController, newEnvironment);
    auto env = std::make_unique<engine::script::LuaState>();
    // The lambda goes through the static loader, so a script replacement of LuaController.loader
    // applies to existing environments too.
    env->addLoader([](const std::string& module) { return loader(module); });
    if (library())
        library()(*env);
    else
        engine::script::MethodHooks::openLibrary(*env);
    return env;
}

std::unique_ptr<engine::script::LuaState> LuaController::createLuaRuuner(const std::string& fileName) {
    SCRIPT_HOOK_STATIC(LuaController, createLuaRuuner, fileName);
    auto env = newEnvironment();
    // A module that fails to load or run goes out to the caller.
    if (!fileName.empty() && !env->run("require '" + fileName + "'", "chunk"))
        throw std::runtime_error(env->lastError());
    return env;
}

bool LuaController::hasScript(const std::string& module) {
    SCRIPT_HOOK(LuaController, hasScript, module);
    // The Lua stack is used directly below, so the state's mutex is held until the method returns.
    std::lock_guard lock(luaRunner->mutex());
    lua_State* L = luaRunner->raw();
    bool known = false;
    for (const char* table : {LUA_LOADED_TABLE, LUA_PRELOAD_TABLE}) {
        luaL_getsubtable(L, LUA_REGISTRYINDEX, table);
        known = known || lua_getfield(L, -1, module.c_str()) != LUA_TNIL;
        lua_pop(L, 2);
    }
    if (known) return true;
    return ContentHooks::get().hasScript("lua/" + module);
}

void LuaController::run(std::string_view module) {
    SCRIPT_HOOK(LuaController, run, module);
    // A replacement runner takes over completely: neither the check for the script nor luaRunner
    // is used.
    if (runner()) {
        runner()(module);
        return;
    }
    const std::string name(module);
    // The game may lack its scripts: that is one ordinary line, not a script error.
    if (!hasScript(name)) {
        DebugTool::Log("LuaController: no script \"" + name + "\" to run");
        return;
    }
    // Lua's require keeps a loaded module in package.loaded, so running the same name again in
    // this environment does not execute its text a second time.
    luaRunner->run("require '" + name + "'", "chunk");
}

void LuaController::onCreate() {
    SCRIPT_HOOK(LuaController, onCreate);
    luaRunner = newEnvironment();
}

void LuaController::onStart() {
    SCRIPT_HOOK(LuaController, onStart);
    runningStartScript() = true;
    try {
        run("main");
    } catch (...) {
        // The flag must also fall when "main" throws; left set, it would make later loads, such as
        // "test", count as start scripts.
        runningStartScript() = false;
        throw;
    }
    runningStartScript() = false;
}

void LuaController::loadHotFix() {
    SCRIPT_HOOK(LuaController, loadHotFix);
    run("test");
}

void LuaController::addListenerSting(std::string_view MessageType, Callback<std::string> callback) {
    SCRIPT_HOOK_STATIC(LuaController, addListenerSting, MessageType, callback);
    // The bus gets a copy of the callback, because the original is moved into the record on the
    // next line.
    auto subscription = Messenger<std::string>::AddListener(MessageType, callback);
    stringListeners().push_back({std::string(MessageType), std::move(callback), std::move(subscription)});
}

void LuaController::removeListenerSting(std::string_view MessageType, const Callback<std::string>& callback) {
    SCRIPT_HOOK_STATIC(LuaController, removeListenerSting, MessageType, callback);
    Messenger<std::string>::RemoveListener(MessageType, callback);
    auto& list = stringListeners();
    // RemoveListener drops the newest equal listener, so the search runs from the back to drop the
    // newest equal record as well. If one callback was added twice, one removal leaves one of
    // each.
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        if (it->type == MessageType && it->callback == callback) {
            // A reverse iterator's base is one place past its element. With three records and it
            // at the last, base() is the end and std::next(it).base() is index 2. The erase
            // invalidates it, so the loop has to stop here.
            list.erase(std::next(it).base());
            break;
        }
    }
}

void LuaController::broastListennerString(std::string_view MessageType, std::string param) {
    SCRIPT_HOOK_STATIC(LuaController, broastListennerString, MessageType, param);
    Messenger<std::string>::Broadcast(MessageType, std::move(param));
}

}  // namespace vell::core
