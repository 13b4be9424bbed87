#include "ui/framework/UIMgr.h"

#include "content/resources/ResUpdate.h"
#include "core/GameCore.h"
#include "engine/script/MethodHooks.h"

namespace vell::ui {

using core::DebugTool;

void UIMgr::regisiterComponents() {
    SCRIPT_HOOK(UIMgr, regisiterComponents);
    DebugTool::Log("UIMgr: would bind the UI package classes");
}

void UIMgr::regisiterUI() {
    SCRIPT_HOOK(UIMgr, regisiterUI);
    DebugTool::Log("UIMgr: would fill the window table");
}

void UIMgr::showEnter() {
    SCRIPT_HOOK(UIMgr, showEnter);
    DebugTool::Log("UIMgr: would open the enter screen");
    // The enter screen shows the version once the update is done, and starts the update itself.
    if (!content::ResUpdate::resUpdateFinish) {
        enterFinish_ = content::ResUpdate::finishEvent().add(
            [] { DebugTool::Log("UIMgr: the enter screen would show the version"); });
    }
    startRoutine(enterScreen());
}

engine::runtime::Routine UIMgr::enterScreen() {
    co_await engine::runtime::nextFrame();
    DebugTool::Log("UIMgr: the enter screen would check the client version");
    showNetLoading(true, false);
    if (core::GameCore::It) core::GameCore::It->startResHotFix();
}

void UIMgr::showNoticeView() {
    SCRIPT_HOOK(UIMgr, showNoticeView);
    DebugTool::Log("UIMgr: would open the notice window");
}

void UIMgr::showNetLoading(bool, bool) {
    DebugTool::Log("showNetLoading =========================");
}

void UIMgr::hideNetLoading() {
    SCRIPT_HOOK(UIMgr, hideNetLoading);
    DebugTool::Log("UIMgr: would hide the net-loading mask");
}

}  // namespace vell::ui
