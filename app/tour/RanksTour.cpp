/*
 * Drives the turntable, leaderboard and hall of fame windows as a player would and reports what
 * each one shows. The step is one coroutine: it opens a window, waits with a time limit until the
 * window's data is filled, says the drawn text and leaves the window before the next part. A draw
 * is confirmed from the window's data, whose prize list fills and later empties, and the prizes
 * are then read from the reward pop-up. The first failure ends the step, so later parts can rely
 * on the earlier ones having worked.
 */
#include "app/tour/RanksTour.h"

#include <string>

#include "app/tour/TourWindows.h"
#include "engine/ui/Probe.h"
#include "game/activities/ActivitiesLaunchers.h"
#include "game/activities/ranks/GameRankViews.h"
#include "game/activities/ranks/HallRankViews.h"
#include "game/activities/turntable/TurnTableView.h"
#include "ui/framework/UIMgr.h"

namespace app {

namespace rt = engine::runtime;
using vell::ui::UIMgr;
using vell::ui::ViewType;

namespace {

// Looks the window up afresh on each call, so code that runs after a wait does not hold a pointer
// from before it.
TurnTableView* wheel() {
    return shown<TurnTableView>(ViewType::TurnTable);
}

// Presses a draw button and reads the prizes the spin lands on.
rt::Routine spin(TourContext& ctx, std::int32_t num) {
    auto* w = wheel();
    auto* ui = w ? w->getUI<Bnd::turntable::UITurnTableView>() : nullptr;
    // Only 1 selects the single draw; any other number presses btn_ten, while the messages still
    // print num as given.
    auto* button = ui ? (num == 1 ? ui->btn_one : ui->btn_ten) : nullptr;
    if (!button || !ctx.tap(*button)) {
        ctx.fail("the draw button cannot be pressed");
        co_return;
    }
    bool met = false;
    // The tap only starts the draw. The prize list being filled is the sign that a result has
    // arrived, and rewardNo is read after that.
    std::function<bool()> drawn = [] { return wheel() && !wheel()->contextData->rewardList.empty(); };
    co_await TourContext::waitFor(drawn, 3, met);
    if (!met) {
        ctx.fail("the draw of " + std::to_string(num) + " got no prize");
        co_return;
    }
    const auto& model = *wheel()->contextData;
    // A target outside ListLuckyData is reported with an empty name instead of being used as an
    // index; a negative one turns huge in the cast and fails the same test.
    const auto target = model.targetOf(TurnTableType::Lucky);
    ctx.say("spin of " + std::to_string(num) + ": the draw's data sends the wheel to cell " +
            std::to_string(model.rewardNo) + " \"" +
            (static_cast<std::size_t>(target) < model.ListLuckyData.size()
                 ? model.ListLuckyData[static_cast<std::size_t>(target)].name
                 : std::string()) +
            "\"");
    // The same list now marks the end of the spin: it is emptied once the wheel stops. A window
    // that has gone also ends the wait, so the lambda never reads a missing one.
    std::function<bool()> stopped = [] { return !wheel() || wheel()->contextData->rewardList.empty(); };
    co_await TourContext::waitFor(stopped, 15, met);
    if (!met) {
        ctx.fail("the wheel did not stop");
        co_return;
    }
    co_await readReward(ctx, "prizes of the spin of " + std::to_string(num) + ": ");
}

rt::Routine run(TourContext& ctx) {
    auto* windows = UIMgr::getInstance();
    if (!windows) {
        ctx.fail("no window manager");
        co_return;
    }
    showTurnTableView(*windows);
    TurnTableView* table = nullptr;
    co_await openedWindow(ctx, ViewType::TurnTable, "turntable window", table);
    if (!table) co_return;
    ctx.say("turntable window: \"" + textOf(table->gui()) + "\"");
    co_await spin(ctx, 1);
    // A failed spin returns normally to this coroutine, so the failure has to be checked here or
    // the next draw would start on top of it.
    if (ctx.failure) co_return;
    co_await spin(ctx, 10);
    if (ctx.failure) co_return;
    // The pointer is fetched again because two spins and their pop-ups have passed since it was
    // set.
    if ((table = wheel())) co_await ctx.leave(*table);

    showGameRankMain(*windows);
    bool met = false;
    std::function<bool()> menu = [] {
        auto* w = shown<GameRankMainView>(ViewType::GameRankMain);
        return w && !w->contextData->listData.empty();
    };
    co_await TourContext::waitFor(menu, 3, met);
    if (!met) {
        ctx.fail("the leaderboard menu shows no card");
        co_return;
    }
    ctx.say("leaderboard menu: \"" + textOf(shown<GameRankMainView>(ViewType::GameRankMain)->gui()) + "\"");
    showGameRankUI(*windows, GameRankType::Local, SubRankType::Fashion);
    std::function<bool()> board = [] {
        auto* w = shown<GameRankView>(ViewType::GameRankUI);
        return w && !w->contextData->listData.empty();
    };
    co_await TourContext::waitFor(board, 3, met);
    if (!met) {
        ctx.fail("the fashion board shows no row");
        co_return;
    }
    auto* rankBoard = shown<GameRankView>(ViewType::GameRankUI);
    ctx.say("fashion board: \"" + textOf(rankBoard->gui()) + "\" (" +
            (rankBoard->contextData->canMoBai ? "worship open" : "worshipped") + " in its data)");
    // The board was opened over the menu, so it is left first and the menu after it.
    if (auto* w = shown<GameRankView>(ViewType::GameRankUI)) co_await ctx.leave(*w);
    if (auto* w = shown<GameRankMainView>(ViewType::GameRankMain)) co_await ctx.leave(*w);

    showHallRankView(*windows);
    std::function<bool()> hall = [] {
        auto* w = shown<HallRankUIView>(ViewType::HallRank);
        if (!w) return false;
        // Robot plaques do not count. A hall listing only robots keeps the wait going until its
        // limit and then fails the step.
        for (const auto& plaque : w->contextData->rankList1)
            if (!plaque.isRobot) return true;
        return false;
    };
    co_await TourContext::waitFor(hall, 3, met);
    if (!met) {
        ctx.fail("the hall of fame names no holder");
        co_return;
    }
    ctx.say("hall of fame: \"" + textOf(shown<HallRankUIView>(ViewType::HallRank)->gui()) + "\"");
    if (auto* w = shown<HallRankUIView>(ViewType::HallRank)) co_await ctx.leave(*w);
}

}  // namespace

TourStep ranksTour() {
    return {"ranks", run};
}

}  // namespace app
