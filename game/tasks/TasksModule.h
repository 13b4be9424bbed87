#pragma once
// The registration entry of the tasks area.

#include "ui/framework/FeatureModule.h"

const vell::ui::FeatureModule& tasksModule();
