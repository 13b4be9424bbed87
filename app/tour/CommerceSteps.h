#pragma once
// The commerce area's steps: a recharge, the shops and welfare.

#include <vector>

#include "app/Tour.h"

namespace app {

std::vector<AreaStep> commerceSteps();

}  // namespace app
