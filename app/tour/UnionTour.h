#pragma once
// The union step of the tour: outside a union the player finds a union by its id and applies (the
// row turns Joined), then creates a union of its own, closes the success dialog and reads the home.

#include "app/Tour.h"

namespace app {

TourStep unionTour();

}  // namespace app
