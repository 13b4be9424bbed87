#pragma once
// The turntable and rankings step of the tour: the lucky wheel spun once and ten times with the
// prizes read, a leaderboard and the hall of fame.

#include "app/Tour.h"

namespace app {

TourStep ranksTour();

}  // namespace app
