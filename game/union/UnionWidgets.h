#pragma once
// Small display helpers shared by the union windows.

#include <string>

#include "ui/bindings/union/unionBindings.h"

// Loads a banner icon into a banner loader item (nothing for a missing item).
void showBanner(Bnd::union_::UIBannerLoaderItem* banner, const std::string& icon);
