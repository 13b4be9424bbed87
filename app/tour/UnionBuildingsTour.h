#pragma once
// The union buildings part of the union-boss step: the officer donates to construction, buys in the union
// shop and opens the union ranking.

#include "app/Tour.h"

namespace app {

engine::runtime::Routine unionBuildings(TourContext& ctx);

}  // namespace app
