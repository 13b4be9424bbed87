#pragma once
// The union buildings step of the tour: the officer donates to construction, buys in the union shop
// and opens the union ranking.

#include "app/Tour.h"

namespace app {

TourStep unionBuildingsTour();

}  // namespace app
