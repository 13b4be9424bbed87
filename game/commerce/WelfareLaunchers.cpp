// The launchers of the welfare window, the recharge packs, the adverts and the gift packs.

#include <memory>

#include "engine/script/MethodHooks.h"
#include "game/commerce/ChargePackageCxtData.h"
#include "game/commerce/CommerceLaunchers.h"
#include "game/commerce/GiftPackPopups.h"
#include "game/commerce/GiftShopCxtData.h"
#include "game/commerce/PlayADView.h"
#include "game/commerce/WelfareViewCxtData.h"
#include "model/ActivityDataMgr.h"
#include "model/RedPointSys.h"
#include "ui/framework/UIMgr.h"

namespace vell::ui {

void showWelfareView(UIMgr& ui, int32_t type) {
    // The launchers are free functions, so the hook names UIMgr as the class and passes ui along
    // as an argument.
    SCRIPT_HOOK_AS(UIMgr, showWelfareView, ui, type);
    // The model is built for the requested type before the window is asked to open.
    ui.ShowWindow(ViewType::Welfare, withModel(std::make_shared<WelfareViewCxtData>(type)));
}

void showFirstChargePackageView(UIMgr& ui) {
    SCRIPT_HOOK_AS(UIMgr, showFirstChargePackageView, ui);
    // Each call builds a new model, so no state carries over from an earlier opening.
    ui.ShowWindow(ViewType::FirstChargePackage, withModel(std::make_shared<FirstChargePackageCxtData>()));
}

void showSecondChargePackageView(UIMgr& ui) {
    SCRIPT_HOOK_AS(UIMgr, showSecondChargePackageView, ui);
    ui.ShowWindow(ViewType::SecondChargePackage, withModel(std::make_shared<SecondChargePackageCxtData>()));
}

void showADView(UIMgr& ui) {
    SCRIPT_HOOK_AS(UIMgr, showADView, ui);
    ui.ShowWindow(ViewType::PlayAd, withModel(std::make_shared<PlayADCxtData>()));
}

void showGiftShopView(UIMgr& ui) {
    SCRIPT_HOOK_AS(UIMgr, showGiftShopView, ui);
    ui.ShowWindow(ViewType::GiftShop, withModel(std::make_shared<GiftShopCxtData>()));
    // Opening the shop marks its red point as read. This comes before the activity manager is
    // asked about the GiftPack red point, so that call already runs with the mark set.
    RedPointSys::setRead("GiftPack");
    // Without an activity manager the window still opens, and only this step is skipped.
    if (auto* activities = ActivityDataMgr::getInstance())
        activities->addRedPointActivity(ActivityType::GiftPack);
}

void showGiftPackageEnterView(UIMgr& ui, std::function<void()> callback) {
    SCRIPT_HOOK_AS(UIMgr, showGiftPackageEnterView, ui, callback);
    // The callback is moved into the model, leaving the parameter unusable from here on, so the
    // hook above has to receive it first.
    ui.ShowWindow(ViewType::GiftPackageEnter,
                  withModel(std::make_shared<GiftPackageEnterCxtData>(std::move(callback))));
}

void showGiftPackPopupView(UIMgr& ui, const std::string& msg) {
    SCRIPT_HOOK_AS(UIMgr, showGiftPackPopupView, ui, msg);
    ui.ShowWindow(ViewType::GiftPackPopup, withModel(std::make_shared<GiftPackPopupCxtData>(msg)));
}

}  // namespace vell::ui
