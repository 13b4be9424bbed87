#include "net/SocketMgr.h"

namespace vell::core {

void SocketMgr::init() {
    DebugTool::Log("SocketMgr: would prepare the game connection");
}

}  // namespace vell::core
