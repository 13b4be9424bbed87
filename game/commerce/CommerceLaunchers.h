#pragma once
// The launchers of the area: each builds a show request (and view-model) and shows one window.

#include "ui/framework/UIMgr.h"

namespace moraline {
class RewardListMsg;
}  // namespace moraline
enum class ShopType : int32_t;

namespace vell::ui {

// Commerce launchers (game/commerce/CommerceLaunchers.cpp)
// The recharge-success dialog of a delivery, the order query.
void showRechargeSuccess(UIMgr& ui, const moraline::RewardListMsg& reward);
void showOrderDetailView(UIMgr& ui);
// The diamond exchange; the recharge window on a page (0 recharge, 1 VIP, 2 cards).
void showExchangeDiamonView(UIMgr& ui);
void showRechargeVIPView(UIMgr& ui, int32_t tabIndex);
// The shop mall on a page, the privilege cards, one privilege's tip, the spend-diamonds dialog
// (itemID -1: a plain confirmation).
void showShopMallView(UIMgr& ui, ShopType type);
void showActivatingPrivilegesView(UIMgr& ui);
void showPrivilegeDesView(UIMgr& ui, int32_t privilegeId);
void showUseDiamonView(UIMgr& ui, int32_t itemID, const std::string& needNum, const std::string& costNum,
                       const std::string& title, const std::string& tips, std::function<void()> clickok);
// Welfare launchers (game/commerce/WelfareLaunchers.cpp)
// The welfare window on a page (0 the top entry, 1 to 4 a page, 9 growth fund, 10 fashion fund);
// the first and second recharge packs; the rewarded adverts; the cash gift-pack shop; the
// gift-pack advert (callback runs when it is closed by its panel); the gift-pack message pop-up.
void showWelfareView(UIMgr& ui, int32_t type);
void showFirstChargePackageView(UIMgr& ui);
void showSecondChargePackageView(UIMgr& ui);
void showADView(UIMgr& ui);
void showGiftShopView(UIMgr& ui);
void showGiftPackageEnterView(UIMgr& ui, std::function<void()> callback);
void showGiftPackPopupView(UIMgr& ui, const std::string& msg);

}  // namespace vell::ui
