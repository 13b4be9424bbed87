#pragma once
// The union management step of the tour: the leader opens the management window on its member
// list, accepts a join application, changes a member's post and renames the union.

#include "app/Tour.h"

namespace app {

TourStep unionAdminTour();

}  // namespace app
