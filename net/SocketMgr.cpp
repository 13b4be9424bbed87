#include "net/SocketMgr.h"

#include "engine/script/MethodHooks.h"

namespace vell::core {

void SocketMgr::init() {
    SCRIPT_HOOK(SocketMgr, init);
    DebugTool::Log("SocketMgr: would prepare the game connection");
}

}  // namespace vell::core
