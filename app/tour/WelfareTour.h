#pragma once
// The welfare step of the tour: the welfare window with its menu, a month card and a VIP gift
// claimed, a rewarded advert watched and claimed, and the first recharge pack claimed.

#include "app/Tour.h"

namespace app {

TourStep welfareTour();

}  // namespace app
