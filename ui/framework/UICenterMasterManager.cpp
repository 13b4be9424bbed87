#include "ui/framework/UICenterMasterManager.h"

#include "core/DebugTool.h"

namespace vell::ui {

void UICenterMasterManager::onCreate() {
    core::DebugTool::Log("UICenterMasterManager: would prepare the window groups");
}

}  // namespace vell::ui
