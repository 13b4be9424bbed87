#include "login/ChannelMgr.h"

#include "core/DebugTool.h"
#include "engine/script/MethodHooks.h"

void ChannelMgr::initEvent() {
    SCRIPT_HOOK(ChannelMgr, initEvent);
    vell::core::DebugTool::Log("ChannelMgr: would start the SDK adapter and fetch the channel information");
}
