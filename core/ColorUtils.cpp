#include "core/ColorUtils.h"

#include "core/DebugTool.h"

namespace vell::core {

void ColorUtils::init() {
    DebugTool::Log("ColorUtils: would build the colour palette");
}

}  // namespace vell::core
