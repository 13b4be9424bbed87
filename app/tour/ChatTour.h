#pragma once
// The chat and mail step of the tour: the street's chat preview, a line sent on the world channel
// and read back from it, then the mail list, one mail read and its attachment claimed.

#include "app/Tour.h"

namespace app {

TourStep chatTour();

}  // namespace app
