#include "ui/framework/VellGLoader.h"

#include "core/DebugTool.h"
#include "engine/script/MethodHooks.h"

namespace vell::ui {

void VellGLoader::install() {
    SCRIPT_HOOK_STATIC(VellGLoader, install);
    core::DebugTool::Log("VellGLoader: would become the toolkit's loader class");
}

}  // namespace vell::ui
