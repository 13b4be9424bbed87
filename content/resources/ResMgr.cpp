#include "content/resources/ResMgr.h"

#include <string>

namespace vell::content {

void ResMgr::AddPackage(std::string_view url, bool needCount) {
    core::DebugTool::Log("ResMgr: would add the UI package " + std::string(url) +
                         (needCount ? " (counted)" : ""));
}

}  // namespace vell::content
