#pragma once
// The hero growth step of the tour: a talent trained with its item, an intimacy skill raised, a gift
// given, a star-up with its flying costs, and a pet put into a hero's slot, each with the values
// before and after.

#include "app/Tour.h"

namespace app {

TourStep heroGrowthTour();

}  // namespace app
