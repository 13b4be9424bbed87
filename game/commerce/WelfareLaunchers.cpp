// The launchers of the welfare window, the recharge packs, the adverts and the gift packs.

#include <memory>

#include "engine/script/MethodHooks.h"
#include "game/activities/ActivityDataMgr.h"
#include "game/commerce/ChargePackageCxtData.h"
#include "game/commerce/GiftPackPopups.h"
#include "game/commerce/GiftShopCxtData.h"
#include "game/commerce/PlayADView.h"
#include "game/commerce/WelfareViewCxtData.h"
#include "game/tasks/RedPointSys.h"
#include "ui/framework/UIMgr.h"

namespace vell::ui {

void UIMgr::showWelfareView(int32_t type) {
    SCRIPT_HOOK(UIMgr, showWelfareView, type);
    ShowWindow(ViewType::Welfare, withModel(std::make_shared<WelfareViewCxtData>(type)));
}

void UIMgr::showFirstChargePackageView() {
    SCRIPT_HOOK(UIMgr, showFirstChargePackageView);
    ShowWindow(ViewType::FirstChargePackage, withModel(std::make_shared<FirstChargePackageCxtData>()));
}

void UIMgr::showSecondChargePackageView() {
    SCRIPT_HOOK(UIMgr, showSecondChargePackageView);
    ShowWindow(ViewType::SecondChargePackage, withModel(std::make_shared<SecondChargePackageCxtData>()));
}

void UIMgr::showADView() {
    SCRIPT_HOOK(UIMgr, showADView);
    ShowWindow(ViewType::PlayAd, withModel(std::make_shared<PlayADCxtData>()));
}

void UIMgr::showGiftShopView() {
    SCRIPT_HOOK(UIMgr, showGiftShopView);
    ShowWindow(ViewType::GiftShop, withModel(std::make_shared<GiftShopCxtData>()));
    RedPointSys::setRead("GiftPack");
    if (auto* activities = ActivityDataMgr::getInstance())
        activities->addRedPointActivity(ActivityType::GiftPack);
}

void UIMgr::showGiftPackageEnterView(std::function<void()> callback) {
    SCRIPT_HOOK(UIMgr, showGiftPackageEnterView, callback);
    ShowWindow(ViewType::GiftPackageEnter,
               withModel(std::make_shared<GiftPackageEnterCxtData>(std::move(callback))));
}

void UIMgr::showGiftPackPopupView(const std::string& msg) {
    SCRIPT_HOOK(UIMgr, showGiftPackPopupView, msg);
    ShowWindow(ViewType::GiftPackPopup, withModel(std::make_shared<GiftPackPopupCxtData>(msg)));
}

}  // namespace vell::ui
