#pragma once
// The registration entry of the window framework's own windows: the spinner and the two boxes.

#include "ui/framework/FeatureModule.h"

namespace vell::ui {

const FeatureModule& frameworkModule();

}  // namespace vell::ui
