#pragma once
// The union area's steps: joining and creating a union, its management, and its buildings and boss.

#include <vector>

#include "app/Tour.h"

namespace app {

std::vector<AreaStep> unionSteps();

}  // namespace app
