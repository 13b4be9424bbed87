// The launchers of the commerce windows.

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

void UIMgr::showRechargeSuccess(const moraline::RewardListMsg& reward) {
    SCRIPT_HOOK(UIMgr, showRechargeSuccess, reward);
    ShowWindow(ViewType::RechargeSucess, withModel(std::make_shared<BuyRechargeSucessViewCxtData>(reward)));
}

void UIMgr::showOrderDetailView() {
    SCRIPT_HOOK(UIMgr, showOrderDetailView);
    ShowWindow(ViewType::OrderDetail, withModel(std::make_shared<OrderDetailViewCxtData>()));
}

void UIMgr::showExchangeDiamonView() {
    SCRIPT_HOOK(UIMgr, showExchangeDiamonView);
    ShowWindow(ViewType::ExchangeDiamon, withModel(std::make_shared<ExchangeDiamonViewCxtData>()));
}

void UIMgr::showRechargeVIPView(int32_t tabIndex) {
    SCRIPT_HOOK(UIMgr, showRechargeVIPView, tabIndex);
    ShowWindow(ViewType::RechargeVIP, withModel(std::make_shared<VipViewCxtData>(tabIndex)));
}

void UIMgr::showShopMallView(ShopType type) {
    SCRIPT_HOOK(UIMgr, showShopMallView, type);
    ShowWindow(ViewType::ShopMall, withModel(std::make_shared<ShopMallVeiwCxtData>(type)));
}

void UIMgr::showActivatingPrivilegesView() {
    SCRIPT_HOOK(UIMgr, showActivatingPrivilegesView);
    ShowWindow(ViewType::ActivatingPrivileges, withModel(std::make_shared<ActivatingPrivilegesCxtData>()));
}

void UIMgr::showPrivilegeDesView(int32_t privilegeId) {
    SCRIPT_HOOK(UIMgr, showPrivilegeDesView, privilegeId);
    ShowWindow(ViewType::PrivilegeDes, withModel(std::make_shared<PrivilegeDesViewCxtData>(privilegeId)));
}

void UIMgr::showUseDiamonView(int32_t itemID, const std::string& needNum, const std::string& costNum,
                              const std::string& title, const std::string& tips,
                              std::function<void()> clickok) {
    SCRIPT_HOOK(UIMgr, showUseDiamonView, itemID, needNum, costNum, title, tips, clickok);
    ShowWindow(ViewType::UseDiamonWindow, withModel(std::make_shared<UseDiamonViewCxtData>(
                                              itemID, needNum, costNum, title, tips, std::move(clickok))));
}

}  // namespace vell::ui
