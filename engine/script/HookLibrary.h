#pragma once
// Installing script replacements of the methods that start with SCRIPT_HOOK (MethodHooks.h), and the
// scripts' `hotfix` library. For the code that binds scripts; hooked files need only MethodHooks.h.

#include <string>
#include <string_view>
#include <vector>

#include "engine/script/LuaRef.h"
#include "engine/script/LuaState.h"
#include "engine/script/MethodHooks.h"

namespace engine::script {

class MethodHooks {
  public:
    // Installs fn as the replacement of "Class.method"; false (and logged) when no method has that name.
    static bool install(std::string_view name, LuaRef fn);
    // Removes the replacement; false when none was installed.
    static bool remove(std::string_view name);
    static bool installed(std::string_view name);
    // The names of all hookable methods, sorted.
    static std::vector<std::string> names();
    // Removes every replacement that lives in env (it is going away).
    static void removeAllOf(const LuaState& env);
    // Gives env the table `hotfix`: replace(name, fn), restore(name), installed(name), methods().
    static void openLibrary(LuaState& env);
};

}  // namespace engine::script
