#pragma once
// The apprentices' step of the tour: the apprentice home with its line, the training window's seats,
// one training, one first naming and one graduation, each read back from the next seat push.

#include "app/Tour.h"

namespace app {

TourStep apprenticeTour();

}  // namespace app
