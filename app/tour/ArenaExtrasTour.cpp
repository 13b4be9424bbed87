/*
 * Walks through the arena's side screens in one chain of coroutines: a challenge, a buff purchase,
 * the visitor records, the ranking and the hero gains. Each part opens its window through a
 * launcher, waits until the data behind it has arrived, reports the drawn rows and records a
 * failure if something is missing. The parts share the TourContext, whose failure field decides
 * whether the next one starts. The purchase also depends on the challenge, which tells through a
 * flag whether a round with offers was reached. Whatever the outcome, the closing part of the run
 * returns to the main screen.
 */
#include "app/tour/ArenaExtrasTour.h"

#include <memory>
#include <string>

#include "app/tour/TourWindows.h"
#include "engine/ui/List.h"
#include "engine/ui/Probe.h"
#include "game/arena/ArenaLaunchers.h"
#include "game/arena/pvp/ArenaBuyTempBuffView.h"
#include "game/arena/pvp/ArenaCompetitiveGainView.h"
#include "game/arena/pvp/ArenaDataMgr.h"
#include "game/arena/pvp/ArenaEnterRoundView.h"
#include "game/arena/pvp/ArenaHomeView.h"
#include "game/arena/pvp/ArenaPursuitView.h"
#include "game/arena/pvp/ArenaRankUIView.h"
#include "game/arena/pvp/ArenaVisitorInfoView.h"
#include "game/items/ItemDialogViews.h"
#include "model/RankDataMgr.h"
#include "ui/bindings/common/commonBindings.h"
#include "ui/framework/UIMgr.h"

