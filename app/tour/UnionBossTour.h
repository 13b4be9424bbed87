#pragma once
// The union boss step of the tour: the leader or deputy opens a boss with union wealth and, once
// the pushed boss list shows it open, attacks it once, printing the bars and the result.

#include "app/Tour.h"

namespace app {

TourStep unionBossTour();

}  // namespace app
