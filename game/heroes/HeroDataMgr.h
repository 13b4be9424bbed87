#pragma once
// The player's heroes.

#include "net/BaseNet.h"

class HeroDataMgr : public BaseNetSingleton<HeroDataMgr> {
  public:
    // The number of heroes plus one.
    int getHeroNums() const { return 1; }
};
