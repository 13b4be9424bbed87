#pragma once
// The mini-game pages' step of the tour: each game's activity page with its status, countdown and
// top ranks (the first visit brings up the special reward by itself), its rank rewards, ranking list
// and reward track, and one reward claimed and seen claimed in the pushed activity record.

#include "app/Tour.h"

namespace app {

TourStep minigamePagesTour();

}  // namespace app
