#pragma once
// The server list and the player's last logins.

#include "net/BaseNet.h"

class AreaDataMgr : public BaseNetSingleton<AreaDataMgr> {
  public:
    void initEvent() override;
};
