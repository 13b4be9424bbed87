/*
 * Plays the "shop" step in one long routine: it reads the street's activity menus, looks at the
 * recharge window and its VIP page, buys the first good of the shop mall and exchanges star
 * diamonds for blue ones. Each part opens its window through a launcher, waits until the window
 * and its data are there, acts and leaves before the next begins. The purchase and the exchange
 * are confirmed by the player's balance, which is read before the tap and compared afterwards. The
 * first failed check ends the routine, so later parts do not run.
 */
#include "app/tour/ActivityTour.h"

#include <string>

#include "app/tour/TourWindows.h"
#include "engine/ui/Probe.h"
#include "game/commerce/CommerceLaunchers.h"
#include "game/commerce/ExchangeDiamonView.h"
#include "game/commerce/RechargeVIPView.h"
#include "game/commerce/ShopMallVeiw.h"
#include "game/street/GameUIView.h"
#include "model/Data.h"
#include "ui/bindings/Lookup.h"
#include "ui/bindings/activity/activityBindings.h"
#include "ui/bindings/game/gameBindings.h"
#include "ui/bindings/shop/shopBindings.h"
#include "ui/framework/SliderCom.h"
#include "ui/framework/UIMgr.h"

namespace app {

namespace rt = engine::runtime;
using vell::ui::UIMgr;
using vell::ui::ViewType;

namespace {

// The two keys by which getUserValue is asked for the balances, both for printing and for noticing
// a change.
constexpr int kStarDiamond = 18;
constexpr int kBlueDiamond = 1;

// The drawn entries of one of the street's activity menu lists.
std::string names(const engine::ui::List* list) {
    // Joins the quoted rows with commas, and says "none" for a list without rows so that the
    // printed line does not end in nothing.
    const auto rows = drawnRows(list);
    std::string out;
    for (const auto& row : rows) out += (out.empty() ? "" : ", ") + ("\"" + row + "\"");
    return out.empty() ? "none" : out;
}

// Reads the values at the moment of the call, so a line printed before an action and one printed
// after it can be compared.
std::string balances(Data& data) {
    return "the player data holds " + std::to_string(data.userData().getUserValue(kStarDiamond)) +
           " star diamonds, " + std::to_string(data.userData().getUserValue(kBlueDiamond)) + " blue diamonds";
}

rt::Routine run(TourContext& ctx) {
    auto* ui = UIMgr::getInstance();
    auto* data = Data::getInstance();
    if (!ui || !data) {
        ctx.fail("no window manager or game state");
        co_return;
    }
    bool met = false;
    // Tests each link from the street window to its menu list, because any of them may still be
    // missing on the early checks.
    std::function<bool()> menuBuilt = [ui] {
        auto* home = ui->GetGameWindow<GameUIView>(ViewType::Main);
        auto* menu = home && home->contextData ? home->contextData->activeMenuCxtData.get() : nullptr;
        return menu && menu->menuList && !menu->menuList->empty();
    };
    co_await TourContext::waitFor(menuBuilt, 3, met);
    if (!met) {
        ctx.fail("the street window shows no activity menu");
        co_return;
    }
    // A street window without its bound view passes null for both lists and does not end the step.
    auto* street = ui->GetGameWindow<GameUIView>(ViewType::Main)->getUI<Bnd::game::UIGame>();
    ctx.say("activity menu, side: " + names(street ? street->list_verticality : nullptr));
    ctx.say("activity menu, top: " + names(street ? street->list_horizontal : nullptr));

    // The recharge window, its VIP page and two of its levels.
    showRechargeVIPView(*ui, 0);
    // Asks for vipData besides isShown, as the VIP part below reads through it.
    std::function<bool()> rechargeShown = [ui] {
        auto* w = ui->GetGameWindow<RechargeVIPView>(ViewType::RechargeVIP);
        return w && w->isShown && w->vipData;
    };
    co_await TourContext::waitFor(rechargeShown, 3, met);
    if (!met) {
        ctx.fail("the recharge window did not open");
        co_return;
    }
    auto* recharge = ui->GetGameWindow<RechargeVIPView>(ViewType::RechargeVIP);
    auto* rechargeUi = recharge->getUI<Bnd::activity::UIRechargeVIPView>();
    ctx.say("recharge window: " + drawnRowsLine(rechargeUi->list_items) + "; " +
            textOf(rechargeUi->bottom ? rechargeUi->bottom->txt_tips : nullptr));
    // A null button skips the tap and is reported here; after a missed tap the reason recorded by
    // tap comes first and stands.
    if (!rechargeUi->btn_vip || !ctx.tap(*rechargeUi->btn_vip)) {
        ctx.fail("the VIP tab of the recharge window cannot be tapped");
        co_return;
    }
    // The page counts as open when the window's data says that page 1 is selected; the drawn rows
    // are read only after that.
    std::function<bool()> vipPage = [recharge] { return recharge->vipData->uiSelected == 1; };
    co_await TourContext::waitFor(vipPage, 3, met);
    if (!met) {
        ctx.fail("the VIP tab did not open the VIP page");
        co_return;
    }
    // A reference into the window's own data, so it is read before the window is left.
    const auto& levels = recharge->vipData->vipItemDataList;
    if (levels.size() < 2) {
        ctx.fail("the VIP page shows fewer than two levels");
        co_return;
    }
    // The size check above covers the data but not the drawn rows, which may be fewer, so each row
    // is tested before it is read.
    const auto levelRows = drawnRows(rechargeUi->list_pivilege);
    for (std::size_t i = 0; i < 2; ++i)
        ctx.say("VIP level \"" + (i < levelRows.size() ? levelRows[i] : std::string("<none>")) + "\"" +
                (levels[i].status ? " (reached in the VIP data)" : ""));
    co_await ctx.leave(*recharge);

    // One good of the shop mall.
    ctx.say("before the purchase: " + balances(*data));
    // Taken before the mall opens and copied into the condition below; read after the tap, it
    // might already hold the new balance and the wait would never see a change.
    const auto blueBefore = data->userData().getUserValue(kBlueDiamond);
    showShopMallView(*ui, ShopType::Single);
    // The first good's button is part of the condition, since the window can be shown before its
    // goods are built.
    std::function<bool()> mallShown = [ui] {
        auto* w = ui->GetGameWindow<ShopMallVeiw>(ViewType::ShopMall);
        return w && w->isShown && w->contextData && w->getButton("item0");
    };
    co_await TourContext::waitFor(mallShown, 3, met);
    if (!met) {
        ctx.fail("the shop mall did not open with its goods");
        co_return;
    }
    auto* mall = ui->GetGameWindow<ShopMallVeiw>(ViewType::ShopMall);
    auto* buy = mall->getButton("item0");
    ctx.say("the player buys the first good, \"" + textOf(buy ? buy->parent() : nullptr) + "\"");
    if (buy) ctx.tap(*buy);
    // Any difference counts, up or down: from 500 both 480 and 600 end the wait. It shows that the
    // balance moved, not that the price was right.
    std::function<bool()> bought = [data, blueBefore] {
        return data->userData().getUserValue(kBlueDiamond) != blueBefore;
    };
    co_await TourContext::waitFor(bought, 5, met);
    if (!met) {
        ctx.fail("the blue diamonds did not change after the purchase");
        co_return;
    }
    // Looked up again after the wait, because the purchase may have closed the window; in that
    // case there is nothing to leave.
    if (auto* open = ui->GetGameWindow<ShopMallVeiw>(ViewType::ShopMall)) {
        auto* first = open->getButton("item0");
        ctx.say("shop mall, first good: \"" + textOf(first ? first->parent() : nullptr) + "\"");
        co_await ctx.leave(*open);
    }

    ctx.say("before the exchange: " + balances(*data));
    // Star diamonds are what the exchange spends, so their balance is the one watched this time.
    const auto starsBefore = data->userData().getUserValue(kStarDiamond);
    showExchangeDiamonView(*ui);
    // This local hides the free function of the same name for the rest of the routine.
    std::function<bool()> shown = [ui] {
        auto* w = ui->GetGameWindow<ExchangeDiamonView>(ViewType::ExchangeDiamon);
        return w && w->isShown && w->contextData;
    };
    co_await TourContext::waitFor(shown, 3, met);
    if (!met) {
        ctx.fail("the diamond exchange did not open");
        co_return;
    }
    // The opening tween ends before the dialog takes a touch.
    std::function<bool()> never = [] { return false; };
    // With a condition that never holds, the wait serves as a pause of half a second. It leaves
    // met false by design, so the result is not tested.
    co_await TourContext::waitFor(never, 0.5, met);
    auto* dialog = ui->GetGameWindow<ExchangeDiamonView>(ViewType::ExchangeDiamon);
    auto* view = dialog ? dialog->getUI<Bnd::game::UIExchangeDiamonView>() : nullptr;
    if (!view || !view->btn_exchange) {
        ctx.fail("the diamond exchange has no exchange button");
        co_return;
    }
    // Three exchanges: the count starts at one, the plus button adds one a tap.
    auto* slider = Bnd::as<vell::ui::SliderCom>(view->slider);
    // The cast gives null when the component is not a slider of this kind, which is told apart
    // from a missing exchange button above.
    if (!slider || !slider->btn_add) {
        ctx.fail("the diamond exchange has no count slider");
        co_return;
    }
    for (int i = 0; i < 2; ++i) ctx.tap(*slider->btn_add);
    // Read after the two taps, so both amounts are those for a count of three and not for the one
    // the dialog opens with.
    ctx.say("the player exchanges " + textOf(view->txt_xhNum) + " star diamonds for " +
            textOf(view->txt_hcNum) + " blue diamonds");
    ctx.tap(*view->btn_exchange);
    // Compares with the balance from before the dialog opened, so it holds as soon as the player
    // data shows the stars as changed.
    std::function<bool()> exchanged = [data, starsBefore] {
        return data->userData().getUserValue(kStarDiamond) != starsBefore;
    };
    co_await TourContext::waitFor(exchanged, 5, met);
    if (!met) {
        ctx.fail("the star diamonds did not change after the exchange");
        co_return;
    }
    ctx.say("after the exchange: " + balances(*data));
    // The dialog may have closed by itself after the exchange, so it is left only if it is still
    // there.
    if (auto* open = ui->GetGameWindow<ExchangeDiamonView>(ViewType::ExchangeDiamon))
        co_await ctx.leave(*open);
}

}  // namespace

// The tour prints its result under "shop", the feature name given here, not under the function's
// name.
TourStep activityTour() {
    return {"shop", [](TourContext& ctx) { return run(ctx); }};
}

}  // namespace app
