#pragma once
// The activity lists part of the activities step: a limited-time activity's goals with one claimed, the
// recharge tabs' tiers, and the ranking activities with one ranking's tiers and the player's rank.

#include "app/Tour.h"

namespace app {

engine::runtime::Routine activityLists(TourContext& ctx);

}  // namespace app
