#pragma once
// The story dungeon.

#include "net/BaseNet.h"

class DungeonDataMgr : public BaseNetSingleton<DungeonDataMgr> {
  public:
    // The id of the player's current dungeon stage.
    int taskIdx() const { return 0; }
};
