#pragma once
// The guide step of the tour: the new player's guide over the street and the hero list (its
// dialog, pointed buttons, wait, linked story and finger move), finished through the guide's own
// save so that no overlay stays; then a dungeon scene replayed to its end.

#include "app/Tour.h"

namespace app {

TourStep guideTour();

}  // namespace app
