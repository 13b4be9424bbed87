#pragma once
// The registration entry of the street area.

#include "ui/framework/FeatureModule.h"

const vell::ui::FeatureModule& streetModule();
