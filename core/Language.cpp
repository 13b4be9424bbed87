#include "core/Language.h"

#include "core/DebugTool.h"

namespace vell::core {

void Language::ReadLanguage() {
    DebugTool::Log("Language: would choose the language from the settings or the device");
}

}  // namespace vell::core
