#pragma once
// The windows of shop, recharge and VIP that have no screen yet.

#include "ui/framework/PlaceholderWindow.h"

VELL_PLACEHOLDER_WINDOW(GiftPackPopupView, ::vell::ui::ViewType::GiftPackPopup)
VELL_PLACEHOLDER_WINDOW(ShopMallVeiw, ::vell::ui::ViewType::ShopMall)
VELL_PLACEHOLDER_WINDOW(RechargeVIPView, ::vell::ui::ViewType::RechargeVIP)
VELL_PLACEHOLDER_WINDOW(ActivatingPrivilegesView, ::vell::ui::ViewType::ActivatingPrivileges)
VELL_PLACEHOLDER_WINDOW(FirstChargePackageView, ::vell::ui::ViewType::FirstChargePackage)
VELL_PLACEHOLDER_WINDOW(SecondChargePackageView, ::vell::ui::ViewType::SecondChargePackage)
VELL_PLACEHOLDER_WINDOW(GiftShopView, ::vell::ui::ViewType::GiftShop)
VELL_PLACEHOLDER_WINDOW(GiftPackageEnterView, ::vell::ui::ViewType::GiftPackageEnter)
VELL_PLACEHOLDER_WINDOW(UseDiamonView, ::vell::ui::ViewType::UseDiamonWindow)
VELL_PLACEHOLDER_WINDOW(PrivilegeDesView, ::vell::ui::ViewType::PrivilegeDes)
