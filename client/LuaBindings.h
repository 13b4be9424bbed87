#pragma once
// What the game shows to scripts: the script-visible classes and statics, the queued events, the
// string event bus, network messages (read by field name) and the method replacement table `hotfix`.

#include "engine/script/LuaState.h"

namespace vell::core {

void openGameLibrary(engine::script::LuaState& env);

}  // namespace vell::core
