#pragma once
// The registration entry of the union area.

#include "ui/framework/FeatureModule.h"

const vell::ui::FeatureModule& unionModule();
