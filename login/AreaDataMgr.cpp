#include "login/AreaDataMgr.h"

#include "core/DebugTool.h"
#include "engine/script/MethodHooks.h"

void AreaDataMgr::initEvent() {
    SCRIPT_HOOK(AreaDataMgr, initEvent);
    vell::core::DebugTool::Log("AreaDataMgr: would wait for the server list");
}
