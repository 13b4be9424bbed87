#pragma once
// The tasks step of the tour: the main-line task bar of the street, the daily tasks with their
// meter, a finished task and an activity box claimed from the server.

#include "app/Tour.h"

namespace app {

TourStep tasksTour();

}  // namespace app
