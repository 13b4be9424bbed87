#pragma once
// The registration entry of the items area.

#include "ui/framework/FeatureModule.h"

const vell::ui::FeatureModule& itemsModule();
