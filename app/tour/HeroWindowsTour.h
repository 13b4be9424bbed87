#pragma once
// The hero windows step of the tour: the hero list in each order, a hero's info window with a level-up
// of one and of ten levels, and a hero sent into a shop's slot.

#include "app/Tour.h"

namespace app {

TourStep heroWindowsTour();

}  // namespace app
