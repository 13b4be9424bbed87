#pragma once
// The arena's second step of the tour: a challenge from the home's notices into a round where a buff
// is bought, then the visitor records with a search by id, the arena ranking and the heroes' gains.

#include "app/Tour.h"

namespace app {

TourStep arenaExtrasTour();

}  // namespace app
