/*
 * Claims four rewards in a row and checks after each that the game shows it as taken: a month
 * card, the gift of the VIP level, an advert's reward and the first recharge pack. `run` goes
 * through three windows, and the welfare window and the advert window are left before the next one
 * opens. `welfare` and `menuRow` find the window and its rows anew at each call, which lets them
 * serve as conditions to poll. `readReward` handles the reward after each claim and reports
 * trouble through `ctx.failure`, which is tested before going on. The checks expect an account
 * whose rewards are still unclaimed.
 */
#include "app/tour/WelfareTour.h"

#include <string>

#include "app/tour/TourWindows.h"
#include "engine/ui/Probe.h"
#include "game/commerce/ChargePackageView.h"
#include "game/commerce/CommerceLaunchers.h"
#include "game/commerce/PlayADView.h"
#include "game/commerce/VipDataMgr.h"
#include "game/commerce/WelfareView.h"
#include "ui/bindings/common/commonBindings.h"
#include "ui/framework/UIMgr.h"

namespace app {

namespace rt = engine::runtime;
using vell::ui::UIMgr;
using vell::ui::ViewType;
using MenuType = WelfareViewCxtData::MenuType;

namespace {

// The limit for each `waitFor` in this step; a wait ends sooner when its condition holds.
constexpr double kWaitSeconds = 5;

WelfareView* welfare() {
    return shown<WelfareView>(ViewType::Welfare);
}

// The menu row of the first entry of a kind (and, for VIP gifts, of a level), or null.
Bnd::welfare::UIWelfareMenuItem* menuRow(MenuType type, const std::string& param = {}) {
    // Null while the window, its view or its list is missing, so a caller can poll this during
    // opening.
    auto* w = welfare();
    auto* ui = w ? w->getUI<Bnd::welfare::UIWelfareView>() : nullptr;
    if (!ui || !ui->list_menu) return nullptr;
    for (int i = 0; i < ui->list_menu->numChildren(); ++i) {
        auto* row = ui->list_menu->getChildAt(i)->as<Bnd::welfare::UIWelfareMenuItem>();
        // The pointer form of `any_cast` gives null for a row that holds another type, where the
        // reference form would throw.
        const auto* data = row ? std::any_cast<WelfareViewCxtData::MenuCxtData>(&row->data()) : nullptr;
        // An empty `param` takes the first row of the kind. With "3", VIP rows carrying "1" and
        // "2" are passed over.
        if (data && data->type == type && (param.empty() || data->param == param)) return row;
    }
    return nullptr;
}

// The menu's rows as drawn, each with whether its red dot is drawn.
std::string menuLine(const Bnd::welfare::UIWelfareView& ui) {
    std::string out;
    // Without a list the loop does not run and the line is empty.
    for (int i = 0; ui.list_menu && i < ui.list_menu->numChildren(); ++i) {
        auto* row = ui.list_menu->getChildAt(i)->as<Bnd::welfare::UIWelfareMenuItem>();
        // The row has its dot object even when no dot is to be seen, so what counts is whether it
        // draws anything.
        auto* dot = row ? row->mcRed : nullptr;
        // Two rows, the first with a dot, give: "A" (red dot), "B".
        out += (out.empty() ? "\"" : ", \"") + textOf(row) + "\"" +
               (dot && !engine::ui::probe::drawnOf(*dot).empty() ? " (red dot)" : "");
    }
    return out;
}

rt::Routine run(TourContext& ctx) {
    auto* ui = UIMgr::getInstance();
    auto* vip = VipDataMgr::getInstance();
    if (!ui || !vip) {
        ctx.fail("no window manager or VIP model");
        co_return;
    }
    bool met = false;
    showWelfareView(*ui, 0);
    // Asks for the month-card row as well, because the window can be up before its menu is filled.
    std::function<bool()> opened = [] { return welfare() && menuRow(MenuType::MonthCard); };
    co_await TourContext::waitFor(opened, kWaitSeconds, met);
    if (!met) {
        ctx.fail("the welfare window did not open with its menu");
        co_return;
    }
    {
        auto* view = welfare()->getUI<Bnd::welfare::UIWelfareView>();
        ctx.say("welfare window \"" + textOf(view->txt_title) + "\", menu: " + menuLine(*view));
    }

    // A month card: its row, then the claim button of the card in force.
    if (auto* row = menuRow(MenuType::MonthCard)) ctx.tap(*row);
    // Read after the tap on the row, which brings up this page.
    auto* cards =
        welfare()->getUI<Bnd::welfare::UIWelfareView>()->mc_card->as<Bnd::common::UIWelfareMonthCardMc>();
    // Stays null if the page, the card or the button is missing, so one test covers all three.
    auto* claim = cards && cards->mc_card1 ? cards->mc_card1->btn_get : nullptr;
    if (!claim) {
        ctx.fail("the month-card page has no card button");
        co_return;
    }
    ctx.say("month card: \"" + textOf(cards->mc_card1->txt_name) + "\", button \"" +
            engine::ui::probe::drawnText(*claim) + "\", " + textOf(cards->mc_card1->txt_des4) +
            " and its countdown");
    ctx.tap(*claim);
    co_await readReward(ctx, "month card claimed: ");
    // The awaited routine returns no result; without this test the step would go on after a failed
    // claim.
    if (ctx.failure) co_return;
    // Page 2 of the button's status controller is the claimed one. `cards` points into the welfare
    // window, which must stay open while this is polled.
    std::function<bool()> claimedCard = [cards] {
        return cards->mc_card1 && cards->mc_card1->btn_get && cards->mc_card1->btn_get->status &&
               cards->mc_card1->btn_get->status->selectedIndex() == 2;
    };
    co_await TourContext::waitFor(claimedCard, kWaitSeconds, met);
    if (!met) {
        ctx.fail("the month card does not show as claimed");
        co_return;
    }
    ctx.say("month card now reads \"" + engine::ui::probe::drawnText(*cards->mc_card1->btn_get) + "\"");

    // The gift of the player's VIP level.
    const int level = vip->vipLevel->Value();
    // The menu rows carry the level as text: a player at level 4 needs the row with "4".
    auto* vipRow = menuRow(MenuType::VIP, std::to_string(level));
    // Level 0 has no gift to claim and fails here even if a row was found.
    if (level < 1 || !vipRow) {
        ctx.fail("no VIP gift row for VIP level " + std::to_string(level));
        co_return;
    }
    ctx.tap(*vipRow);
    auto* gift = welfare()->getUI<Bnd::welfare::UIWelfareView>()->mc_vip;
    if (!gift || !gift->btn_recharge) {
        ctx.fail("the VIP page has no button");
        co_return;
    }
    ctx.say("VIP gift: \"" + textOf(gift->txt_nextLvReward) + "\", \"" + textOf(gift->txt_subtitle) +
            "\", button \"" + engine::ui::probe::drawnText(*gift->btn_recharge) + "\"");
    ctx.tap(*gift->btn_recharge);
    co_await readReward(ctx, "VIP gift claimed: ");
    if (ctx.failure) co_return;
    // Unlike the month card, the gift is checked in the page's data and not by the page its button
    // is on.
    std::function<bool()> giftClaimed = [] {
        auto* w = welfare();
        return w && w->VIPInfoView && w->VIPInfoView->contextData &&
               w->VIPInfoView->contextData->status == VipCardViewCxtData::Rewarded;
    };
    co_await TourContext::waitFor(giftClaimed, kWaitSeconds, met);
    if (!met) {
        ctx.fail("the VIP gift does not show as claimed");
        co_return;
    }
    // Must come before the window is left, as `gift` belongs to it.
    ctx.say("VIP gift now reads \"" + engine::ui::probe::drawnText(*gift->btn_recharge) + "\"");
    co_await ctx.leave(*welfare());

    // A rewarded advert: one tap plays it, one claims it.
    showADView(*ui);
    // A shown window is not enough: the button must be active and the window unlocked before the
    // tap.
    std::function<bool()> ready = [] {
        auto* w = shown<PlayADView>(ViewType::PlayAd);
        return w && w->contextData->buttonStatus == 1 && !w->IsLock();
    };
    co_await TourContext::waitFor(ready, kWaitSeconds, met);
    if (!met) {
        ctx.fail("the advert button did not become active");
        co_return;
    }
    auto* ad = shown<PlayADView>(ViewType::PlayAd);
    auto* adUi = ad->getUI<Bnd::common::UIPlayADViewUI>();
    ctx.say("adverts: \"" + textOf(adUi->txt_title) + "\", left \"" + textOf(adUi->txt_des) + "\"" +
            ", button \"" + engine::ui::probe::drawnText(*adUi->btn_look) + "\"");
    ctx.tap(*adUi->btn_look);
    // The same button plays the advert and later claims its reward, so the second tap has to wait
    // for Finish.
    std::function<bool()> watched = [] {
        auto* w = shown<PlayADView>(ViewType::PlayAd);
        return w && w->contextData->rewardStatus == PlayADCxtData::Finish;
    };
    co_await TourContext::waitFor(watched, kWaitSeconds, met);
    if (!met) {
        ctx.fail("the advert did not play to its end");
        co_return;
    }
    // Looked up again after the wait, and the binding with it.
    ad = shown<PlayADView>(ViewType::PlayAd);
    adUi = ad->getUI<Bnd::common::UIPlayADViewUI>();
    ctx.say("advert watched, button \"" + engine::ui::probe::drawnText(*adUi->btn_look) + "\"");
    ctx.tap(*adUi->btn_look);
    co_await readReward(ctx, "advert reward: ");
    if (ctx.failure) co_return;
    // NoFinish alone would also fit an advert not yet watched, so the label is checked too. It
    // must read exactly "2/3", two left of three: the step needs a full allowance, and a player
    // who had already used one would time out here.
    std::function<bool()> counted = [] {
        auto* w = shown<PlayADView>(ViewType::PlayAd);
        return w && w->contextData->rewardStatus == PlayADCxtData::NoFinish &&
               w->contextData->numLabel == "2/3";
    };
    co_await TourContext::waitFor(counted, kWaitSeconds, met);
    if (!met) {
        ctx.fail("the advert allowance did not count the watch");
        co_return;
    }
    ctx.say("adverts left: \"" +
            textOf(shown<PlayADView>(ViewType::PlayAd)->getUI<Bnd::common::UIPlayADViewUI>()->txt_des) +
            "\"");
    if (auto* w = shown<PlayADView>(ViewType::PlayAd)) co_await ctx.leave(*w);

    // The first recharge pack, whose reward waits.
    showFirstChargePackageView(*ui);
    // As with the adverts, the tap waits until the window is unlocked.
    std::function<bool()> pack = [] {
        auto* w = shown<FirstChargePackageView>(ViewType::FirstChargePackage);
        return w && !w->IsLock();
    };
    co_await TourContext::waitFor(pack, kWaitSeconds, met);
    if (!met) {
        ctx.fail("the first recharge pack did not open");
        co_return;
    }
    auto* packUi = shown<FirstChargePackageView>(ViewType::FirstChargePackage)
                       ->getUI<Bnd::activity::UIFirstChargePackageView>();
    ctx.say("first recharge pack \"" + textOf(packUi->txt_packageName) + "\", featuring \"" +
            textOf(packUi->txt_heroName) + "\", button \"" +
            engine::ui::probe::drawnText(*packUi->btn_charge) + "\"");
    ctx.tap(*packUi->btn_charge);
    co_await readReward(ctx, "first recharge pack claimed: ");
    if (ctx.failure) co_return;
    // No `leave` is called for this window: the claim itself has to close it, and the VIP model
    // has to record the first charge.
    std::function<bool()> done = [vip] {
        return !shown(ViewType::FirstChargePackage) && vip->isFirstCharged();
    };
    co_await TourContext::waitFor(done, kWaitSeconds, met);
    // Nothing follows, so the failure needs no return.
    if (!met) ctx.fail("the first recharge pack is not done after its claim");
}

}  // namespace

// The lambda only starts the coroutine; `ctx` is held by reference until the routine ends.
TourStep welfareTour() {
    return {"welfare", [](TourContext& ctx) { return run(ctx); }};
}

}  // namespace app
