#pragma once
// The street's shop buildings.

#include "net/BaseNet.h"

class BuildeDataMgr : public BaseNetSingleton<BuildeDataMgr> {
  public:
    int getOpenBudilerNums() const { return 0; }
};
