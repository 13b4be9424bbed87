/*
 * Walks an officer through three buildings of the union home in turn: a donation in construction,
 * a purchase in the shop and a look at the ranking. Each visit has the same shape: press the
 * building on the home, wait for its window and then for its data, act or read, and go back to the
 * home, which the next visit needs on screen. Success of an action is judged by view-model values
 * that differ from copies kept earlier. A failure is recorded in ctx and ends the routine, so a
 * caller has to check ctx.failure after awaiting it.
 */
#include "app/tour/UnionBuildingsTour.h"

#include <string>

#include "app/tour/TourWindows.h"
#include "app/tour/UnionHomeSteps.h"
#include "engine/ui/Probe.h"
#include "game/union/UnionDataMgr.h"
#include "game/union/UnionHomeView.h"
#include "game/union/construct/UnionConstructView.h"
#include "game/union/rank/UnionRankView.h"
#include "game/union/shop/UnionShopView.h"
#include "ui/bindings/union/unionBindings.h"
#include "ui/framework/UIMgr.h"

namespace app {

namespace rt = engine::runtime;
using vell::ui::UIMgr;
using vell::ui::ViewType;
using ShopStatus = UnionShopCxtData::UnionShopItemStatus;

namespace {

// This lookup and the two below are repeated after waits rather than stored, since each returns
// null once its window is no longer shown with a view-model.
UnionConstructView* construction() {
    return shown<UnionConstructView>(ViewType::UnionConstruct);
}
UnionShopView* shop() {
    return shown<UnionShopView>(ViewType::UnionShop);
}
UnionRankView* ranking() {
    return shown<UnionRankView>(ViewType::UnionRank);
}

// Statuses other than CanBuild and Builded read "closed".
const char* wayName(ConstructStatus status) {
    switch (status) {
        case ConstructStatus::CanBuild:
            return "open";
        case ConstructStatus::Builded:
            return "used";
        default:
            return "closed";
    }
}

// Statuses other than CanBuy and LimitBuy read "locked".
const char* statusName(ShopStatus status) {
    switch (status) {
        case ShopStatus::CanBuy:
            return "for sale";
        case ShopStatus::LimitBuy:
            return "sold out";
        default:
            return "locked";
    }
}

// Steps back from a window through its back button and waits until the union home shows again.
rt::Routine backHome(TourContext& ctx, engine::ui::Button* back, const char* what) {
    // A null button and a missed tap fail alike. Nothing is returned, so the calls in
    // unionBuildings that have more to do test ctx.failure next.
    if (!back || !ctx.tap(*back)) {
        ctx.fail(std::string("the back button of the ") + what + " cannot be pressed");
        co_return;
    }
    bool met = false;
    std::function<bool()> home = [] { return shown<UnionHomeView>(ViewType::UnionHome) != nullptr; };
    co_await TourContext::waitFor(home, 3, met);
    if (!met) ctx.fail(std::string("the union home did not come back after the ") + what);
}

}  // namespace

rt::Routine unionBuildings(TourContext& ctx) {
    auto* mgr = unionModel(ctx);
    if (!mgr) co_return;
    // The right to open bosses serves as the officer test, and it is checked before any window is
    // opened.
    if (!mgr->canOpenDungeon()) {
        ctx.fail("the player is neither leader nor deputy of a union");
        co_return;
    }
    bool met = false;
    UnionHomeView* home = nullptr;
    co_await openUnionHome(ctx, home);
    if (!home) co_return;

    // Construction.
    if (!pressHome(
            ctx,
            [](Bnd::union_::UIUnionMainUI& b) {
                // The cast gives both branches of the conditional one pointer type. The lambda
                // must stay without captures, because pressHome takes a plain function pointer; a
                // null result makes pressHome fail the step.
                return b.mc_budiler ? static_cast<engine::ui::Button*>(b.mc_budiler->btn_construct) : nullptr;
            },
            "construction building"))
        co_return;
    UnionConstructView* built = nullptr;
    co_await openedWindow(ctx, ViewType::UnionConstruct, "construction window", built);
    if (!built) co_return;
    // The window can be shown before its rows have arrived. The index of the last row, size() - 1,
    // relies on this wait, as it would wrap around on an empty list.
    std::function<bool()> rows = [] {
        return construction() && !construction()->contextData->constructItemList->empty();
    };
    co_await TourContext::waitFor(rows, 3, met);
    if (!met) {
        ctx.fail("the construction window shows no way of donating");
        co_return;
    }
    // A copy, not a reference: the label is compared later with the one the view-model then holds.
    const std::string before = construction()->contextData->constructLabel;
    {
        const auto& d = *construction()->contextData;
        ctx.say("construction before: \"" + textOf(construction()->gui()) + "\"");
        // The richest way of donating, the last row.
        const auto index = d.constructItemList->size() - 1;
        // Buttons are found by name with a zero-based number: with three rows the index is 2 and
        // the name "item2".
        auto* button = construction()->getButton("item" + std::to_string(index));
        if (!button || !ctx.tap(*button)) {
            ctx.fail("the donation button cannot be pressed");
            co_return;
        }
        ctx.say("the officer donates by \"" + textOf(button->parent()) + "\"");
    }
    // Both the union's label and the player's contribution must have changed. The predicate owns
    // its copies of the old values, so they stay fixed while the view-model is updated.
    std::function<bool()> donated = [before, given = construction()->contextData->personalContribution] {
        auto* w = construction();
        return w && w->contextData->constructLabel != before && w->contextData->personalContribution != given;
    };
    co_await TourContext::waitFor(donated, 5, met);
    if (!met) {
        ctx.fail("the union's experience or the contribution did not grow");
        co_return;
    }
    {
        const auto& d = *construction()->contextData;
        // Collects id and state for each row: ids 1 and 2, the first used and the second open,
        // give " 1 used 2 open".
        std::string states;
        for (const auto& row : *d.constructItemList)
            states += " " + std::to_string(row.id) + " " + wayName(row.status);
        ctx.say("construction after: \"" + textOf(construction()->gui()) + "\"; the union data's ways" +
                states);
    }
    co_await backHome(ctx, construction()->view()->btn_back, "construction window");
    if (ctx.failure) co_return;

    // Shop.
    if (!pressHome(
            ctx,
            [](Bnd::union_::UIUnionMainUI& b) {
                return b.mc_budiler ? static_cast<engine::ui::Button*>(b.mc_budiler->btn_shop) : nullptr;
            },
            "shop building"))
        co_return;
    UnionShopView* opened = nullptr;
    co_await openedWindow(ctx, ViewType::UnionShop, "union shop", opened);
    if (!opened) co_return;
    std::function<bool()> goods = [] { return shop() && !shop()->contextData->shopItemList->empty(); };
    co_await TourContext::waitFor(goods, 3, met);
    if (!met) {
        ctx.fail("the union shop shows no goods");
        co_return;
    }
    // Kept as text, as the view-model holds it; the later check only asks whether it differs, not
    // by how much.
    const std::string contribution = shop()->contextData->construt;
    std::int32_t boughtId = 0;
    {
        const auto& d = *shop()->contextData;
        // index ends at the first row for sale, or at -1 when there is none: for sold out, for
        // sale, for sale it is 1.
        int index = -1, i = 0;
        for (const auto& row : *d.shopItemList) {
            if (index < 0 && row.status == ShopStatus::CanBuy) index = i;
            ++i;
        }
        ctx.say("union shop: \"" + textOf(shop()->gui()) + "\"");
        auto* list = shop()->view()->list_item;
        // The data index is also used as the child index in the drawn list, so it is checked
        // against numChildren. A child of another type becomes null through dynamic_cast and fails
        // the step below.
        auto* item = list && index >= 0 && index < list->numChildren()
                         ? dynamic_cast<Bnd::union_::UIUnionShopItem*>(list->getChildAt(index))
                         : nullptr;
        if (!item || !item->btn_buy || !ctx.tap(*item->btn_buy)) {
            ctx.fail("no good can be bought");
            co_return;
        }
        // The id is remembered because the row is looked up again after the purchase, when its
        // position need not be the same.
        boughtId = (*d.shopItemList)[static_cast<std::size_t>(index)].id;
        ctx.say("the officer buys \"" + textOf(item) + "\"");
    }
    // The reward pop-up is read and closed first; only then is the shop examined for the payment.
    co_await readReward(ctx, "union shop reward: ");
    if (ctx.failure) co_return;
    std::function<bool()> paid = [contribution] {
        return shop() && shop()->contextData->construt != contribution;
    };
    co_await TourContext::waitFor(paid, 5, met);
    if (!met) {
        ctx.fail("the contribution did not change");
        co_return;
    }
    {
        const auto& d = *shop()->contextData;
        // Stays empty when no row carries the bought id any more.
        std::string limit;
        for (const auto& row : *d.shopItemList)
            if (row.id == boughtId) limit = statusName(row.status);
        ctx.say("the shop reads \"" + textOf(shop()->gui()) + "\"; the good is " + limit +
                " in the union data");
    }
    co_await backHome(ctx, shop()->view()->btn_back, "union shop");
    if (ctx.failure) co_return;

    // Ranking.
    if (!pressHome(
            ctx, [](Bnd::union_::UIUnionMainUI& b) { return static_cast<engine::ui::Button*>(b.btn_rank); },
            "ranking button"))
        co_return;
    UnionRankView* rank = nullptr;
    co_await openedWindow(ctx, ViewType::UnionRank, "union ranking", rank);
    if (!rank) co_return;
    // A unionId of 0 counts as "own rank not there yet", so the text is read only after a non-zero
    // id has arrived.
    std::function<bool()> ranked = [] {
        return ranking() && ranking()->contextData->myRankData.unionId != 0;
    };
    co_await TourContext::waitFor(ranked, 5, met);
    if (!met) {
        ctx.fail("the ranking shows no own union");
        co_return;
    }
    { ctx.say("union ranking: \"" + textOf(ranking()->gui()) + "\""); }
    co_await backHome(ctx, ranking()->view()->btn_back, "union ranking");
    if (ctx.failure) co_return;
    // Leaving the home closes every union window.
    co_await leaveUnionHome(ctx);
}

}  // namespace app
