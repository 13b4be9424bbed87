#pragma once
// What scripts reach of the window framework, as vell.ui.UIMgr: opening by id, the areas' launchers
// by name (an argument array, as a dispatch row takes), jumps, the unlock test, the tables between
// features and windows, and the framework's dialogs. A malformed argument array or jump text is
// logged and opens nothing; it never becomes a script error.

#include "engine/script/LuaState.h"

namespace vell::ui {

void openWindowLibrary(engine::script::LuaState& env);

}  // namespace vell::ui
