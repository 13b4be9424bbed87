#pragma once
// The mini-games area's steps: the merge and brick games and the mini-game pages.

#include <vector>

#include "app/Tour.h"

namespace app {

std::vector<AreaStep> minigamesSteps();

}  // namespace app
