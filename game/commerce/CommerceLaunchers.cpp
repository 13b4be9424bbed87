// The launchers of the commerce windows.

#include <memory>

#include "engine/script/MethodHooks.h"
#include "game/commerce/BuyRechargeSucessViewCxtData.h"
#include "game/commerce/ExchangeDiamonViewCxtData.h"
#include "game/commerce/OrderDetailViewCxtData.h"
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
    data.contextData = std::make_shared<BaseWindowContextData>(tabIndex);
    ShowWindow(ViewType::RechargeVIP, std::move(data));
}

}  // namespace vell::ui
