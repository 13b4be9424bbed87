#pragma once
// The registration entry of the login road's windows.

#include "ui/framework/FeatureModule.h"

const vell::ui::FeatureModule& loginModule();
