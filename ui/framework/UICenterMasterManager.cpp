#include "ui/framework/UICenterMasterManager.h"

#include "core/DebugTool.h"
#include "engine/script/MethodHooks.h"

namespace vell::ui {

void UICenterMasterManager::onCreate() {
    SCRIPT_HOOK(UICenterMasterManager, onCreate);
    core::DebugTool::Log("UICenterMasterManager: would prepare the window groups");
}

}  // namespace vell::ui
