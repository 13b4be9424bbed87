/*
 * Registers the commerce windows with the UI framework: which view class serves a window id, which
 * function opens it by id or by launcher name, and which managers belong to the area. The small
 * adapters unpack a WindowArgs array into the typed parameters of a launcher, and the launcher
 * then shows the window. Opening by id and opening by name can use different adapters for the same
 * window, because they accept different arguments. The module also installs the hooks through
 * which the VIP level and experience are read.
 */
#include "game/commerce/CommerceModule.h"

#include "game/commerce/ActivatingPrivilegesView.h"
#include "game/commerce/BuyRechargeSucessView.h"
#include "game/commerce/ChargePackageView.h"
#include "game/commerce/CommerceLaunchers.h"
#include "game/commerce/ExchangeDiamonView.h"
#include "game/commerce/GiftPackPopups.h"
#include "game/commerce/GiftShopView.h"
#include "game/commerce/OrderDetailView.h"
#include "game/commerce/PlayADView.h"
#include "game/commerce/RechargeVIPView.h"
#include "game/commerce/ShopDataMgr.h"
#include "game/commerce/ShopMallVeiw.h"
#include "game/commerce/UseDiamonView.h"
#include "game/commerce/VipDataMgr.h"
#include "game/commerce/WelfareView.h"
#include "model/AreaHooks.h"
#include "ui/framework/LauncherForms.h"
#include "ui/framework/UIMgr.h"

using vell::ui::launch;
using vell::ui::UIMgr;
using vell::ui::ViewType;
using vell::ui::WindowArgs;

namespace {

// The first page for an empty array.
void openRecharge(UIMgr& ui, const WindowArgs& args) {
    // Only an array that is present and empty is answered here with page 0; a null args goes on to
    // argValue. The value is read as a typed integer, while the by-name form below parses it.
    showRechargeVIPView(ui, args && args->empty() ? 0 : vell::ui::argValue<std::int32_t>(args, 0));
}

// By name the page may be left out or given as its text.
void recharge(UIMgr& ui, const WindowArgs& args) {
    // Both null and empty arguments are meant to end at page 0 through hasItems. An argument given
    // as the text "2" opens page 2.
    showRechargeVIPView(ui, vell::ui::hasItems(args) ? vell::ui::argParsed(args, 0) : 0);
}
void openShopMall(UIMgr& ui, const WindowArgs&) {
    // The page is fixed and the arguments are ignored; the by-name form shopMall takes the type
    // from its first argument instead.
    showShopMallView(ui, ShopType::Single);
}
void openGiftShopMall(UIMgr& ui, const WindowArgs&) {
    // Differs from openShopMall only in the type, since both ids share one view class and one
    // launcher.
    showShopMallView(ui, ShopType::Discount);
}
void openPrivilegeDes(UIMgr& ui, const WindowArgs& args) {
    // Serves both the window id and the launcher name, so both expect the privilege id as an
    // integer in first place.
    showPrivilegeDesView(ui, vell::ui::argValue<std::int32_t>(args, 0));
}
void openWelfare(UIMgr& ui, const WindowArgs& args) {
    // Used for the window id and the launcher name alike. Without items the welfare window opens
    // on 0, its top entry.
    showWelfareView(ui, vell::ui::hasItems(args) ? vell::ui::argParsed(args, 0) : 0);
}
// The welfare window on the page of a card or fund window id.
template <std::int32_t Page>
void openWelfareOn(UIMgr& ui, const WindowArgs&) {
    // The page is a template argument, so every instance keeps the plain (ui, args) signature of
    // the other adapters. openWelfareOn<1>, for example, opens page 1 whatever the arguments hold.
    showWelfareView(ui, Page);
}
void openGiftPackageEnter(UIMgr& ui, const WindowArgs&) {
    // Opened by id there is no callback to pass on, so the launcher receives an empty function;
    // giftPackageEnter is the form that supplies one.
    showGiftPackageEnterView(ui, nullptr);
}
void openGiftPackPopup(UIMgr& ui, const WindowArgs& args) {
    // The message text is expected as a string in first place, by id as well as by name.
    showGiftPackPopupView(ui, vell::ui::argRef<std::string>(args, 0));
}
void openRechargeSuccess(UIMgr& ui, const WindowArgs& args) {
    // Expects the delivery message itself as the first argument; the launcher builds the
    // view-model from it.
    showRechargeSuccess(ui, vell::ui::argMessage<moraline::RewardListMsg>(args, 0));
}
void openUseDiamon(UIMgr& ui, const WindowArgs& args) {
    using vell::ui::argRef;
    // The array must follow the launcher's parameter order: item id, needed number, cost number,
    // title, tips, callback. An item id of -1 in first place gives the plain confirmation, with
    // the other five still read from positions 1 to 5.
    showUseDiamonView(ui, vell::ui::argValue<std::int32_t>(args, 0), argRef<std::string>(args, 1),
                      argRef<std::string>(args, 2), argRef<std::string>(args, 3),
                      argRef<std::string>(args, 4), argRef<std::function<void()>>(args, 5));
}
// By name: the launchers' own arguments.
void shopMall(UIMgr& ui, const WindowArgs& args) {
    // Reads the argument as a ShopType and passes it on without falling back to a page of its own.
    showShopMallView(ui, vell::ui::argValue<ShopType>(args, 0));
}
void giftPackageEnter(UIMgr& ui, const WindowArgs& args) {
    // The first argument has to hold a std::function<void()>, the exact type asked for here.
    showGiftPackageEnterView(ui, vell::ui::argRef<std::function<void()>>(args, 0));
}

}  // namespace

