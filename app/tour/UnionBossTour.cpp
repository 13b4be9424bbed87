/*
 * Plays the tour step "union-boss" as one coroutine that taps buttons, waits for conditions on the
 * shown windows and their view-models, and says what is drawn. The visits to the union buildings
 * come first; then the first boss of the list is opened, entered and fought once. The wait
 * conditions look their window up again on each check instead of keeping a pointer, because a
 * window can close while the coroutine is suspended. Up to the return from the result dialog, an
 * expired wait or a missed tap fails the step and ends the run.
 */
#include "app/tour/UnionBossTour.h"

#include <string>

#include "app/tour/TourWindows.h"
#include "app/tour/UnionBuildingsTour.h"
#include "app/tour/UnionHomeSteps.h"
#include "engine/ui/Probe.h"
#include "game/union/UnionDataMgr.h"
#include "game/union/UnionLaunchers.h"
#include "game/union/boss/UnionDungeonFightBossView.h"
#include "game/union/boss/UnionDungeonFightResultViews.h"
#include "game/union/boss/UnionDungeonOpenViews.h"
#include "game/union/boss/UnionDungeonView.h"
#include "ui/bindings/fight/fightBindings.h"
#include "ui/bindings/union/unionBindings.h"
#include "ui/framework/UIMgr.h"

