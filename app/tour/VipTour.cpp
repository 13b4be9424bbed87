/*
 * Checks a purchase from two sides: the delivery dialog that appears and the VIP values that
 * change. `run` first opens the order query, reports its two lists and closes it, then notes level
 * and experience, sends the purchase and waits for the dialog and for a change in the model. The
 * dialog is found afresh through `successDialog` after each wait, because it may close in between.
 * A wait that runs out records a failure and ends the step.
 */
#include "app/tour/VipTour.h"

#include <string>

#include "app/tour/TourWindows.h"
#include "engine/ui/List.h"
#include "engine/ui/Probe.h"
#include "game/commerce/BuyRechargeSucessView.h"
#include "game/commerce/CommerceLaunchers.h"
#include "game/commerce/OrderDetailView.h"
#include "game/commerce/VipDataMgr.h"
#include "ui/bindings/activity/activityBindings.h"
#include "ui/bindings/common/commonBindings.h"
#include "ui/framework/UIMgr.h"

namespace app {

namespace rt = engine::runtime;
using vell::ui::UIMgr;
using vell::ui::ViewType;

namespace {

// A diamond pack of the recharge list.
constexpr int kRechargeItem = 101;

// Gives null unless the dialog is shown and has its data, so a caller that gets a pointer can read
// `contextData` without a further check.
BuyRechargeSucessView* successDialog() {
    auto* ui = UIMgr::getInstance();
    auto* w = ui ? ui->GetGameWindow<BuyRechargeSucessView>(ViewType::RechargeSucess) : nullptr;
    return w && w->isShown && w->contextData ? w : nullptr;
}

std::string vipLine(const VipDataMgr& vip) {
    return "the VIP data: level " + std::to_string(vip.vipLevel->Value()) + ", experience " +
           std::to_string(vip.vipExp->Value());
}

rt::Routine run(TourContext& ctx) {
    auto* ui = UIMgr::getInstance();
    auto* vip = VipDataMgr::getInstance();
    if (!ui || !vip) {
        ctx.fail("no window manager or VIP model");
        co_return;
    }
    bool met = false;
    showOrderDetailView(*ui);
    std::function<bool()> orders = [ui] {
        auto* w = ui->GetGameWindow<OrderDetailView>(ViewType::OrderDetail);
        return w && w->isShown;
    };
    co_await TourContext::waitFor(orders, 3, met);
    if (!met) {
        ctx.fail("the order query did not open");
        co_return;
    }
    // The opening tween ends before the dialog takes a touch.
    std::function<bool()> never = [] { return false; };
    // The condition never holds, so this wait is a pause of half a second and its `met` is not
    // read.
    co_await TourContext::waitFor(never, 0.5, met);
    if (auto* view = ui->GetGameWindow<OrderDetailView>(ViewType::OrderDetail)
                         ->getUI<Bnd::activity::UIOrderDetailView>()) {
        // A missing list is reported as 0 orders.
        auto rows = [](const engine::ui::List* list) { return std::to_string(list ? list->numItems() : 0); };
        ctx.say("order query \"" + textOf(view->txt_title) + "\": tabs \"" + textOf(view->txt_head1) +
                "\" (" + rows(view->list_finish) + " orders) and \"" + textOf(view->txt_headFrame1) + "\" (" +
                rows(view->list_notyet) + " orders)");
        // Without a close button the window stays, and the wait below ends in the failure.
        if (view->btn_close) ctx.tap(*view->btn_close);
    }
    // Closed means that the manager no longer has the window; one that is merely hidden still
    // counts as open.
    std::function<bool()> closed = [ui] {
        return !ui->GetGameWindow<OrderDetailView>(ViewType::OrderDetail);
    };
    co_await TourContext::waitFor(closed, 3, met);
    if (!met) {
        ctx.fail("the order query did not close");
        co_return;
    }

    ctx.say("before: " + vipLine(*vip));
    // Both values must be taken before the request. Taken after it, they could already include the
    // delivery, and the comparison below would then see no change.
    const int levelBefore = vip->vipLevel->Value();
    const int expBefore = vip->vipExp->Value();
    ctx.say("the player buys recharge item " + std::to_string(kRechargeItem));
    vip->PreChargeReq(kRechargeItem, 0);
    std::function<bool()> delivered = [] { return successDialog() != nullptr; };
    // The longest wait of the step, as it spans the whole purchase up to the dialog.
    co_await TourContext::waitFor(delivered, 10, met);
    if (!met) {
        ctx.fail("no delivery arrived");
        co_return;
    }
    co_await TourContext::waitFor(never, 0.5, met);
    auto* dialog = successDialog();
    if (!dialog) {
        ctx.fail("the delivery dialog closed by itself");
        co_return;
    }
    // Refers into the dialog's data, so it must not be used after the next wait, when the dialog
    // may be gone.
    const auto& d = *dialog->contextData;
    if (auto* view = dialog->getUI<Bnd::common::UIBuyRechargeSucess>()) {
        const auto rewards = drawnRowsLine(view->list_rewards);
        ctx.say("delivery: \"" + textOf(view->txt_title) + "\", " +
                (rewards.empty() ? std::string("nothing listed") : rewards));
        // At the highest level the dialog's message is in another text field.
        ctx.say("the dialog reads: " + textOf(d.isMaxLevel ? view->txt_fullTxt : view->txt_tips));
    }
    // Tests for a difference in either value, not for a rise in both: going from level 2 with
    // experience 90 to level 3 with experience 10 counts, though the experience is lower.
    std::function<bool()> risen = [vip, levelBefore, expBefore] {
        return vip->vipLevel->Value() != levelBefore || vip->vipExp->Value() != expBefore;
    };
    // The dialog being up does not prove that the model has changed, hence a wait of its own.
    co_await TourContext::waitFor(risen, 5, met);
    if (!met) {
        ctx.fail("the VIP state did not change after the delivery");
        co_return;
    }
    ctx.say("after: " + vipLine(*vip));
    // If the dialog has closed meanwhile there is nothing to tap, and the step still ends well.
    dialog = successDialog();
    if (auto* view = dialog ? dialog->getUI<Bnd::common::UIBuyRechargeSucess>() : nullptr) {
        // The tap goes to the view itself, not to a button in it.
        ctx.tap(*view);
        ctx.say("the player closes the delivery");
    }
}

}  // namespace

TourStep vipTour() {
    return {"vip", [](TourContext& ctx) { return run(ctx); }};
}

}  // namespace app
