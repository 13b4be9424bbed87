#include "core/LuaController.h"

#include <string>

#include "core/DebugTool.h"

namespace vell::core {

namespace {

LuaController::ScriptRunner& runner() {
    static LuaController::ScriptRunner r;
    return r;
}

}  // namespace

void LuaController::setScriptRunner(ScriptRunner r) {
    runner() = std::move(r);
}

void LuaController::run(std::string_view module) {
    if (runner()) {
        runner()(module);
        return;
    }
    DebugTool::Log("LuaController: would run require '" + std::string(module) + "'");
}

void LuaController::onCreate() {
    DebugTool::Log("LuaController: would create the Lua environment");
}

void LuaController::onStart() {
    run("main");
}

void LuaController::loadHotFix() {
    run("test");
}

}  // namespace vell::core
