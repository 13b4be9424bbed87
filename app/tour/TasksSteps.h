#pragma once
// The tasks area's steps: the new player's guide, the tasks, and chat and mail.

#include <vector>

#include "app/Tour.h"

namespace app {

std::vector<AreaStep> tasksSteps();

}  // namespace app
