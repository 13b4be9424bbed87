#pragma once
// The activity lists step of the tour: a limited-time activity's goals with one claimed, the recharge
// tabs' tiers, and the ranking activities with one ranking's tiers and the player's rank.

#include "app/Tour.h"

namespace app {

TourStep activityListsTour();

}  // namespace app
