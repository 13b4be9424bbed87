#pragma once
// The windows of union that have no screen yet.

#include "ui/framework/PlaceholderWindow.h"

VELL_PLACEHOLDER_WINDOW(UnionRankView, ::vell::ui::ViewType::UnionRank)
VELL_PLACEHOLDER_WINDOW(UnionShopView, ::vell::ui::ViewType::UnionShop)
VELL_PLACEHOLDER_WINDOW(UnionConstructView, ::vell::ui::ViewType::UnionConstruct)
