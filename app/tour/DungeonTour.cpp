/*
 * Drives the dungeon windows through a chain of waits in one coroutine: open the map, tap into the
 * stage, turn on auto fight, collect the results, then open the reward preview. Each stage needs
 * the window the one before it opened, so a missing window or a refused tap ends the routine.
 * Progress is read from the windows' own texts and context data and reported through the tour
 * context. The fight is watched frame by frame, because several results can show before auto fight
 * stops.
 */
#include "app/tour/DungeonTour.h"

#include <string>

#include "app/tour/TourWindows.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Probe.h"
#include "game/arena/ArenaLaunchers.h"
#include "game/arena/dungeon/DungeonFightUIView.h"
#include "game/arena/dungeon/DungeonUIView.h"
#include "game/arena/dungeon/FightResultViews.h"
#include "game/arena/dungeon/RewardPreview.h"
#include "model/DungeonDataMgr.h"
#include "ui/framework/UIMgr.h"

namespace app {

namespace rt = engine::runtime;
namespace probe = engine::ui::probe;
using vell::ui::UIMgr;
using vell::ui::ViewType;

namespace {

constexpr double kWaitSeconds = 5;
// One budget for the whole auto fight with all its results, not for each stage; the end time is
// fixed once, before the loop starts.
constexpr double kFightSeconds = 20;

// Turns the reward data into one line, to stand next to what the window draws. An id that parses
// as a number is replaced by the item's name, any other id is printed as it is, and an empty list
// gives "none". Two cells come out in the form "Name x5, Other x2".
std::string cells(const std::vector<vell::ui::RewardItemCxtData>& list) {
    std::string out;
    for (const auto& c : list) {
        const auto id = vell::content::parseInt64(c.itemId);
        out += (out.empty() ? "" : ", ") + (id ? itemName(*id) : c.itemId) + " x" + c.numLabel;
    }
    return out.empty() ? "none" : out;
}

rt::Routine run(TourContext& ctx) {
    auto* ui = UIMgr::getInstance();
    if (!ui) {
        ctx.fail("no window manager");
        co_return;
    }
    showDungeon(*ui);
    DungeonUIView* map = nullptr;
    co_await openedWindow(ctx, ViewType::Dungeon, "chapter map", map);
    if (!map) co_return;
    auto* mapUi = map->getUI<Bnd::dungeon::UIDungeonViewUI>();
    if (mapUi)
        ctx.say("dungeon: map: " + textOf(mapUi->txt_chapterName) + ", stage " + textOf(mapUi->btn_stage) +
                ", cards " + drawnRowsLine(mapUi->list_stage));
    if (!mapUi || !mapUi->btn_stage || !ctx.tap(*mapUi->btn_stage)) {
        ctx.fail("the stage button took no click");
        co_return;
    }
    DungeonFightUIView* fightWindow = nullptr;
    co_await openedWindow(ctx, ViewType::DungeoFight, "stage fight", fightWindow);
    if (!fightWindow) co_return;
    auto* fightUi = fightWindow->getUI<Bnd::fight::UIDungeonFightViewUI>();
    if (fightUi)
        ctx.say("dungeon: fight: " + textOf(fightUi->txt_taskIdx) + ", " + textOf(fightUi->txt_Label1) + " " +
                textOf(fightUi->txt_value1) + ", " + textOf(fightUi->txt_Label2) + " " +
                textOf(fightUi->txt_value2) + "; the fight area reads \"" + textOf(fightUi->mc_fightArea) +
                "\"");
    if (!fightUi || !fightUi->btn_auto || !ctx.tap(*fightUi->btn_auto)) {
        ctx.fail("auto fight took no click");
        co_return;
    }
    // Each result as it shows; the last one waits for the player.
    const double end = rt::Engine::current() ? rt::Engine::current()->time().time() + kFightSeconds : 0;
    // The result data reported last, kept only to compare addresses. The loop sees the same result
    // window for many frames, and this makes it report a result once and speak again when the
    // window carries another data object.
    const FightResultWinViewCxtData* told = nullptr;
    while (true) {
        auto* won = shown<FightResultWinView>(ViewType::FightResultWin);
        if (won && won->contextData.get() != told) {
            told = won->contextData.get();
            auto* wonUi = won->getUI<Bnd::fight::UIFightResultWinViewUI>();
            ctx.say("dungeon: won: " + textOf(wonUi ? wonUi->txt_win : nullptr) + ", reward cells \"" +
                    drawnRowsLine(wonUi ? wonUi->list_rewards : nullptr) + "\" (the server sent " +
                    cells(won->contextData->rewardItemList) + ")");
        }
        auto* f = shown<DungeonFightUIView>(ViewType::DungeoFight);
        // Both halves matter: a result on show while auto fight is still on is followed by more
        // fighting, and auto fight being off with no result yet means there is nothing to close.
        if (won && f && !f->contextData->autoFight) break;
        if (shown(ViewType::FightResultLose)) {
            ctx.fail("the fight was lost");
            co_return;
        }
        if (!rt::Engine::current() || rt::Engine::current()->time().time() > end) {
            ctx.fail("the stage never ended");
            co_return;
        }
        // Gives the game a frame to run; without it the loop would never let the fight advance.
        co_await rt::nextFrame();
    }
    // The player taps the last result away once it has opened.
    bool met = false;
    // The window is looked up again after this wait instead of reusing a pointer from the loop,
    // since it may have changed while the routine was suspended.
    std::function<bool()> won = [] { return shown(ViewType::FightResultWin); };
    co_await TourContext::waitFor(won, kWaitSeconds, met);
    if (auto* last = shown<FightResultWinView>(ViewType::FightResultWin); last && last->originPanel())
        ctx.tap(last->originPanel()->container());
    // The tap has to take away the result and the fight window behind it; one of them alone does
    // not count as closed.
    auto closed = [] { return !shown(ViewType::DungeoFight) && !shown(ViewType::FightResultWin); };
    co_await TourContext::waitFor(closed, kWaitSeconds, met);
    if (!met) {
        ctx.fail("the fight window stayed open");
        co_return;
    }
    // Read after the fight has closed, so the preview is for the stage the model holds as current
    // at that moment.
    const std::int32_t next = DungeonDataMgr::curDungeonId();
    ui = UIMgr::getInstance();
    if (!ui) co_return;
    showRewardView(*ui, RewardDungeonCxtData().initData(next));
    RewardPreViewUIView* preview = nullptr;
    co_await openedWindow(ctx, ViewType::Reward, "reward preview", preview);
    if (!preview) co_return;
    auto* previewUi = preview->getUI<Bnd::common::UIRewardViewUI>();
    ctx.say("dungeon: preview of stage " + std::to_string(next) + ": " +
            textOf(previewUi && previewUi->mc_title ? previewUi->mc_title->txt_title : nullptr) + " - " +
            drawnRowsLine(previewUi ? previewUi->list_items : nullptr));
    // The preview is left first, then the main view is shown, and the dungeon is destroyed last,
    // when the tour no longer needs any of its windows.
    co_await ctx.leave(*preview);
    ui->showMain();
    DestroyDungeon(*ui);
}

}  // namespace

TourStep dungeonTour() {
    return {"dungeon", [](TourContext& ctx) { return run(ctx); }};
}

}  // namespace app
