#pragma once
// The registration entry of the arena area.

#include "ui/framework/FeatureModule.h"

const vell::ui::FeatureModule& arenaModule();
