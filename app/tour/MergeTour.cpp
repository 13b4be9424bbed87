/*
 * Opens the merge game and makes four swipes on its board, logging the board, score and strength
 * at the start and after each one. A swipe counts as answered when the game data shows less
 * strength than before it and is no longer marked as changing; the next swipe waits for that. The
 * window is looked up anew through game() around each wait, so a game that closes in between ends
 * the step with a failure. The helpers turn the data into text and a direction into a finger
 * movement.
 */
#include "app/tour/MergeTour.h"

#include <string>

#include "engine/ui/Probe.h"
#include "game/minigames/MinigamesLaunchers.h"
#include "game/minigames/merge/GameMainMergeView.h"
#include "ui/framework/UIMgr.h"

namespace app {

namespace rt = engine::runtime;
using Direction = merge::MoveDirection;
using vell::ui::UIMgr;
using vell::ui::ViewType;

namespace {

constexpr double kWaitSeconds = 5;
// Length of a swipe along one axis, in the units of the interface's coordinates.
constexpr float kSwipe = 120;

// Null covers three cases: no window manager, no such window, or a window that exists but is not
// shown. Callers therefore need a single test.
GameMainMergeView* game() {
    auto* ui = UIMgr::getInstance();
    auto* window = ui ? ui->GetGameWindow<GameMainMergeView>(ViewType::GameMainMerge) : nullptr;
    return window && window->isShown ? window : nullptr;
}

// Each number gets a space before it and rows are parted by a slash: the rows {1, 0} and {0, 2}
// give " 1 0 / 0 2". The leading space is why state() adds none after "board".
std::string boardText(const merge::Board& board) {
    std::string text;
    for (const auto& row : board) {
        if (!text.empty()) text += " /";
        for (std::int32_t level : row) text += " " + std::to_string(level);
    }
    return text;
}

std::string state(const GameMainMergeCxtData& d) {
    return "the game data's board" + boardText(d.map) + ", score " + std::to_string(d.serverScore) +
           ", strength " + std::to_string(d.power);
}

// The y axis points down, so up is a negative y.
engine::ui::Vec2 offset(Direction direction) {
    switch (direction) {
        case Direction::Up:
            return {0, -kSwipe};
        case Direction::Down:
            return {0, kSwipe};
        case Direction::Left:
            return {-kSwipe, 0};
        case Direction::Right:
            return {kSwipe, 0};
    }
    // Reached just for a value outside the four enumerators; it gives no movement.
    return {};
}

const char* name(Direction direction) {
    switch (direction) {
        case Direction::Up:
            return "up";
        case Direction::Down:
            return "down";
        case Direction::Left:
            return "left";
        case Direction::Right:
            return "right";
    }
    return "";
}

rt::Routine run(TourContext& ctx) {
    auto* ui = UIMgr::getInstance();
    if (!ui) {
        ctx.fail("no window manager");
        co_return;
    }
    showGameMainMergeView(*ui);
    bool met = false;
    auto loaded = [] {
        auto* view = game();
        // The item list is an optional, so an empty list that has arrived counts as loaded, while
        // one that has not arrived does not.
        return view && view->contextData && view->contextData->propItemList.has_value();
    };
    co_await TourContext::waitFor(loaded, kWaitSeconds, met);
    auto* view = game();
    if (!met || !view) {
        ctx.fail("the merge game did not load");
        co_return;
    }
    const auto& start = *view->contextData;
    ctx.say("merge: hero " + std::to_string(start.curHeroId) + ", " + state(start));
    // A swipe is recognised by the strength it costs, so with none left the first one could not be
    // confirmed.
    if (start.curHeroId == 0 || start.power < 1) {
        ctx.fail("no hero chosen or no strength left");
        co_return;
    }
    int swipe = 0;
    for (Direction direction : {Direction::Left, Direction::Up, Direction::Up, Direction::Right}) {
        ++swipe;
        // The last wait suspended the routine, so the window and its board are looked up again for
        // each swipe.
        view = game();
        auto* bound = view ? view->getUI<Bnd::activitygame::UIGameMainMergeView>() : nullptr;
        if (!bound || !bound->mc_touch || !view->contextData) {
            ctx.fail("the merge game closed");
            co_return;
        }
        // Copied as a number before the swipe, because the data it comes from is what the swipe
        // changes.
        const std::int32_t power = view->contextData->power;
        // The result lives for this if statement alone and converts to true when the swipe was
        // taken; otherwise its fault says why.
        if (const auto swiped = engine::ui::probe::swipe(*bound->mc_touch, offset(direction)); !swiped) {
            ctx.fail("the board took no swipe: " + swiped.fault);
            co_return;
        }
        // Both conditions are needed: with 20 before the swipe, 19 shows that it was counted, and
        // a cleared IsChange that the board is not read while still marked as changing. A swipe
        // that costs nothing runs into the time limit and is reported as unanswered.
        auto synced = [power] {
            auto* shown = game();
            return shown && shown->contextData && shown->contextData->power < power &&
                   !shown->contextData->IsChange;
        };
        co_await TourContext::waitFor(synced, kWaitSeconds, met);
        view = game();
        if (!met || !view || !view->contextData) {
            ctx.fail("swipe " + std::to_string(swipe) + " got no answer");
            co_return;
        }
        ctx.say("merge: swipe " + std::to_string(swipe) + " " + name(direction) + ": " +
                state(*view->contextData));
    }
    // The view is the one fetched and tested after the last swipe.
    co_await ctx.leave(*view);
}

}  // namespace

TourStep mergeTour() {
    return {"merge", [](TourContext& ctx) { return run(ctx); }};
}

}  // namespace app
