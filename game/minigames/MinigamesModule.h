#pragma once
// The registration entry of the minigames area.

#include "ui/framework/FeatureModule.h"

const vell::ui::FeatureModule& minigamesModule();
