#pragma once
// The registration entry of the apprentices area.

#include "ui/framework/FeatureModule.h"

const vell::ui::FeatureModule& apprenticesModule();