namespace app {

namespace rt = engine::runtime;
namespace probe = engine::ui::probe;
using vell::ui::UIMgr;
using vell::ui::ViewType;

namespace {

// The limit for a single wait, not for the whole step.
constexpr double kWaitSeconds = 5;
// The player the local server finds by id.
constexpr const char* kSearchedId = "200002";

// The home's first notice of another player's attack, challenged with the first offered hero and a
// confirmed ticket; true once the round holds its buff offers.
rt::Routine challengeIntoRound(TourContext& ctx, bool& entered) {
    // Cleared first, so each early exit below leaves it false and the caller skips the purchase.
    entered = false;
    auto* ui = UIMgr::getInstance();
    showArenaHome(*ui, false);
    bool met = false;
    // The window can be shown before its notices are there, so an empty list counts as not ready.
    auto homeReady = [] {
        auto* home = shown<ArenaHomeView>(ViewType::ArenaHome);
        return home && !home->contextData->recordList.empty();
    };
    co_await TourContext::waitFor(homeReady, kWaitSeconds, met);
    auto* home = shown<ArenaHomeView>(ViewType::ArenaHome);
    auto* panel = home ? home->getUI<Bnd::dungeon::UIArenaHome>()->mc_infoPanel : nullptr;
    if (!met || !panel || !panel->list_msg) {
        ctx.fail("the arena home did not show its notices");
        co_return;
    }
    // The notices' list shows once the panel is opened, as a player opens it.
    if (!panel->btn_more || !ctx.tap(*panel->btn_more)) {
        ctx.fail("the notices could not be opened");
        co_return;
    }
    const auto& records = home->contextData->recordList;
    engine::ui::Button* fight = nullptr;
    // Record i belongs to list child i. The loop stops at the first row that both allows a fight
    // in its record and has the button drawn: if records 1 and 2 allow one and record 0 does not,
    // record 1 is taken.
    for (std::size_t i = 0; i < records.size() && !fight; ++i) {
        auto* row =
            dynamic_cast<Bnd::dungeon::UIArenaMsgItem*>(panel->list_msg->getChildAt(static_cast<int>(i)));
        // The cast gives null for a missing child or one of another type, and such a row is passed
        // over.
        if (records[i].canFight && row && row->btn_fight) {
            ctx.say("arena-extras: challenge \"" + textOf(row) + "\"");
            fight = row->btn_fight;
        }
    }
    if (!fight || !ctx.tap(*fight)) {
        ctx.fail("no notice could be challenged");
        co_return;
    }
    // Stays null if the window does not come, which ends the routine before its contents are
    // touched.
    ArenaPursuitView* dialog = nullptr;
    co_await openedWindow(ctx, ViewType::ArenaPursuit, "challenge dialog", dialog);
    if (!dialog) co_return;
    const auto& d = *dialog->contextData;
    auto* list = dialog->getUI<Bnd::dungeon::UIArenaPursuitView>()->list_hero;
    auto* first = list && list->numChildren() > 0
                      ? dynamic_cast<Bnd::dungeon::UIPurSuitHeroItem*>(list->getChildAt(0))
                      : nullptr;
    // The data and the drawn list are both tested, since the tap needs a real row with its button.
    if (d.pursuitHeroDatas.empty() || !first || !first->btn_Pursuit) {
        ctx.fail("the challenge dialog offered no hero");
        co_return;
    }
    auto* pursuit = dialog->getUI<Bnd::dungeon::UIArenaPursuitView>();
    ctx.say("arena-extras: " + textOf(pursuit->txt_title) + " with \"" + textOf(first) + "\", tickets " +
            textOf(pursuit->txt_pursuitCard) + " " + textOf(pursuit->value_cardNum));
    ctx.tap(*first->btn_Pursuit);
    SureUseItemView* confirm = nullptr;
    co_await openedWindow(ctx, ViewType::SureUseItem, "ticket confirmation", confirm);
    // A missing confirmation becomes a null button, so one test covers the absent window, the
    // absent button and the refused tap.
    auto* use = confirm ? confirm->getUI<Bnd::common::UISureUseItemWindow>()->btn_use : nullptr;
    if (!use || !ctx.tap(*use)) {
        ctx.fail("the ticket could not be confirmed");
        co_return;
    }
    // The window alone is not enough: the round data must exist and hold at least one buff, or the
    // purchase that follows would have nothing to pick.
    auto inRound = [] {
        auto* round = shown<ArenaEnterRoundView>(ViewType::ArenaEnterRound);
        auto* arena = ArenaDataMgr::getInstance();
        const auto data = arena ? arena->enterRoundData->Value() : nullptr;
        return round && data && data->buffstore().data_size() > 0;
    };
    co_await TourContext::waitFor(inRound, kWaitSeconds, met);
    if (!met) {
        ctx.fail("the challenge did not enter a round with buff offers");
        co_return;
    }
    entered = true;
}

rt::Routine buyBuff(TourContext& ctx) {
    auto* ui = UIMgr::getInstance();
    // The flag is shared with the callback given to the shop, so it stays valid even if the
    // callback runs after this coroutine has ended.
    auto closed = std::make_shared<bool>(false);
    showArenBuyView(*ui, [closed] { *closed = true; });
    ArenaBuyTempBuffView* shop = nullptr;
    co_await openedWindow(ctx, ViewType::ArenaBuyBuff, "buff shop", shop);
    if (!shop) co_return;
    auto* list = shop->getUI<Bnd::dungeon::UIArenaBuyBuffView>()->list_items;
    auto* offer = list && list->numChildren() > 0
                      ? dynamic_cast<Bnd::dungeon::UIBuyBuffItem*>(list->getChildAt(0))
                      : nullptr;
    if (!offer || !offer->btn_buy || shop->contextData->dataList.empty()) {
        ctx.fail("the buff shop had no offer");
        co_return;
    }
    auto* shopUi = shop->getUI<Bnd::dungeon::UIArenaBuyBuffView>();
    ctx.say("arena-extras: buff \"" + textOf(offer) + "\", health " + textOf(shopUi->txt_value) +
            ", attack " + textOf(shopUi->txt_att));
    ctx.tap(*offer->btn_buy);
    bool met = false;
    // Waits for both signs of a finished purchase: the callback has run and the window is gone.
    auto done = [closed] { return *closed && !shown(ViewType::ArenaBuyBuff); };
    co_await TourContext::waitFor(done, kWaitSeconds, met);
    if (!met) ctx.fail("the bought buff did not close the shop");
}

// Goes through the window's three pages in turn: defense records, enemies, then the search by id.
// Each page has its own data field, and a wait on that field tells when the page can be read.
rt::Routine visitors(TourContext& ctx) {
    auto* ui = UIMgr::getInstance();
    showArenaVisitorInfoView(*ui);
    bool met = false;
    // The records count only once the window has finished its first setup and the data pointer is
    // set.
    auto records = [] {
        auto* w = shown<ArenaVisitorInfoView>(ViewType::ArenaVisitorInfo);
        return w && !w->isfirstInit && w->contextData->defenseInfoDatas;
    };
    co_await TourContext::waitFor(records, kWaitSeconds, met);
    auto* w = shown<ArenaVisitorInfoView>(ViewType::ArenaVisitorInfo);
    if (!met || !w) {
        ctx.fail("the visitor records did not open");
        co_return;
    }
    auto* b = w->getUI<Bnd::dungeon::UIArenaVisitorInfoView>();
    for (const auto& row : drawnRows(b->list_defenseInfo)) ctx.say("arena-extras: visitor \"" + row + "\"");
    if (!b->btn_opponent || !ctx.tap(*b->btn_opponent)) {
        ctx.fail("the enemy page took no press");
        co_return;
    }
    auto enemies = [] {
        auto* v = shown<ArenaVisitorInfoView>(ViewType::ArenaVisitorInfo);
        return v && v->contextData->opponentInfoDatas != nullptr;
    };
    co_await TourContext::waitFor(enemies, kWaitSeconds, met);
    // The window may have changed during the wait, so it is fetched again and its panel is read
    // from the new pointer.
    if (!met || !(w = shown<ArenaVisitorInfoView>(ViewType::ArenaVisitorInfo))) {
        ctx.fail("the enemy list did not come");
        co_return;
    }
    b = w->getUI<Bnd::dungeon::UIArenaVisitorInfoView>();
    for (const auto& row : drawnRows(b->list_oppInfo)) ctx.say("arena-extras: enemy \"" + row + "\"");
    if (!b->btn_repel || !ctx.tap(*b->btn_repel)) {
        ctx.fail("the search page took no press");
        co_return;
    }
    if (!b->input_Id || !b->btn_search) {
        ctx.fail("the search has no id box");
        co_return;
    }
    // The id has to be in the box before the search button is tapped.
    b->input_Id->typeText(kSearchedId);
    ctx.tap(*b->btn_search);
    // Only a non-null result ends the wait, so a search without an answer runs into the time limit
    // and is reported as finding nobody.
    auto found = [] {
        auto* v = shown<ArenaVisitorInfoView>(ViewType::ArenaVisitorInfo);
        return v && v->contextData->repelHeroInfoDatas != nullptr;
    };
    co_await TourContext::waitFor(found, kWaitSeconds, met);
    if (!met || !(w = shown<ArenaVisitorInfoView>(ViewType::ArenaVisitorInfo))) {
        ctx.fail(std::string("the search for ") + kSearchedId + " found nobody");
        co_return;
    }
    b = w->getUI<Bnd::dungeon::UIArenaVisitorInfoView>();
    ctx.say("arena-extras: found \"" + drawnRowsLine(b->list_searchResult) + "\"");
}

rt::Routine ranking(TourContext& ctx) {
    showArenaRankUIView(*UIMgr::getInstance(), GameRankType::Local, SubRankType::Arena);
    bool met = false;
    // An empty ranking counts as not loaded yet, and as a failure when the time is up.
    auto listed = [] {
        auto* w = shown<ArenaRankUIView>(ViewType::ArenaRankUI);
        return w && !w->contextData->listData.empty();
    };
    co_await TourContext::waitFor(listed, kWaitSeconds, met);
    auto* w = shown<ArenaRankUIView>(ViewType::ArenaRankUI);
    if (!met || !w) {
        ctx.fail("the arena ranking did not list anyone");
        co_return;
    }
    auto* v = w->getUI<Bnd::rank::UIArenaRankUI>();
    for (const auto& row : drawnRows(v->list_rank)) ctx.say("arena-extras: rank \"" + row + "\"");
    ctx.say("arena-extras: own place \"" + textOf(v->com_myInfo) + "\"");
}

rt::Routine gains(TourContext& ctx) {
    showArenaCompetitiveGainView(*UIMgr::getInstance());
    ArenaCompetitiveGainView* w = nullptr;
    co_await openedWindow(ctx, ViewType::ArenaCompetitiveGain, "hero gains screen", w);
    if (!w) co_return;
    // Unlike the other lists, this one is not waited for: it must be filled by the time the window
    // counts as opened.
    if (w->contextData->heroGainInfoDatas.empty()) {
        ctx.fail("the hero gains screen listed no hero");
        co_return;
    }
    for (const auto& row : drawnRows(w->getUI<Bnd::dungeon::UIArenaCompetitiveGainView>()->list_heroGainInfo))
        ctx.say("arena-extras: gains \"" + row + "\"");
}

// Runs the parts in order and cleans up at the end.
rt::Routine run(TourContext& ctx) {
    auto* ui = UIMgr::getInstance();
    if (!ui || !ArenaDataMgr::getInstance()) {
        ctx.fail("no window manager or arena model");
        co_return;
    }
    bool entered = false;
    co_await challengeIntoRound(ctx, entered);
    // The purchase needs the round, while the parts after it need only that no failure has been
    // recorded so far.
    if (entered) co_await buyBuff(ctx);
    if (!ctx.failure) co_await visitors(ctx);
    if (!ctx.failure) co_await ranking(ctx);
    if (!ctx.failure) co_await gains(ctx);
    // Reached after a failure as well, so the arena windows do not stay open for later steps. The
    // manager is fetched again because many frames may have passed.
    if ((ui = UIMgr::getInstance())) {
        ui->showMain();
        ui->DestroyWindow({ViewType::ArenaPursuit, ViewType::ArenaRankUI, ViewType::ArenaBuyBuff});
        DestroyArena(*ui);
    }
}

}  // namespace

TourStep arenaExtrasTour() {
    return {"arena-extras", [](TourContext& ctx) { return run(ctx); }};
}

}  // namespace app
