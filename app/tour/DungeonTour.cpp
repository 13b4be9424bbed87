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
constexpr double kFightSeconds = 20;

const char* statusName(dungeon::StageStatus s) {
    switch (s) {
        case dungeon::StageStatus::Lock:
            return "locked";
        case dungeon::StageStatus::UnLock:
            return "open";
        case dungeon::StageStatus::BossLock:
            return "boss locked";
        case dungeon::StageStatus::BossUnLock:
            return "boss open";
        case dungeon::StageStatus::Pass:
            return "passed";
    }
    return "?";
}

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
    {
        const auto& d = *map->contextData;
        std::string cards;
        for (const auto& s : d.stageList)
            cards += (cards.empty() ? "" : ", ") + s.name + " " + statusName(s.status);
        ctx.say("dungeon: map: " + d.chapterName + ", stage " + d.stageName + ", cards " + cards);
    }
    auto* mapUi = map->getUI<Bnd::dungeon::UIDungeonViewUI>();
    if (!mapUi || !mapUi->btn_stage || !ctx.tap(*mapUi->btn_stage)) {
        ctx.fail("the stage button took no click");
        co_return;
    }
    DungeonFightUIView* fightWindow = nullptr;
    co_await openedWindow(ctx, ViewType::DungeoFight, "stage fight", fightWindow);
    if (!fightWindow) co_return;
    ctx.say("dungeon: fight: enemy " + fightWindow->contextData->taskIdxLabel + " " +
            fightWindow->contextData->enemtyData.name + ", cost " + fightWindow->contextData->txt_value2 +
            " gold (" + fightWindow->contextData->txt_value1 + ")");
    auto* fightUi = fightWindow->getUI<Bnd::fight::UIDungeonFightViewUI>();
    if (!fightUi || !fightUi->btn_auto || !ctx.tap(*fightUi->btn_auto)) {
        ctx.fail("auto fight took no click");
        co_return;
    }
    // Each result as it shows; the last one waits for the player.
    const double end = rt::Engine::current() ? rt::Engine::current()->time().time() + kFightSeconds : 0;
    const FightResultWinViewCxtData* told = nullptr;
    while (true) {
        auto* won = shown<FightResultWinView>(ViewType::FightResultWin);
        if (won && won->contextData.get() != told) {
            told = won->contextData.get();
            ctx.say("dungeon: won: " + won->contextData->txtWin + ", rewards " +
                    cells(won->contextData->rewardItemList));
        }
        auto* f = shown<DungeonFightUIView>(ViewType::DungeoFight);
        if (won && f && !f->contextData->autoFight) break;
        if (shown(ViewType::FightResultLose)) {
            ctx.fail("the fight was lost");
            co_return;
        }
        if (!rt::Engine::current() || rt::Engine::current()->time().time() > end) {
            ctx.fail("the stage never ended");
            co_return;
        }
        co_await rt::nextFrame();
    }
    co_await rt::nextFrame();
    if (auto* won = shown<FightResultWinView>(ViewType::FightResultWin); won && won->originPanel())
        ctx.tap(won->originPanel()->container());
    bool met = false;
    auto closed = [] { return !shown(ViewType::DungeoFight) && !shown(ViewType::FightResultWin); };
    co_await TourContext::waitFor(closed, kWaitSeconds, met);
    if (!met) {
        ctx.fail("the fight window stayed open");
        co_return;
    }
    const std::int32_t next = DungeonDataMgr::curDungeonId();
    ui = UIMgr::getInstance();
    if (!ui) co_return;
    showRewardView(*ui, RewardDungeonCxtData().initData(next));
    RewardPreViewUIView* preview = nullptr;
    co_await openedWindow(ctx, ViewType::Reward, "reward preview", preview);
    if (!preview) co_return;
    std::string groups;
    for (const auto& g : preview->contextData->rewardList) {
        const std::string what = g.type == RewardType::Normal ? cells(g.rewardList)
                                 : g.name.empty()             ? "feature " + g.rewardList.front().itemId
                                                              : g.name;
        groups += (groups.empty() ? "" : "; ") + g.title + ": " + what;
    }
    ctx.say("dungeon: preview of stage " + std::to_string(next) + ": " + preview->contextData->subTitle +
            " - " + groups);
    preview->hide();
    ui->showMain();
    DestroyDungeon(*ui);
}

}  // namespace

TourStep dungeonTour() {
    return {"dungeon", [](TourContext& ctx) { return run(ctx); }};
}

}  // namespace app
