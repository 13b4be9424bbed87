/*
 * Plays one complete arena fight, from the home screen through matching, the round and the battle
 * to the reward boxes and the round report. A single coroutine drives it: each stage taps a
 * control and then polls the next window's data until it is filled, because a window can be shown
 * before its contents arrive. A stage that does not come in time records a failure and ends the
 * walk there. The fight itself is followed frame by frame, so that the hits can be reported while
 * they are played.
 */
#include "app/tour/ArenaTour.h"

#include <string>

#include "app/tour/TourWindows.h"
#include "core/StringFormat.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/List.h"
#include "engine/ui/Probe.h"
#include "game/arena/ArenaLaunchers.h"
#include "game/arena/pvp/ArenaEnterRoundView.h"
#include "game/arena/pvp/ArenaFightView.h"
#include "game/arena/pvp/ArenaHomeView.h"
#include "game/arena/pvp/ArenaMatchView.h"
#include "game/arena/pvp/ArenaResultDialogs.h"
#include "game/arena/pvp/ArenaTreasureBoxAward.h"
#include "model/ArenaText.h"
#include "ui/framework/UIMgr.h"
#include "ui/widgets/MessageBoxUIView.h"

namespace app {

namespace rt = engine::runtime;
namespace probe = engine::ui::probe;
using vell::ui::UIMgr;
using vell::ui::ViewType;

namespace {

// The limit for one wait on a window or its data.
constexpr double kWaitSeconds = 5;
// The limit for the whole fight, counted in engine time from the moment hitting is allowed.
constexpr double kFightSeconds = 20;

// The attacker's id decides both names: if it is the player's own, the enemy is the one hit,
// otherwise the player's hero. A critical hit of 120 by the player that leaves enemy Ann with 380
// of 500 reads: you hit for 120 (critical), Ann at 380/500.
std::string hitText(const ArenaFightCxtData& d) {
    const auto& hit = d.fightRoundData;
    const bool mine = hit.attackID == arena::selfId();
    const auto& hitOne = mine ? d.enemyHeroData : d.myHeroData;
    return std::string(mine ? "you" : "defender") + " hit for " + std::to_string(hit.damage) +
           (hit.isCript ? " (critical)" : "") + ", " + hitOne.name + " at " +
           vell::core::StringFormat::plainDecimal(hitOne.curHpValue) + "/" +
           vell::core::StringFormat::plainDecimal(hitOne.maxHpValue);
}

// Taps a shown dialog anywhere and waits until it is gone.
rt::Routine tapAway(TourContext& ctx, ViewType id, const char* what) {
    auto* ui = UIMgr::getInstance();
    auto* window = ui ? ui->GetGameWindow(id) : nullptr;
    if (!window || !window->originPanel()) {
        ctx.fail(std::string(what) + " is not open");
        co_return;
    }
    ctx.tap(window->originPanel()->container());
    bool met = false;
    // Looks the window up by id on each poll, so no pointer to the closing window is used.
    auto closed = [id] { return !shown(id); };
    co_await TourContext::waitFor(closed, kWaitSeconds, met);
    if (!met) ctx.fail(std::string(what) + " stayed open");
}

rt::Routine run(TourContext& ctx) {
    auto* ui = UIMgr::getInstance();
    if (!ui) {
        ctx.fail("no window manager");
        co_return;
    }
    showArenaHome(*ui, false);
    bool met = false;
    // The home counts as ready only with at least one notice, so an empty list runs into the time
    // limit.
    auto homeReady = [] {
        auto* home = shown<ArenaHomeView>(ViewType::ArenaHome);
        return home && !home->contextData->recordList.empty();
    };
    co_await TourContext::waitFor(homeReady, kWaitSeconds, met);
    auto* home = shown<ArenaHomeView>(ViewType::ArenaHome);
    if (!met || !home) {
        ctx.fail("the arena home did not show its notices");
        co_return;
    }
    auto* homeUi = home->getUI<Bnd::dungeon::UIArenaHome>();
    if (homeUi)
        ctx.say("arena: home: " + textOf(homeUi->txt_fightTime) + "; notices \"" +
                textOf(homeUi->mc_infoPanel) + "\"");
    if (!homeUi || !homeUi->btn_hero || !ctx.tap(*homeUi->btn_hero)) {
        ctx.fail("the keeper took no click");
        co_return;
    }
    // Both the list pointer and its contents are tested, because the match window may be up before
    // an opponent is found.
    auto matched = [] {
        auto* match = shown<ArenaMatchView>(ViewType::ArenaMatch);
        return match && match->contextData->heroList && !match->contextData->heroList->empty();
    };
    co_await TourContext::waitFor(matched, kWaitSeconds, met);
    auto* match = shown<ArenaMatchView>(ViewType::ArenaMatch);
    auto* matchUi = match ? match->getUI<Bnd::fight::UIArenaMatchPlayer>() : nullptr;
    if (!met || !matchUi || !matchUi->list_card || matchUi->list_card->numChildren() == 0) {
        ctx.fail("no opponent was matched");
        co_return;
    }
    ctx.say("arena: match: " + textOf(matchUi->txt_msg) + "; heroes " + drawnRowsLine(matchUi->list_txt));
    ctx.tap(*matchUi->list_card->getChildAt(0));
    // The tap on the first card has to set curHeroId; 0 means no hero was picked, and then the
    // fight button is not pressed.
    if (match->contextData->curHeroId == 0 || !matchUi->btn_fight || !ctx.tap(*matchUi->btn_fight)) {
        ctx.fail("no hero could be picked");
        co_return;
    }
    // The defender list must not be empty, since the report below reads its first entry.
    auto inRound = [] {
        auto* round = shown<ArenaEnterRoundView>(ViewType::ArenaEnterRound);
        return round && !round->contextData->enemyDataList.empty();
    };
    co_await TourContext::waitFor(inRound, kWaitSeconds, met);
    auto* round = shown<ArenaEnterRoundView>(ViewType::ArenaEnterRound);
    auto* roundUi = round ? round->getUI<Bnd::fight::UIArenaEnterRound>() : nullptr;
    if (!met || !roundUi || !roundUi->list || roundUi->list->numChildren() == 0) {
        ctx.fail("the round did not open");
        co_return;
    }
    ctx.say("arena: round: " + textOf(roundUi->txt_title) + ", " + textOf(roundUi->txt_msg2) + ", hero " +
            textOf(roundUi->txt_name) + " " + textOf(roundUi->txt_value) + ", " +
            textOf(roundUi->txt_label_2) + " " + textOf(roundUi->txt_value_2) + ", defender hero data " +
            std::to_string(round->contextData->enemyDataList.front().heroId));
    ctx.tap(*roundUi->list->getChildAt(0));
    // The question is optional. It is looked for right after the tap, without a wait, and if no
    // message box is up the walk goes straight on to the fight.
    if (auto* box = shown<vell::ui::MessageBoxUIView>(ViewType::MessageBox)) {
        auto* gui = box->gui() ? box->gui()->as<engine::ui::Component>() : nullptr;
        auto* right = gui ? gui->getChildByPath("btn_right") : nullptr;
        if (!right || !ctx.tap(*right)) {
            ctx.fail("the buff question took no answer");
            co_return;
        }
    }
    auto fighting = [] {
        auto* f = shown<ArenaFightView>(ViewType::ArenaFight);
        return f && f->contextData->canFight;
    };
    co_await TourContext::waitFor(fighting, kWaitSeconds, met);
    if (!met) {
        ctx.fail("the fight did not start");
        co_return;
    }
    // Each hit as it is played: the step counter moves on after the bullet of the hit before.
    std::int32_t told = 0;
    // A fixed end time: a fight that begins at 100 seconds fails once the clock is past 120.
    // Without an engine the value is not used, as the loop then fails on its own test.
    const double end = rt::Engine::current() ? rt::Engine::current()->time().time() + kFightSeconds : 0;
    // Either result dialog ends the loop, and which of them it was is sorted out afterwards.
    while (!shown(ViewType::ArenaBattleWin) && !shown(ViewType::ArenaBattleFailed)) {
        auto* f = shown<ArenaFightView>(ViewType::ArenaFight);
        // Only a changed counter is reported, so a hit that stays current for 30 frames gives one
        // line.
        if (f && f->contextData->curStep != told) {
            told = f->contextData->curStep;
            ctx.say("arena: the fight data's hit " + std::to_string(told) + ": " + hitText(*f->contextData));
        }
        if (!rt::Engine::current() || rt::Engine::current()->time().time() > end) {
            ctx.fail("the fight never ended");
            co_return;
        }
        // Gives the frame back to the engine; without this the fight could not advance and the
        // loop would not end.
        co_await rt::nextFrame();
    }
    if (auto* won = shown<ArenaBattleWinView>(ViewType::ArenaBattleWin)) {
        ctx.say("arena: fight won: \"" + textOf(won->gui()) + "\"");
        co_await tapAway(ctx, ViewType::ArenaBattleWin, "the won dialog");
    } else {
        // The failure is recorded before the dialog is closed, and the walk stops here because the
        // reward boxes are expected only after a win.
        ctx.fail("the fight was lost");
        co_await tapAway(ctx, ViewType::ArenaBattleFailed, "the lost dialog");
        co_return;
    }
    auto boxes = [] { return shown<ArenaTreasureBoxAwardView>(ViewType::ArenaTreasureBoxAward) != nullptr; };
    co_await TourContext::waitFor(boxes, kWaitSeconds, met);
    auto* box = shown<ArenaTreasureBoxAwardView>(ViewType::ArenaTreasureBoxAward);
    auto* boxUi = box ? box->getUI<Bnd::dungeon::UIArenaTreasureBoxAwardView>() : nullptr;
    if (!met || !boxUi || !boxUi->list_rewards || boxUi->list_rewards->numChildren() == 0) {
        ctx.fail("the reward boxes did not open");
        co_return;
    }
    // A player's tap comes a frame after the boxes appear, once their clicks are bound.
    co_await rt::nextFrame();
    ctx.tap(*boxUi->list_rewards->getChildAt(0));
    // An item id of 0 means that no box has been opened yet.
    auto opened = [] {
        auto* b = shown<ArenaTreasureBoxAwardView>(ViewType::ArenaTreasureBoxAward);
        return b && b->contextData->targretItemId != 0;
    };
    co_await TourContext::waitFor(opened, kWaitSeconds, met);
    // Fetched again after the wait, as the earlier pointer may no longer be good.
    box = shown<ArenaTreasureBoxAwardView>(ViewType::ArenaTreasureBoxAward);
    if (!met || !box) {
        ctx.fail("the picked box did not open");
        co_return;
    }
    boxUi = box->getUI<Bnd::dungeon::UIArenaTreasureBoxAwardView>();
    ctx.say("arena: box 1 opened (" + itemName(box->contextData->targretItemId) +
            " in its data), it reads \"" +
            textOf(boxUi && boxUi->list_rewards ? boxUi->list_rewards->getChildAt(0) : nullptr) + "\"");
    // The boxes are closed first, and the wait for the round report starts only after that.
    co_await tapAway(ctx, ViewType::ArenaTreasureBoxAward, "the reward boxes");
    auto report = [] { return shown<ArenaEndOfBattleWinView>(ViewType::ArenaEndOfBattleWin) != nullptr; };
    co_await TourContext::waitFor(report, kWaitSeconds, met);
    // The trailing underscore keeps the name apart from the fight's end time, which is declared in
    // the same scope.
    auto* end_ = shown<ArenaEndOfBattleWinView>(ViewType::ArenaEndOfBattleWin);
    if (!met || !end_) {
        ctx.fail("the home showed no round report");
        co_return;
    }
    ctx.say("arena: round report: \"" + textOf(end_->gui()) + "\"");
    co_await tapAway(ctx, ViewType::ArenaEndOfBattleWin, "the round report");
    // The home came back with an empty history (a new start after the fight): the street is the way out.
    ui = UIMgr::getInstance();
    if (ui) {
        ui->showMain();
        DestroyArena(*ui);
    }
}

}  // namespace

TourStep arenaTour() {
    return {"arena", [](TourContext& ctx) { return run(ctx); }};
}

}  // namespace app
