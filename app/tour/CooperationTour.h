#pragma once
// The cooperation step of the tour: an offer published to all players from an open cooperation
// entry, then a request of another player accepted from the apprentice home, with the success shown.

#include "app/Tour.h"

namespace app {

TourStep cooperationTour();

}  // namespace app
