#include "ui/framework/VellGLoader.h"

#include "core/DebugTool.h"

namespace vell::ui {

void VellGLoader::install() {
    core::DebugTool::Log("VellGLoader: would become the toolkit's loader class");
}

}  // namespace vell::ui
