#pragma once
// Owns the Lua environment and runs the game's two scripts: "main" at start, "test" after the update.

#include <functional>
#include <string_view>

#include "engine/runtime/Component.h"

namespace vell::core {

class LuaController : public engine::runtime::Component {
  public:
    // What runs a script module by name; replaceable for tests. An empty function restores the default.
    using ScriptRunner = std::function<void(std::string_view module)>;
    static void setScriptRunner(ScriptRunner runner);

    // Runs the script "test" (the hot-fix patches).
    void loadHotFix();

  protected:
    void onCreate() override;
    // Runs the script "main".
    void onStart() override;

  private:
    static void run(std::string_view module);
};

}  // namespace vell::core
