#pragma once
// The windows of shop, recharge and VIP that have no screen yet.

#include "ui/framework/PlaceholderWindow.h"

VELL_PLACEHOLDER_WINDOW(GiftPackPopupView, ::vell::ui::ViewType::GiftPackPopup)
VELL_PLACEHOLDER_WINDOW(FirstChargePackageView, ::vell::ui::ViewType::FirstChargePackage)
VELL_PLACEHOLDER_WINDOW(SecondChargePackageView, ::vell::ui::ViewType::SecondChargePackage)
VELL_PLACEHOLDER_WINDOW(GiftShopView, ::vell::ui::ViewType::GiftShop)
VELL_PLACEHOLDER_WINDOW(GiftPackageEnterView, ::vell::ui::ViewType::GiftPackageEnter)
