#pragma once
// The dungeon's step of the tour: the chapter map read, a normal stage fought with auto fight on, the
// result and its rewards read, and the next stage's reward preview read.

#include "app/Tour.h"

namespace app {

TourStep dungeonTour();

}  // namespace app
