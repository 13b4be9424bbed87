#pragma once
// The game connection manager.

#include "core/BasicMgr.h"

namespace vell::core {

class SocketMgr : public BasicMgr<SocketMgr> {
  protected:
    void init() override;
};

}  // namespace vell::core
