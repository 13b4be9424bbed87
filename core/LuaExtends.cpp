/*
 * Each body holds only its hook, where a script's replacement runs.
 */
#include "core/LuaExtends.h"

#include "engine/script/MethodHooks.h"

void LuaExtends::onStart() {
    SCRIPT_HOOK(LuaExtends, onStart);
}

void LuaExtends::onUpdate() {
    SCRIPT_HOOK(LuaExtends, onUpdate);
}
