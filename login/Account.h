#pragma once
// The player's account and connection state: login, heartbeat, logout.

#include "net/BaseNet.h"

class Account : public BaseNetSingleton<Account> {
  public:
    void initEvent() override;
};
