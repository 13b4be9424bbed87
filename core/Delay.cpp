/*
 * Hides the object and leaves a timed routine on the root component to show it again. The root is
 * looked up before hiding, so an object that nothing could bring back is never hidden.
 */
#include "core/Delay.h"

#include "core/DebugTool.h"
#include "core/GameCore.h"
#include "engine/runtime/GameObject.h"
#include "engine/script/FormHooks.h"
#include "engine/script/MethodHooks.h"

void Delay::onStart() {
    SCRIPT_HOOK(Delay, onStart);
    auto* host = vell::core::GameCore::It();
    if (!host) {
        vell::core::DebugTool::LogError("Delay: no root component to wait on; the object stays shown", this);
        return;
    }
    gameObject().setActive(false);
    // delayTime is read once here; changing it later does not alter a wait already running.
    host->startRoutine(showLater(delayTime), lifeToken());
}

void Delay::DelayFunc() {
    SCRIPT_HOOK(Delay, DelayFunc);
    gameObject().setActive(true);
}

engine::runtime::Routine Delay::showLater(double seconds) {
    SCRIPT_HOOK_ROUTINE(Delay, showLater, seconds);
    co_await engine::runtime::waitSeconds(seconds);
    DelayFunc();
}
