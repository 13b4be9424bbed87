#pragma once
// The dress-up step of the tour: the dress-up window, a piece that rules out a type, a whole suit,
// the save, and the worn set and the preview skins before and after.

#include "app/Tour.h"

namespace app {

TourStep dressTour();

}  // namespace app