// The module is built on the first call, and later calls return the same object. The ids
// MonthCard, YearCard, GrowthFund and FashionFund have dispatch entries but no window row, because
// they lead to pages of the Welfare window. ShopMallVeiw is listed under two ids. A new window
// needs a row in windows, and an entry in launchers or dispatch for each way it is to be opened.
const vell::ui::FeatureModule& commerceModule() {
    static const vell::ui::FeatureModule module{
        .name = "commerce",
        .windows =
            {
                VELL_WINDOW_ROW(GiftPackPopupView, ViewType::GiftPackPopup),
                VELL_WINDOW_ROW(ShopMallVeiw, ViewType::ShopMall),
                VELL_WINDOW_ROW(ShopMallVeiw, ViewType::GiftShopMall),
                VELL_WINDOW_ROW(RechargeVIPView, ViewType::RechargeVIP),
                VELL_WINDOW_ROW(OrderDetailView, ViewType::OrderDetail),
                VELL_WINDOW_ROW(ActivatingPrivilegesView, ViewType::ActivatingPrivileges),
                VELL_WINDOW_ROW(FirstChargePackageView, ViewType::FirstChargePackage),
                VELL_WINDOW_ROW(SecondChargePackageView, ViewType::SecondChargePackage),
                VELL_WINDOW_ROW(ExchangeDiamonView, ViewType::ExchangeDiamon),
                VELL_WINDOW_ROW(GiftShopView, ViewType::GiftShop),
                VELL_WINDOW_ROW(GiftPackageEnterView, ViewType::GiftPackageEnter),
                VELL_WINDOW_ROW(UseDiamonView, ViewType::UseDiamonWindow),
                VELL_WINDOW_ROW(PrivilegeDesView, ViewType::PrivilegeDes),
                VELL_WINDOW_ROW(BuyRechargeSucessView, ViewType::RechargeSucess),
                VELL_WINDOW_ROW(WelfareView, ViewType::Welfare),
                VELL_WINDOW_ROW(PlayADView, ViewType::PlayAd),
            },
        .launchers =
            {
                VELL_LAUNCHER(showOrderDetailView, launch<&vell::ui::showOrderDetailView>),
                VELL_LAUNCHER(showExchangeDiamonView, launch<&vell::ui::showExchangeDiamonView>),
                VELL_LAUNCHER(showRechargeVIPView, recharge),
                VELL_LAUNCHER(showShopMallView, shopMall),
                VELL_LAUNCHER(showActivatingPrivilegesView, launch<&vell::ui::showActivatingPrivilegesView>),
                VELL_LAUNCHER(showPrivilegeDesView, openPrivilegeDes),
                VELL_LAUNCHER(showWelfareView, openWelfare),
                VELL_LAUNCHER(showFirstChargePackageView, launch<&vell::ui::showFirstChargePackageView>),
                VELL_LAUNCHER(showSecondChargePackageView, launch<&vell::ui::showSecondChargePackageView>),
                VELL_LAUNCHER(showADView, launch<&vell::ui::showADView>),
                VELL_LAUNCHER(showGiftShopView, launch<&vell::ui::showGiftShopView>),
                VELL_LAUNCHER(showGiftPackageEnterView, giftPackageEnter),
                VELL_LAUNCHER(showGiftPackPopupView, openGiftPackPopup),
                VELL_LAUNCHER(showRechargeSuccess, openRechargeSuccess),
                VELL_LAUNCHER(showUseDiamonView, openUseDiamon),
            },
        .dispatch =
            {
                {ViewType::OrderDetail, launch<&vell::ui::showOrderDetailView>},
                {ViewType::ExchangeDiamon, launch<&vell::ui::showExchangeDiamonView>},
                {ViewType::RechargeVIP, openRecharge},
                {ViewType::ShopMall, openShopMall},
                {ViewType::GiftShopMall, openGiftShopMall},
                {ViewType::ActivatingPrivileges, launch<&vell::ui::showActivatingPrivilegesView>},
                {ViewType::PrivilegeDes, openPrivilegeDes},
                {ViewType::Welfare, openWelfare},
                {ViewType::MonthCard, openWelfareOn<0>},
                {ViewType::YearCard, openWelfareOn<1>},
                {ViewType::GrowthFund, openWelfareOn<WelfareViewCxtData::kGrowthFundParam>},
                {ViewType::FashionFund, openWelfareOn<WelfareViewCxtData::kFashionFundParam>},
                {ViewType::FirstChargePackage, launch<&vell::ui::showFirstChargePackageView>},
                {ViewType::SecondChargePackage, launch<&vell::ui::showSecondChargePackageView>},
                {ViewType::GiftShop, launch<&vell::ui::showGiftShopView>},
                {ViewType::GiftPackageEnter, openGiftPackageEnter},
                {ViewType::GiftPackPopup, openGiftPackPopup},
                {ViewType::RechargeSucess, openRechargeSuccess},
                {ViewType::UseDiamonWindow, openUseDiamon},
            },
        .managers =
            {
                VELL_MANAGER_ROW(ShopDataMgr),
                VELL_MANAGER_ROW(VipDataMgr),
            },
        .hooks =
            [](vell::ui::FeatureHooks&) {
                // The manager is looked up on each call instead of being captured, so the hook can
                // be installed before the manager exists. Until the manager and its property are
                // there, the level reads as 0.
                AreaHooks::current().vipLevel = [] {
                    const VipDataMgr* vip = VipDataMgr::getInstance();
                    return vip && vip->vipLevel ? vip->vipLevel->Value() : 0;
                };
                // Follows the same pattern for the experience: 0 stands both for no experience and
                // for a value not yet available.
                AreaHooks::current().vipExp = [] {
                    const VipDataMgr* vip = VipDataMgr::getInstance();
                    return vip && vip->vipExp ? vip->vipExp->Value() : 0;
                };
            },
    };
    return module;
}
