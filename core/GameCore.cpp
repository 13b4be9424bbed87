/*
 * Keeps the root component's shared state in one struct obtained from Run, and implements the
 * component's start, end and resource-update steps on top of it. The static accessors return
 * references into that struct, so the frame passes, the add and remove calls and the script
 * binding all work on the same lists. Creation publishes the instance, runs the client's start-up
 * function and then subscribes to the update's start and finish.
 */
#include "core/GameCore.h"

#include <stdexcept>

#include "core/ContentHooks.h"
#include "core/DebugTool.h"
#include "core/LuaController.h"
#include "core/Run.h"
#include "engine/runtime/GameObject.h"
#include "engine/script/MethodHooks.h"
#include "engine/ui/Loader.h"

namespace vell::core {

namespace {

struct GameCoreRun {
    GameCore* It = nullptr;
    // Empty until the client sets it; onCreate reads it once, so a later assignment has no effect
    // on an instance already created.
    std::function<void(GameCore&)> startUp;
    CallbackList<> onUpdate, onLateUpdate, onFixedUpdate, onGUI;
};

GameCoreRun& run() {
    return Run::state<GameCoreRun>();
}

}  // namespace

GameCore*& GameCore::It() {
    return run().It;
}
std::function<void(GameCore&)>& GameCore::startUp() {
    return run().startUp;
}

CallbackList<>& GameCore::onUpdateCallback() {
    return run().onUpdate;
}
CallbackList<>& GameCore::onLateUpdateCallback() {
    return run().onLateUpdate;
}
CallbackList<>& GameCore::onFixedUpdateCallback() {
    return run().onFixedUpdate;
}
CallbackList<>& GameCore::onGUICallback() {
    return run().onGUI;
}

// The hook line comes first in each add because it still needs the callback, which the next line
// moves away.
Subscription GameCore::addUpdate(Callback<> callback) {
    SCRIPT_HOOK_STATIC(GameCore, addUpdate, callback);
    return onUpdateCallback().add(std::move(callback));
}
void GameCore::removeUpdate(const Callback<>& callback) {
    SCRIPT_HOOK_STATIC(GameCore, removeUpdate, callback);
    onUpdateCallback().remove(callback);
}
Subscription GameCore::addLateUpdate(Callback<> callback) {
    SCRIPT_HOOK_STATIC(GameCore, addLateUpdate, callback);
    return onLateUpdateCallback().add(std::move(callback));
}
void GameCore::removeLateUpdate(const Callback<>& callback) {
    SCRIPT_HOOK_STATIC(GameCore, removeLateUpdate, callback);
    onLateUpdateCallback().remove(callback);
}
Subscription GameCore::addFixedLateUpdate(Callback<> callback) {
    SCRIPT_HOOK_STATIC(GameCore, addFixedLateUpdate, callback);
    return onFixedUpdateCallback().add(std::move(callback));
}
void GameCore::removeFixedLateUpdate(const Callback<>& callback) {
    SCRIPT_HOOK_STATIC(GameCore, removeFixedLateUpdate, callback);
    onFixedUpdateCallback().remove(callback);
}
Subscription GameCore::addGUI(Callback<> callback) {
    SCRIPT_HOOK_STATIC(GameCore, addGUI, callback);
    return onGUICallback().add(std::move(callback));
}
void GameCore::removeGUI(const Callback<>& callback) {
    SCRIPT_HOOK_STATIC(GameCore, removeGUI, callback);
    onGUICallback().remove(callback);
}

void GameCore::onCreate() {
    SCRIPT_HOOK(GameCore, onCreate);
    // Set before startUp runs, so that managers created there can already reach the root through
    // It().
    It() = this;
    gameObject().setName("vellGameCore");
    gameObject().keepAcrossScenes();

    // The test is needed because calling an empty std::function throws std::bad_function_call.
    if (startUp()) startUp()(*this);

    auto& hooks = ContentHooks::get();
    // Both handles are kept in members because a subscription lasts only as long as its handle; a
    // local one would end when onCreate returns.
    onStartUpdate_ = hooks.onResUpdateStart(Callback<>::bind(this, &GameCore::OnStartUpdateRes));
    onFinishUpdate_ = hooks.onResUpdateFinish(Callback<>::bind(this, &GameCore::OnFinishUpdateRes));
}

void GameCore::onDestroy() {
    SCRIPT_HOOK(GameCore, onDestroy);
    // Clears the pointer only if it is still this one. If B was created after A, It() is B, and
    // destroying A must leave it in place.
    if (It() == this) It() = nullptr;
}

void GameCore::startResHotFix() {
    SCRIPT_HOOK(GameCore, startResHotFix);
    ContentHooks::get().startResUpdate(gameObject());
}

void GameCore::OnFinishUpdateRes() {
    SCRIPT_HOOK(GameCore, OnFinishUpdateRes);
    // Needs a LuaController on this same game object by the time the update finishes.
    gameObject().getComponent<LuaController>()->loadHotFix();
}

engine::ui::Loader* GameCore::loaderExtend() {
    SCRIPT_HOOK(GameCore, loaderExtend);
    // Reached only when no script replacement has taken the call at the hook above.
    throw std::logic_error("GameCore.loaderExtend is not implemented");
}

}  // namespace vell::core
