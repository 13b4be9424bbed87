#pragma once
// The brick game's step of the tour: the game opened with its board, one bar dragged sideways, the
// turn played to its end, and the board and score after it.

#include "app/Tour.h"

namespace app {

TourStep brickTour();

}  // namespace app
