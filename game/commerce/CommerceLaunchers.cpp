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
    ShowWindowData data;
    data.contextData = std::make_shared<BuyRechargeSucessViewCxtData>(reward);
    ShowWindow(ViewType::RechargeSucess, std::move(data));
}

void UIMgr::showOrderDetailView() {
    SCRIPT_HOOK(UIMgr, showOrderDetailView);
    ShowWindowData data;
    data.contextData = std::make_shared<OrderDetailViewCxtData>();
    ShowWindow(ViewType::OrderDetail, std::move(data));
}

void UIMgr::showExchangeDiamonView() {
    SCRIPT_HOOK(UIMgr, showExchangeDiamonView);
    ShowWindowData data;
    data.contextData = std::make_shared<ExchangeDiamonViewCxtData>();
    ShowWindow(ViewType::ExchangeDiamon, std::move(data));
}

void UIMgr::showRechargeVIPView(int32_t tabIndex) {
    SCRIPT_HOOK(UIMgr, showRechargeVIPView, tabIndex);
    ShowWindowData data;
    data.contextData = std::make_shared<VipViewCxtData>(tabIndex);
    ShowWindow(ViewType::RechargeVIP, std::move(data));
}

void UIMgr::showShopMallView(ShopType type) {
    SCRIPT_HOOK(UIMgr, showShopMallView, type);
    ShowWindowData data;
    data.contextData = std::make_shared<ShopMallVeiwCxtData>(type);
    ShowWindow(ViewType::ShopMall, std::move(data));
}

void UIMgr::showActivatingPrivilegesView() {
    SCRIPT_HOOK(UIMgr, showActivatingPrivilegesView);
    ShowWindowData data;
    data.contextData = std::make_shared<ActivatingPrivilegesCxtData>();
    ShowWindow(ViewType::ActivatingPrivileges, std::move(data));
}

void UIMgr::showPrivilegeDesView(int32_t privilegeId) {
    SCRIPT_HOOK(UIMgr, showPrivilegeDesView, privilegeId);
    ShowWindowData data;
    data.contextData = std::make_shared<PrivilegeDesViewCxtData>(privilegeId);
    ShowWindow(ViewType::PrivilegeDes, std::move(data));
}

void UIMgr::showUseDiamonView(int32_t itemID, const std::string& needNum, const std::string& costNum,
                              const std::string& title, const std::string& tips,
                              std::function<void()> clickok) {
    SCRIPT_HOOK(UIMgr, showUseDiamonView, itemID, needNum, costNum, title, tips, clickok);
    ShowWindowData data;
    data.contextData =
        std::make_shared<UseDiamonViewCxtData>(itemID, needNum, costNum, title, tips, std::move(clickok));
    ShowWindow(ViewType::UseDiamonWindow, std::move(data));
}

}  // namespace vell::ui
