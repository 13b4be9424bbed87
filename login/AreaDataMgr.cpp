#include "login/AreaDataMgr.h"

#include "core/DebugTool.h"

void AreaDataMgr::initEvent() {
    vell::core::DebugTool::Log("AreaDataMgr: would wait for the server list");
}
