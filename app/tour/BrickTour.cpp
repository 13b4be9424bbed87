/*
 * Drives a single turn of the brick game and prints the board on both sides of it. run() opens the
 * window, waits until data and squares are there, swipes one bar and then polls until the turn has
 * been paid for and the game awaits input again. game() supplies the window to the waits and to
 * the code after them, so a window that closes meanwhile shows up as null. state() and boardText()
 * turn the game data into the printed lines.
 */
#include "app/tour/BrickTour.h"

#include <string>

#include "engine/ui/Probe.h"
#include "game/minigames/MinigamesLaunchers.h"
#include "game/minigames/brick/PetOfParadiseGameView.h"
#include "ui/framework/UIMgr.h"

namespace app {

namespace rt = engine::runtime;
using vell::ui::UIMgr;
using vell::ui::ViewType;
using GameStatus = TurSquareGameViewCxtData::SquareGameStatus;
using RoundStatus = TurSquareGameViewCxtData::SquareRoundStatus;

namespace {

constexpr double kWaitSeconds = 5;
constexpr double kTurnSeconds = 15;
constexpr std::int32_t kBar = 3;  // the bar the step drags, two cells to the right
constexpr float kDrag = 2 * brick::kCell;

// Gives null for a missing manager, a missing window or one that is not shown, so callers need a
// single test.
PetOfParadiseGameView* game() {
    auto* ui = UIMgr::getInstance();
    auto* window = ui ? ui->GetGameWindow<PetOfParadiseGameView>(ViewType::PetOfParadiseGame) : nullptr;
    return window && window->isShown ? window : nullptr;
}

// The lines from the top down, one digit a cell (its colour) and "." for a free cell.
std::string boardText(const TurSquareGameViewCxtData& d) {
    std::string text;
    for (std::int32_t line = d.lastLineIndex(); line >= 0; --line) {
        if (!text.empty()) text += " / ";
        for (std::int32_t column = 0; column < brick::kColumns; ++column) {
            auto square = d.getSquare(line, column);
            text += square && !square->style2.empty() ? std::to_string(square->style2.front().color) : ".";
        }
    }
    return text;
}

std::string state(const TurSquareGameViewCxtData& d) {
    return "the game data's board " + boardText(d) + ", score " + std::to_string(d.serverScore) +
           ", strength " + std::to_string(d.power);
}

// The game status alone does not tell that a turn is over, as control may be given while moves or
// clears are still being checked; both round states are ruled out too.
bool waiting(const TurSquareGameViewCxtData& d) {
    return d.gameStatus == GameStatus::Control && d.roundStatus != RoundStatus::CheckMove &&
           d.roundStatus != RoundStatus::CheckClear;
}

rt::Routine run(TourContext& ctx) {
    auto* ui = UIMgr::getInstance();
    if (!ui) {
        ctx.fail("no window manager");
        co_return;
    }
    showPetOfParadiseGameView(*ui);
    bool met = false;
    // The data and the drawn squares are both awaited, because the swipe below needs an item on
    // screen and not just its record.
    auto loaded = [] {
        auto* view = game();
        return view && view->contextData && !view->contextData->propItemList.empty() &&
               !view->squareList.empty();
    };
    co_await TourContext::waitFor(loaded, kWaitSeconds, met);
    auto* view = game();
    if (!met || !view) {
        ctx.fail("the brick game did not load");
        co_return;
    }
    ctx.say("brick: " + state(*view->contextData));
    // Stays null when no square has the wanted id; the cast is then skipped and the test on item
    // reports it.
    TurSquareGameViewCxtData::Square bar;
    for (const auto& square : view->contextData->squareList)
        if (square->id == kBar) bar = square;
    auto* item = bar ? dynamic_cast<PetOfParadiseGameView::Item*>(bar->squareItem.get()) : nullptr;
    // The end of the turn is recognised by a drop in strength, so at least 1 must be left to
    // spend.
    if (!item || view->contextData->power < 1) {
        ctx.fail("no bar to drag or no strength left");
        co_return;
    }
    // Saved before the swipe as the mark to compare with: from 5, the wait ends at 4 or lower.
    const std::int32_t power = view->contextData->power;
    if (const auto dragged = engine::ui::probe::swipe(*item, {kDrag, 0}); !dragged) {
        ctx.fail("the bar took no drag: " + dragged.fault);
        co_return;
    }
    // Strength may fall while bars are still dropping or clearing. Asking for waiting() as well
    // keeps the second printed board from being one caught in mid-turn.
    auto ended = [power] {
        auto* shown = game();
        return shown && shown->contextData && shown->contextData->power < power &&
               waiting(*shown->contextData);
    };
    co_await TourContext::waitFor(ended, kTurnSeconds, met);
    view = game();
    if (!met || !view || !view->contextData) {
        ctx.fail("the turn did not end");
        co_return;
    }
    ctx.say("brick: bar " + std::to_string(kBar) + " dragged right: " + state(*view->contextData));
    co_await ctx.leave(*view);
}

}  // namespace

TourStep brickTour() {
    return {"brick", [](TourContext& ctx) { return run(ctx); }};
}

}  // namespace app
