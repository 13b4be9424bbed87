#pragma once
// The VIP step of the tour: the order query, then one recharge item bought through the desktop test
// store, with the delivery's result and the VIP state after it.

#include "app/Tour.h"

namespace app {

TourStep vipTour();

}  // namespace app
