#pragma once
// The journey's step of the tour: the travel map, one travel with its event and one quick travel with
// its sum and the apprentice met, and the strength left after each.

#include "app/Tour.h"

namespace app {

TourStep journeyTour();

}  // namespace app
