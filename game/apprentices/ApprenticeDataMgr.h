#pragma once
// The player's apprentices.

#include "net/BaseNet.h"

class ApprenticeDataMgr : public BaseNetSingleton<ApprenticeDataMgr> {
  public:
    int getApprenticeCurCount() const { return 0; }
};
