#pragma once
// The arena's step of the tour: the home opened with its notices, an opponent matched, one attack on
// a defender, the fight played back hit by hit, the reward box opened and the round's report read.

#include "app/Tour.h"

namespace app {

TourStep arenaTour();

}  // namespace app
