#pragma once
// The registration entry of the commerce area.

#include "ui/framework/FeatureModule.h"

const vell::ui::FeatureModule& commerceModule();
