#pragma once
// Owns the Lua environment and runs the game's two scripts: "main" at start, "test" after the update.
// Scripts are the text assets "lua/" + module name, from a verified downloaded bundle first and the
// built-in resources second.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/Callback.h"
#include "engine/runtime/Component.h"
#include "engine/script/LuaState.h"

namespace vell::core {

class LuaController : public engine::runtime::Component {
  public:
    // What runs a script module by name; replaceable for tests. An empty function restores the default.
    using ScriptRunner = std::function<void(std::string_view module)>;
    static void setScriptRunner(ScriptRunner runner);
    // What the game shows to scripts, opened in every new environment; the client sets it. Without
    // it an environment has the method replacement table only.
    static std::function<void(engine::script::LuaState&)>& library();

    // The environment, created with the component and kept for the whole run.
    std::unique_ptr<engine::script::LuaState> luaRunner;

    // Runs the script "test" (the hot-fix patches).
    void loadHotFix();

    // A further environment with the same loader; runs "require '<fileName>'" in it unless fileName is
    // empty. The caller owns it.
    static std::unique_ptr<engine::script::LuaState> createLuaRuuner(const std::string& fileName);
    // The module loader: the text of "lua/" + fileName, or none when no resource holds it.
    static std::optional<std::string> loader(const std::string& fileName);

    static void addListenerSting(std::string_view MessageType, Callback<std::string> callback);
    static void removeListenerSting(std::string_view MessageType, const Callback<std::string>& callback);
    static void broastListennerString(std::string_view MessageType, std::string param);

  protected:
    void onCreate() override;
    // Runs the script "main".
    void onStart() override;

  private:
    static std::unique_ptr<engine::script::LuaState> newEnvironment();
    // Whether `module` can be required: loaded, preloaded, or held by a resource.
    bool hasScript(const std::string& module);
    void run(std::string_view module);
};

}  // namespace vell::core
