#pragma once
// The activities step of the tour: the login pop-up queue of this run, each pop-up read and closed
// the way that leads to the next, with a seven-day reward claimed on the way.

#include "app/Tour.h"

namespace app {

TourStep activitiesTour();

}  // namespace app
