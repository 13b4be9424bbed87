#pragma once
// The windows of items, rewards and clothes that have no screen yet.

#include "ui/framework/PlaceholderWindow.h"

VELL_PLACEHOLDER_WINDOW(FixClothesUIView, ::vell::ui::ViewType::FixClothes)
VELL_PLACEHOLDER_WINDOW(ClothesPackUIView, ::vell::ui::ViewType::ClothesPack)
VELL_PLACEHOLDER_WINDOW(ClothesItemDetailUIView, ::vell::ui::ViewType::ClothesItemDetail)
VELL_PLACEHOLDER_WINDOW(ClothesSuitView, ::vell::ui::ViewType::ClothesSuit)
VELL_PLACEHOLDER_WINDOW(ClothingView, ::vell::ui::ViewType::Clothing)
