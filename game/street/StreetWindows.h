#pragma once
// The windows of street and player that have no screen yet.

#include "ui/framework/PlaceholderWindow.h"

VELL_PLACEHOLDER_WINDOW(HonorDetailView, ::vell::ui::ViewType::MainRolerMile)
VELL_PLACEHOLDER_WINDOW(HonorDetailInfoView, ::vell::ui::ViewType::HonorDetail)
