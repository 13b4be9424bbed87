#pragma once
// The bag step of the tour: the bag window's props, one item used singly and one in a batch from the
// detail panel, an item composed from a recipe, and the shortage dialog of an item the player lacks.

#include "app/Tour.h"

namespace app {

TourStep bagTour();

}  // namespace app
