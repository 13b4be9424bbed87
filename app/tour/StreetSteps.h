#pragma once
// The street area's step: the home window, a shop and the main role.

#include <vector>

#include "app/Tour.h"

namespace app {

std::vector<AreaStep> streetSteps();

}  // namespace app
