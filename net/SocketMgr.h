#pragma once
// The game connection manager.

#include "core/BasicMgr.h"
#include "net/messages/ProcolData.h"

namespace vell::core {

class SocketMgr : public BasicMgr<SocketMgr> {
  public:
    // The command registry: command id modulo 10000 to its row.
    CmdList cmdList;

  protected:
    void init() override;
};

}  // namespace vell::core
