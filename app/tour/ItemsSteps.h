#pragma once
// The items area's steps: the bag with the heroes' bonuses, the bag's uses and compose, and the dress-up.

#include <vector>

#include "app/Tour.h"

namespace app {

std::vector<AreaStep> itemsSteps();

}  // namespace app
