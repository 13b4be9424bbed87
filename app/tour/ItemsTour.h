#pragma once
// The bag and heroes step of the tour: the bag's counts and the owned heroes with their computed
// bonuses, one item's tip, and one item used from the bag, whose reward opens the reward pop-up.

#include "app/Tour.h"

namespace app {

TourStep itemsTour();

}  // namespace app
