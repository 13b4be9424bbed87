#include "login/ChannelMgr.h"

#include "core/DebugTool.h"

void ChannelMgr::initEvent() {
    vell::core::DebugTool::Log("ChannelMgr: would start the SDK adapter and fetch the channel information");
}
