#pragma once
// The apprentices area's steps: the journey, the apprentices and the cooperation.

#include <vector>

#include "app/Tour.h"

namespace app {

std::vector<AreaStep> apprenticesSteps();

}  // namespace app
