#pragma once
// The street's step of the tour and its part about the main role.

#include "app/Tour.h"

namespace app {

// Opens the role window, renames the role, changes the head icon and opens the city scene.
engine::runtime::Routine streetRoleTour(app::TourContext& ctx);

}  // namespace app
