// The launchers of the commerce windows.

#include "game/commerce/CommerceLaunchers.h"

#include <memory>

#include "engine/script/MethodHooks.h"
#include "game/commerce/ActivatingPrivilegesCxtData.h"
#include "game/commerce/BuyRechargeSucessViewCxtData.h"
#include "game/commerce/ExchangeDiamonViewCxtData.h"
#include "game/commerce/OrderDetailViewCxtData.h"
#include "game/commerce/ShopMallVeiwCxtData.h"
#include "game/commerce/UseDiamonView.h"
#include "game/commerce/VipViewCxtData.h"
#include "ui/framework/UIMgr.h"

namespace vell::ui {

// The view-model's constructor turns the message into texts and reward cells before the window is
// shown, and the message itself is not stored in it.
void showRechargeSuccess(UIMgr& ui, const moraline::RewardListMsg& reward) {
    SCRIPT_HOOK_AS(UIMgr, showRechargeSuccess, ui, reward);
    ui.ShowWindow(ViewType::RechargeSucess,
                  withModel(std::make_shared<BuyRechargeSucessViewCxtData>(reward)));
}

void showOrderDetailView(UIMgr& ui) {
    SCRIPT_HOOK_AS(UIMgr, showOrderDetailView, ui);
    ui.ShowWindow(ViewType::OrderDetail, withModel(std::make_shared<OrderDetailViewCxtData>()));
}

void showExchangeDiamonView(UIMgr& ui) {
    SCRIPT_HOOK_AS(UIMgr, showExchangeDiamonView, ui);
    ui.ShowWindow(ViewType::ExchangeDiamon, withModel(std::make_shared<ExchangeDiamonViewCxtData>()));
}

// The page goes to the view-model unchecked, so a caller has to pass a valid one.
void showRechargeVIPView(UIMgr& ui, int32_t tabIndex) {
    SCRIPT_HOOK_AS(UIMgr, showRechargeVIPView, ui, tabIndex);
    ui.ShowWindow(ViewType::RechargeVIP, withModel(std::make_shared<VipViewCxtData>(tabIndex)));
}

// Opens under the ShopMall id for every type. The GiftShopMall entry of the module also ends here,
// with the Discount type, so its window is shown as ShopMall too.
void showShopMallView(UIMgr& ui, ShopType type) {
    SCRIPT_HOOK_AS(UIMgr, showShopMallView, ui, type);
    ui.ShowWindow(ViewType::ShopMall, withModel(std::make_shared<ShopMallVeiwCxtData>(type)));
}

void showActivatingPrivilegesView(UIMgr& ui) {
    SCRIPT_HOOK_AS(UIMgr, showActivatingPrivilegesView, ui);
    ui.ShowWindow(ViewType::ActivatingPrivileges, withModel(std::make_shared<ActivatingPrivilegesCxtData>()));
}

// Only the id is handed over, without a check here that such a privilege exists.
void showPrivilegeDesView(UIMgr& ui, int32_t privilegeId) {
    SCRIPT_HOOK_AS(UIMgr, showPrivilegeDesView, ui, privilegeId);
    ui.ShowWindow(ViewType::PrivilegeDes, withModel(std::make_shared<PrivilegeDesViewCxtData>(privilegeId)));
}

// Four neighbouring arguments are strings, so swapping two of them still compiles; keep the order
// needNum, costNum, title, tips. The callback is taken by value and moved into the view-model.
// That move comes after the hook line, which therefore still sees the callable whole.
void showUseDiamonView(UIMgr& ui, int32_t itemID, const std::string& needNum, const std::string& costNum,
                       const std::string& title, const std::string& tips, std::function<void()> clickok) {
    SCRIPT_HOOK_AS(UIMgr, showUseDiamonView, ui, itemID, needNum, costNum, title, tips, clickok);
    ui.ShowWindow(ViewType::UseDiamonWindow, withModel(std::make_shared<UseDiamonViewCxtData>(
                                                 itemID, needNum, costNum, title, tips, std::move(clickok))));
}

}  // namespace vell::ui
