#pragma once
// The activities area's steps: the login pop-ups with the activity lists, and the ranks.

#include <vector>

#include "app/Tour.h"

namespace app {

std::vector<AreaStep> activitiesSteps();

}  // namespace app
