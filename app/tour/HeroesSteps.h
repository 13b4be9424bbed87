#pragma once
// The heroes area's steps: the pets, the heroes' windows and their growth.

#include <vector>

#include "app/Tour.h"

namespace app {

std::vector<AreaStep> heroesSteps();

}  // namespace app
