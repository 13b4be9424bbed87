#pragma once
// The root component of the run: has the core managers created at start, hosts the routines of
// other code and runs the four process-wide frame-callback lists.

#include <functional>
#include <string_view>

#include "core/Callback.h"
#include "core/Subscription.h"
#include "engine/runtime/Component.h"
#include "engine/script/MethodHooks.h"

namespace engine::ui {
class Loader;
}

namespace vell::core {

class GameCore : public engine::runtime::Component {
  public:
    static constexpr std::string_view kDefaultFont = "SimHei";
    // The one instance, set when it is created.
    static GameCore*& It();
    // What the client adds to the root object while GameCore is created: the core managers and their
    // first set-up, in their order. The client sets it before its main scene loads.
    static std::function<void(GameCore&)>& startUp();

    // Each list runs in its pass; what changes during a pass counts from the next one, and an error
    // ends that pass only. The handle ends its entry; remove takes out the last equal callback.
    [[nodiscard]] static Subscription addUpdate(Callback<> callback);
    static void removeUpdate(const Callback<>& callback);
    [[nodiscard]] static Subscription addLateUpdate(Callback<> callback);
    static void removeLateUpdate(const Callback<>& callback);
    // The fixed-step list, whatever the name says.
    [[nodiscard]] static Subscription addFixedLateUpdate(Callback<> callback);
    static void removeFixedLateUpdate(const Callback<>& callback);
    [[nodiscard]] static Subscription addGUI(Callback<> callback);
    static void removeGUI(const Callback<>& callback);

    static CallbackList<>& onUpdateCallback();
    static CallbackList<>& onLateUpdateCallback();
    static CallbackList<>& onFixedUpdateCallback();
    static CallbackList<>& onGUICallback();

    // Adds the resource update to the root object, which starts it.
    void startResHotFix();
    void OnStartUpdateRes() { SCRIPT_HOOK(GameCore, OnStartUpdateRes); }
    // Runs the script "test".
    void OnFinishUpdateRes();
    // A slot for a script replacement: the loader the replacement gives; fails without one.
    engine::ui::Loader* loaderExtend();

  protected:
    void onCreate() override;
    void onUpdate() override { onUpdateCallback()(); }
    void onFixedUpdate() override { onFixedUpdateCallback()(); }
    void onLateUpdate() override { onLateUpdateCallback()(); }
    void onGui() override { onGUICallback()(); }
    void onDestroy() override;

  private:
    Subscription onStartUpdate_;
    Subscription onFinishUpdate_;
};

}  // namespace vell::core
