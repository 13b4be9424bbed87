#pragma once
// The arena area's steps: a fight, the arena's notices, records and ranking, and the dungeon.

#include <vector>

#include "app/Tour.h"

namespace app {

std::vector<AreaStep> arenaSteps();

}  // namespace app
