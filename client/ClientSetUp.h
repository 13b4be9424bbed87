#pragma once
// Puts the client together: the areas in their written order, the core managers that GameCore
// creates, what scripts see. Runs once before the main scene loads.

#include <vector>

#include "ui/framework/FeatureModule.h"

namespace vell::client {

// The areas of the client in their written order.
std::vector<const ui::FeatureModule*> features();
void installClient();

}  // namespace vell::client