namespace app {

namespace rt = engine::runtime;
using Status = UnionDungeonCxtData::UnionDungeonStatus;
using vell::ui::UIMgr;
using vell::ui::ViewType;

namespace {

// A status outside the three named cases reads "locked", so a value added to the enum later would
// be printed that way too.
const char* statusName(Status s) {
    switch (s) {
        case Status::CanOpen:
            return "can open";
        case Status::Open:
            return "open";
        case Status::Faile:
            return "failed";
        default:
            return "locked";
    }
}

UnionDungeonView* bossList() {
    return shown<UnionDungeonView>(ViewType::UnionDungeon);
}

std::string bar(const char* who, Bnd::fight::UIBloodbarCom* b) {
    return std::string(who) + " " + textOf(b ? b->txt_name : nullptr) + " " +
           textOf(b ? b->txt_value : nullptr);
}

rt::Routine run(TourContext& ctx) {
    co_await unionBuildings(ctx);
    // The buildings routine returns no result, so ctx.failure is the only sign that it stopped
    // early.
    if (ctx.failure) co_return;
    auto* mgr = unionModel(ctx);
    if (!mgr) co_return;
    if (!mgr->canOpenDungeon()) {
        ctx.fail("the player is neither leader nor deputy");
        co_return;
    }
    bool met = false;
    showUnionDungeonView(*UIMgr::getInstance());
    UnionDungeonView* list = nullptr;
    co_await openedWindow(ctx, ViewType::UnionDungeon, "boss list", list);
    if (!list) co_return;
    {
        std::string line = "union bosses:";
        const auto rows = drawnRows(list->view()->list_info);
        const auto& bosses = *list->contextData->dungeonList;
        for (std::size_t i = 0; i < bosses.size(); ++i)
            line += " \"" + (i < rows.size() ? rows[i] : std::string("<none>")) + "\" (" +
                    statusName(bosses[i].status) + " in the union data)";
        ctx.say(line);
        // The order matters: the empty check guards front(), and the tap comes last so that it is
        // tried only on a boss that can be opened.
        if (list->contextData->dungeonList->empty() ||
            list->contextData->dungeonList->front().status != Status::CanOpen ||
            !tapInRow(ctx, list->view()->list_info, 0, "btn_ok")) {
            ctx.fail("the first boss cannot be opened");
            co_return;
        }
    }
    UnionDungeonOpenView* open = nullptr;
    co_await openedWindow(ctx, ViewType::UnionDungeonOpen, "open dialog", open);
    if (!open) co_return;
    {
        ctx.say("open dialog: \"" + textOf(open->gui()) + "\"");
        if (!tapInRow(ctx, open->view()->list_info, 0, "btn_sel")) {
            ctx.fail("the wealth row cannot be pressed");
            co_return;
        }
    }
    // Two things must hold together: the open dialog is gone and the list's first boss has turned
    // Open. The emptiness check comes before front() because the list can be replaced during the
    // wait.
    std::function<bool()> opened = [] {
        auto* w = bossList();
        return !shown(ViewType::UnionDungeonOpen) && w && !w->contextData->dungeonList->empty() &&
               w->contextData->dungeonList->front().status == Status::Open;
    };
    co_await TourContext::waitFor(opened, 5, met);
    if (!met) {
        ctx.fail("the pushed boss list did not show the boss open");
        co_return;
    }
    {
        const auto rows = drawnRows(bossList()->view()->list_info);
        ctx.say("the boss is open: \"" + (rows.empty() ? std::string("<none>") : rows.front()) + "\"");
    }
    if (!tapInRow(ctx, bossList()->view()->list_info, 0, "btn_ok")) {
        ctx.fail("the enter button cannot be pressed");
        co_return;
    }
    // A shown fight window is not enough; the fight button is pressed only once the game status is
    // WaiteForPlay.
    std::function<bool()> ready = [] {
        auto* w = shown<UnionDungeonFightBossView>(ViewType::UnionDungeonFightBoss);
        return w && w->contextData->gameStatus == GameStatus::WaiteForPlay;
    };
    co_await TourContext::waitFor(ready, 5, met);
    if (!met) {
        ctx.fail("the fight did not become ready");
        co_return;
    }
    {
        auto* w = shown<UnionDungeonFightBossView>(ViewType::UnionDungeonFightBoss);
        auto* b = w->view();
        // mc_blood2 is printed as the boss's bar and mc_blood1 as the hero's, here and after the
        // fight, so the two lines can be compared.
        ctx.say("before: " + bar("boss", b->mc_blood2) + ", " + bar("hero", b->mc_blood1));
        if (!b->mc_fightArea || !b->mc_fightArea->btn_fight || !ctx.tap(*b->mc_fightArea->btn_fight)) {
            ctx.fail("the fight button cannot be pressed");
            co_return;
        }
    }
    // Either dialog ends the wait, since the step accepts a defeat as well as a victory.
    std::function<bool()> result = [] {
        return shown<UnionDungeonFightLoseView>(ViewType::UnionFightLose) ||
               shown<UnionDungeonFightWinView>(ViewType::UnionFightWin);
    };
    co_await TourContext::waitFor(result, 8, met);
    if (!met) {
        ctx.fail("no result dialog");
        co_return;
    }
    {
        auto* w = shown<UnionDungeonFightBossView>(ViewType::UnionDungeonFightBoss);
        // The fight window is optional here: without it the "after" line is left out and the
        // result is still read.
        if (w)
            ctx.say("after: " + bar("boss", w->view()->mc_blood2) + ", " + bar("hero", w->view()->mc_blood1));
        // The lose dialog is looked up first, so a null here means the win dialog ended the wait.
        // The base pointer lets both be read and left by the same code.
        UnionDungeonFightResultView* d = shown<UnionDungeonFightLoseView>(ViewType::UnionFightLose);
        const bool lost = d != nullptr;
        if (!d) d = shown<UnionDungeonFightWinView>(ViewType::UnionFightWin);
        ctx.say(std::string(lost ? "lost: \"" : "won: \"") + textOf(d->gui()) + "\"");
        co_await ctx.leave(*d);
    }
    // The fight window may be gone by now; if it is still shown, it must be ready for another
    // fight or at its end before its back button is tapped.
    std::function<bool()> back = [] {
        auto* w = shown<UnionDungeonFightBossView>(ViewType::UnionDungeonFightBoss);
        return !shown(ViewType::UnionFightLose) && !shown(ViewType::UnionFightWin) &&
               (!w || w->contextData->gameStatus == GameStatus::WaiteForPlay ||
                w->contextData->gameStatus == GameStatus::End);
    };
    co_await TourContext::waitFor(back, 5, met);
    if (!met) {
        ctx.fail("the result dialog stayed");
        co_return;
    }
    if (auto* w = shown<UnionDungeonFightBossView>(ViewType::UnionDungeonFightBoss); w && w->view()->btn_back)
        ctx.tap(*w->view()->btn_back);
    std::function<bool()> closed = [] { return !shown(ViewType::UnionDungeonFightBoss); };
    // The outcome of this wait is not read: the step goes on to leave the boss list, if that is
    // shown, either way.
    co_await TourContext::waitFor(closed, 3, met);
    if (auto* l = bossList()) co_await ctx.leave(*l);
}

}  // namespace

TourStep unionBossTour() {
    return {"union-boss", [](TourContext& ctx) { return run(ctx); }};
}

}  // namespace app
