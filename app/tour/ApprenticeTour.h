#pragma once
// The apprentices' step of the tour: the apprentice home with its line and the training window's
// seat tiles.

#include "app/Tour.h"

namespace app {

TourStep apprenticeTour();

}  // namespace app
