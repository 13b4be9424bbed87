#pragma once
// The registration entry of the activities area.

#include "ui/framework/FeatureModule.h"

const vell::ui::FeatureModule& activitiesModule();
