#pragma once
// The registration entry of the heroes area.

#include "ui/framework/FeatureModule.h"

const vell::ui::FeatureModule& heroesModule();
