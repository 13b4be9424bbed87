/*
 * Runs a script function as a Lua coroutine driven by an engine routine. scriptRoutine creates the
 * Lua thread, and runThread resumes it through step until it finishes or fails, waiting between
 * steps as the script's yield asks. The state's mutex is held only inside a step, never across a
 * co_await.
 */
#include "engine/script/FormHooks.h"

#include <string>

#include "engine/runtime/Log.h"
#include "engine/script/LuaRef.h"
#include "engine/script/LuaState.h"

namespace engine::script {

namespace {

// What the script coroutine waits for after a step.
struct Wait {
    enum class Kind { Done, Frame, Seconds } kind = Kind::Done;
    double seconds = 0;
};

// A new script thread holding fn, ready to run.
LuaRef newThread(const LuaRef& fn) {
    LuaState* env = fn.state();
    if (env == nullptr) return {};
    std::lock_guard lock(env->mutex());
    lua_State* L = env->raw();
    lua_State* thread = lua_newthread(L);
    // The reference is taken before the pop, since it then keeps the thread from being collected.
    LuaRef ref = LuaRef::at(L, -1);
    lua_pop(L, 1);
    fn.push(thread);
    return ref;
}

// Runs the thread up to its next yield (handing it the arguments the first time).
Wait step(const LuaRef& thread, const char* name, const std::vector<HookArg>* args,
          const runtime::Lifetime& call) {
    LuaState* env = thread.state();
    if (env == nullptr) return {};
    std::lock_guard lock(env->mutex());
    lua_State* L = env->raw();
    thread.push(L);
    lua_State* co = lua_tothread(L, -1);
    lua_pop(L, 1);
    int nargs = 0;
    if (args != nullptr) {
        // Arguments go right above the function on the thread's stack; each write must push
        // exactly one value to match nargs.
        HookWriter writer(co, call.token());
        for (const HookArg& arg : *args) arg.write(writer, arg.value);
        nargs = static_cast<int>(args->size());
    }
    int results = 0;
    const int status = lua_resume(co, L, nargs, &results);
    Wait wait;
    if (status == LUA_YIELD) {
        wait.kind = Wait::Kind::Frame;
        // Looks at the first yielded value: yield(2, "x") gives results 2, so index -2 holds 2 and
        // the wait is two seconds. A numeric string still means one frame.
        if (results > 0 && lua_type(co, -results) == LUA_TNUMBER)
            wait = {Wait::Kind::Seconds, lua_tonumber(co, -results)};
        lua_pop(co, results);
        return wait;
    }
    // An error is logged and then ends the routine like a normal return, as wait is still Done.
    if (status != LUA_OK) {
        const char* message = lua_tostring(co, -1);
        runtime::Log::error(std::string("Lua error in the replacement of ") + name + ": " +
                                (message != nullptr ? message : "(error object is not a string)"),
                            name);
    }
    lua_settop(co, 0);
    return wait;
}

// The thread and arguments are taken by value to survive suspension; name is only a pointer and
// must outlive the routine.
runtime::Routine runThread(LuaRef thread, const char* name, std::vector<HookArg> args) {
    const runtime::Lifetime call;  // the arguments that are not held otherwise end with the routine
    for (const std::vector<HookArg>* first = &args;; first = nullptr) {
        const Wait wait = step(thread, name, first, call);
        if (wait.kind == Wait::Kind::Done) co_return;
        if (wait.kind == Wait::Kind::Seconds)
            co_await runtime::waitSeconds(wait.seconds);
        else
            co_await runtime::nextFrame();
    }
}

}  // namespace

runtime::Routine scriptRoutine(const LuaRef& fn, const char* name, std::vector<HookArg> args) {
    return runThread(newThread(fn), name, std::move(args));
}

}  // namespace engine::script
