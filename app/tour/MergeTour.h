#pragma once
// The merge game's step of the tour: the game opened with its hero and strength, four swipes that
// move pieces, and the board, score and strength after each.

#include "app/Tour.h"

namespace app {

TourStep mergeTour();

}  // namespace app
