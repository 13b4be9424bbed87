#pragma once
// The story dungeon's manager lives with the dungeon.

#include "game/arena/dungeon/DungeonDataMgr.h"
