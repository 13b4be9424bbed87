/*
 * Plays the start of a session on the street: it opens the home window, collects offline earnings
 * if they are offered, levels up one shop, invests once and hands over to the main role's part.
 * Each action follows the same order: note the old value, tap, wait for the window's data to
 * change, then say the new state. The lines said combine drawn text with the model's values, so
 * the two can be compared. Windows are looked up again through small helpers after waits, and the
 * first required wait that fails ends the step.
 */
#include "app/tour/StreetTour.h"

#include <string>

#include "app/tour/TourWindows.h"
#include "engine/ui/Probe.h"
#include "game/commerce/VipDataMgr.h"
#include "game/street/BuildeCreateUIView.h"
#include "game/street/GameUIView.h"
#include "game/street/LoginAddGoldUIView.h"
#include "game/street/StreetLaunchers.h"
#include "model/BuildeDataMgr.h"
#include "model/Data.h"
#include "ui/bindings/common/commonBindings.h"
#include "ui/framework/UIMgr.h"

namespace app {

namespace rt = engine::runtime;
using vell::ui::UIMgr;
using vell::ui::ViewType;

namespace {

// The one shop that the scroll, the tap and the messages all refer to; it has to exist on the
// street and be affordable to level up.
constexpr int kShop = 1001;

// What the player reads of the account: gold, gold speed and diamonds on the top bar.
std::string topBarLine() {
    auto* ui = UIMgr::getInstance();
    auto* bar = ui ? ui->GetGameWindowUI<Bnd::common::UITopBarMc>(ViewType::GameTopBar) : nullptr;
    if (!bar) return "no top bar";
    return "top bar: gold " + textOf(bar->txt_money) + ", gold speed " + textOf(bar->txt_speed) +
           ", diamonds " + textOf(bar->txt_diamond) + ", paid diamonds " + textOf(bar->txt_rmb_diamond);
}

// The shop's detail window as drawn, with its level in the shop data.
std::string shopLine(const BuildeCreateUIView& window) {
    // Needs a window with contextData set, which is what detail() guarantees for a non-null
    // result.
    return "shop " + std::to_string(window.contextData->buildId()) + " (level " +
           std::to_string(window.contextData->level) + " in its data) reads \"" + textOf(window.gui()) + "\"";
}

std::string playerLine() {
    const Data* data = Data::getInstance();
    if (!data) return "no player";
    const UserData& user = data->userData();
    return "the player data: gold " + user.gold->Value() + ", gold speed " + user.goldSpeed->Value();
}

GameUIView* home() {
    auto* ui = UIMgr::getInstance();
    return ui ? ui->GetGameWindow<GameUIView>(ViewType::Main) : nullptr;
}

BuildeCreateUIView* detail() {
    auto* ui = UIMgr::getInstance();
    auto* window = ui ? ui->GetGameWindow<BuildeCreateUIView>(ViewType::BuildeCreate) : nullptr;
    // A window that exists but is hidden or has no data yet counts as absent, so callers may read
    // contextData after a single null check.
    return window && window->isShown && window->contextData ? window : nullptr;
}

rt::Routine run(TourContext& ctx) {
    auto* ui = UIMgr::getInstance();
    if (!ui) {
        ctx.fail("no window manager");
        co_return;
    }
    ui->showMain();
    showMainTopBar(*ui);
    bool met = false;
    std::function<bool()> ready = [] {
        auto* h = home();
        // The window being shown is not sufficient: its street view and investment menu must exist
        // too, because the scrolling below uses mainBudilerView without another check.
        return h && h->isShown && h->mainBudilerView && h->invesMentBuildeMenu;
    };
    co_await TourContext::waitFor(ready, 5, met);
    if (!met) {
        ctx.fail("the street home window did not open");
        co_return;
    }
    const Data* data = Data::getInstance();
    // Falls back to 0 when the manager or its level value does not exist, so the line can still be
    // said.
    const int vip = VipDataMgr::getInstance() && VipDataMgr::getInstance()->vipLevel
                        ? VipDataMgr::getInstance()->vipLevel->Value()
                        : 0;
    if (data)
        ctx.say("the player data: " + data->userData().nickName->Value() + ", fashion " +
                std::to_string(data->userData().fashion->Value()) + ", VIP " + std::to_string(vip));
    ctx.say(topBarLine());

    // The offline earnings pop up on entry; the player collects them.
    std::function<bool()> offline = [ui] {
        auto* w = ui->GetGameWindow<LoginAddGoldUIView>(ViewType::LoginAddGold);
        return w && w->isShown;
    };
    // This wait is optional. The pop-up appears only when there is something to collect, so
    // running out of time leaves met false and the step simply goes on.
    co_await TourContext::waitFor(offline, 2, met);
    if (met) {
        auto* dialog = ui->GetGameWindow<LoginAddGoldUIView>(ViewType::LoginAddGold);
        if (auto* view = dialog->getUI<Bnd::game::UILoginAddGoldUI>()) {
            ctx.say("offline earnings: " + textOf(view->txt_money) + " while away");
            // The pop-up is dealt with before the street is touched, since it would lie over the
            // shop.
            if (view->btn_ok) ctx.tap(*view->btn_ok);
            ctx.say("the player collects the offline earnings");
        }
    }

    auto* street = home()->mainBudilerView.get();
    bool scrolled = false;
    // Scrolling takes time and reports its end through the callback. The flag links that callback
    // to the wait, and the shop is tapped only once it has been set.
    street->movetoBuilde(kShop, [&scrolled] { scrolled = true; });
    std::function<bool()> there = [&scrolled] { return scrolled; };
    co_await TourContext::waitFor(there, 3, met);
    if (!met) {
        ctx.fail("the street did not scroll to shop " + std::to_string(kShop));
        co_return;
    }
    ctx.say("the street scrolls to shop " + std::to_string(kShop));
    auto* item = home()->mainBudilerView->getBuildItem(kShop);
    // The shop's lock plate and name plate lie over its middle: the player taps the shop beside them.
    if (!item || !ctx.tap(*item, engine::ui::probe::TapAt::FreeSpot)) {
        ctx.fail("shop " + std::to_string(kShop) + " cannot be touched");
        co_return;
    }
    // detail() becomes non-null only when the window is shown with its data, so the lines after
    // this wait can dereference it.
    std::function<bool()> opened = [] { return detail() != nullptr; };
    co_await TourContext::waitFor(opened, 3, met);
    if (!met) {
        ctx.fail("the shop detail did not open");
        co_return;
    }
    // Has to be read before the tap, or a quick answer could make the old and new levels equal and
    // the wait below would never end well.
    const int levelBefore = detail()->contextData->level;
    ctx.say("before: " + shopLine(*detail()));
    ctx.say("before: " + playerLine());
    auto* view = detail()->getUI<Bnd::game::UICreateBuildeUI>();
    if (!view || !view->btn_upLevel || !ctx.tap(*view->btn_upLevel)) {
        ctx.fail("the level-up button cannot be pressed");
        co_return;
    }
    ctx.say("the player taps level up");
    // Only a higher level counts: from level 3, a repeated 3 keeps waiting and 4 ends it. The
    // window is looked up on each check because it might be closed or rebuilt meanwhile.
    std::function<bool()> levelled = [levelBefore] {
        return detail() && detail()->contextData->level > levelBefore;
    };
    co_await TourContext::waitFor(levelled, 5, met);
    if (!met) {
        ctx.fail("the shop's level did not rise");
        co_return;
    }
    ctx.say("after: " + shopLine(*detail()));
    ctx.say("after: " + playerLine());
    // The shop's window is left first because the investment button tapped next belongs to the
    // home window.
    co_await ctx.leave(*detail());

    // Kept in a local so that the check before the tap and the wait after it watch the same data
    // object.
    auto invest = home()->contextData ? home()->contextData->investmentBuildeCxtData : nullptr;
    auto* button = home()->getUI<Bnd::game::UIGame>()->btn_invesetMent;
    if (!invest || !button || !button->btn) {
        ctx.fail("no investment button");
        co_return;
    }
    // The charges are held as text, so they are compared for any difference and not for a lower
    // number.
    const std::string chargesBefore = invest->investmentTimeNums;
    ctx.say("before investing: the button reads \"" + textOf(button) + "\", " + playerLine());
    ctx.tap(*button->btn);
    ctx.say("the player taps invest");
    std::function<bool()> invested = [invest, chargesBefore] {
        return invest->investmentTimeNums != chargesBefore;
    };
    co_await TourContext::waitFor(invested, 5, met);
    if (!met) {
        ctx.fail("the investment charges did not change");
        co_return;
    }
    ctx.say("after investing: the button reads \"" + textOf(button) + "\", " + playerLine());
    ctx.say(topBarLine());

    // Comes last because it opens further windows over the street and ends on the city scene.
    co_await streetRoleTour(ctx);
}

}  // namespace

TourStep streetTour() {
    return {"street", [](TourContext& ctx) { return run(ctx); }};
}

}  // namespace app
