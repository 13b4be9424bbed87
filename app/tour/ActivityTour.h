#pragma once
// The shop step of the tour: the activity menu read off the street window, then star diamonds
// exchanged for blue ones in the exchange dialog.

#include "app/Tour.h"

namespace app {

TourStep activityTour();

}  // namespace app
