// The arena home: the fight button's mode from the state, the notice rows, the clear push, the
// countdown and the round-end dialog of a finished round.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <utility>

#include "core/TimeCounter.h"
#include "game/arena/ArenaLaunchers.h"
#include "game/arena/pvp/ArenaHomeView.h"
#include "game/arena/pvp/ArenaMatchView.h"
#include "game/arena/pvp/ArenaPursuitView.h"
#include "game/arena/pvp/ArenaResultDialogs.h"
#include "tests/game/WindowSweep.h"
#include "tests/game/arena/ArenaFixture.h"
#include "tests/ui/DrawnLayout.h"

namespace {

using Mode = ArenaHomeCxtData::ArenaUIStatus;
using vell::ui::ViewType;

// The tests set the arena state by pushes, then either build the home's model alone or open the
// window and answer what it asked for.
class ArenaHomeTest : public arenatest::ArenaFixture {
  protected:
    // The pushes must come first when a test is about the opening state, because the mode is
    // decided and the requests are sent as the home is shown. Returns null when the home is not
    // shown after 30 frames.
    ArenaHomeView* home() {
        show(ViewType::ArenaHome, {});
        frames(30);
        return shownWindow<ArenaHomeView>(ViewType::ArenaHome);
    }
    // Answers the request for notices which the home sends when shown, so call it after home().
    void answerNotices(std::initializer_list<moraline::ArenaNoticeMsg> list) {
        moraline::GetNoticeResp resp;
        for (const auto& n : list) *resp.add_msg() = n;
        deliver(ProtoColID::S_GET_ARENA_NOTICE, resp);
    }
};

TEST_F(ArenaHomeTest, TheModeFollowsStatusAttemptsAndCooldown) {
    struct Case {
        int heroes, status, fightTimes, cooldown;
        Mode mode;
        const char* dialog;
        const char* counter;
    };
    // Replaces the hero table with one that has ids 1 to 10, because the cases below own up to ten
    // heroes and the fixture's table knows fewer.
    streettest::heroTable(
        {{1000, 1}, {1, 2}, {2, 2}, {3, 2}, {4, 2}, {5, 2}, {6, 2}, {7, 2}, {8, 2}, {9, 2}, {10, 2}});
    // The heroes pushed stay: each case owns at least as many as the one before.
    for (const Case& c : {Case{2, 0, 0, 0, Mode::IntoFight, "Tap to match", "(2/2)"},
                          Case{2, 0, 2, 0, Mode::None, "No attempts", ""},
                          Case{2, 0, 1, 90, Mode::FightCD, "Cooling", "01:30"},
                          Case{10, 0, 5, 0, Mode::ReqBuy, "Extra only", "(2/2)"},
                          Case{10, 2, 6, 0, Mode::IntoFight, "Matched ", "(1/2)"},
                          Case{10, 2, 4, 0, Mode::IntoFight, "Matched ", "(1/5)"}}) {
        ownHeroes(c.heroes);
        pushArena(c.status, c.fightTimes,
                  c.cooldown ? static_cast<std::int32_t>(vell::core::TimeCounter::now() + c.cooldown) : 0);
        // The model decides its mode while it is constructed, so every case needs a new one, built
        // after its push.
        auto model = std::make_shared<ArenaHomeCxtData>();
        EXPECT_EQ(model->uiStatus, c.mode) << c.dialog;
        EXPECT_EQ(model->dialogMsg, c.dialog);
        EXPECT_EQ(model->fightTimeLabel, c.counter) << c.dialog;
        model->dispose();
    }
}

// The arena's two dots, lit by the arena push (an attempt left, records not looked at), are discs on
// the top right corners of what they mark: the fight button and the records button.
TEST_F(ArenaHomeTest, ItsDotsStandOnTheFightAndRecordsButtons) {
    ui->regisiterComponents();  // the red-dot class of the common package, as the client's start-up does
    ownHeroes(2);
    pushArena(0, 2);  // no attempt left, no record
    auto* window = home();
    ASSERT_NE(window, nullptr);
    auto* shown = window->getUI<Bnd::dungeon::UIArenaHome>();
    ASSERT_NE(shown, nullptr);
    // Checked unlit first, so that the discs found later are known to come from the second push.
    for (auto* dot : {shown->red_Arena1, shown->red_Arena2})
        EXPECT_TRUE(drawnlayout::drawnPictures(*dot, engine::ui::probe::drawn()).empty()) << dot->name();
    // Lights both dots while the window is open: no attempt used, and the record flag set.
    pushArena(0, 0, 0, true);
    frames(2);
    // One snapshot serves the dots and their buttons, so the positions compared belong to the same
    // frame.
    const auto screen = engine::ui::probe::drawn();
    for (auto [dot, holder] :
         {std::pair{shown->red_Arena1, static_cast<engine::ui::UiObject*>(shown->btn_hero)},
          std::pair{shown->red_Arena2, static_cast<engine::ui::UiObject*>(shown->btn_msg)}}) {
        const auto discs = drawnlayout::drawnPictures(*dot, screen);
        // An ASSERT, because discs[0] is read below and an unlit dot would leave the vector empty.
        ASSERT_EQ(discs.size(), 1u) << dot->name();
        const auto box = drawnlayout::drawnBox(*holder, screen);
        EXPECT_TRUE(drawnlayout::onTopRightCorner(discs[0], box))
            << drawnlayout::describe({dot->name(), discs[0]}) << " on "
            << drawnlayout::describe({holder->name(), box});
    }
}

TEST_F(ArenaHomeTest, TheCooldownCountsDownAndThenTheButtonLeadsToAFightAgain) {
    ownHeroes(2);
    // One attempt of two is used, so when the second has passed there is still one left and the
    // mode can go to IntoFight instead of None.
    pushArena(0, 1, static_cast<std::int32_t>(vell::core::TimeCounter::now() + 1));
    auto* window = home();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->contextData->uiStatus, Mode::FightCD);
    // An attempt is left, yet the dot stays dark while the cooldown runs.
    EXPECT_FALSE(dot(1));
    // Steps frame by frame until the mode changes. The bound of 150 makes a countdown that never
    // ends fail at the next check instead of hanging the run.
    for (int i = 0; i < 150 && window->contextData->uiStatus == Mode::FightCD; ++i) frames(1);
    EXPECT_EQ(window->contextData->uiStatus, Mode::IntoFight) << "the mode is decided again at 0";
    EXPECT_EQ(window->contextData->fightTimeLabel, "(1/2)");
    EXPECT_FALSE(window->contextData->timer);
}

TEST_F(ArenaHomeTest, AMatchedStatusWithoutAnOpponentAsksForOne) {
    ownHeroes(2);
    // The status says matched but no opponent has been delivered, so the home has no name to show
    // and has to request it; opening it sends exactly one request.
    pushArena(1);
    auto* window = home();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(sentCount(ProtoColID::S_ARENA_MATCH), 1u);
    answerMatch(opponent(arenatest::kFoe, {1}));
    // The model and the bound text are both checked: the answer has to reach a window that is
    // already open.
    EXPECT_EQ(window->contextData->dialogMsg, "Matched Rival");
    EXPECT_EQ(window->getUI<Bnd::dungeon::UIArenaHome>()->txt_dialog->var("label").value_or(""),
              "Matched Rival");
}

TEST_F(ArenaHomeTest, NoticeRowsFillSixAndOnlyOthersCanBeChallenged) {
    ownHeroes(2);
    pushArena(0);
    auto* window = home();
    ASSERT_NE(window, nullptr);
    auto* panel = window->getUI<Bnd::dungeon::UIArenaHome>()->mc_infoPanel;
    EXPECT_FALSE(panel->visible()) << "no rows before the answer";
    answerNotices({notice(arenatest::kFoe, "Rival", 3, true), notice(arenatest::kSelf, "Me")});
    const auto& rows = window->contextData->recordList;
    // Two notices are filled up with four blank rows, so an index below six is valid here, and
    // rows[5] stands for a blank one.
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_EQ(rows[0].msgLabel, "Lina swept 3 of Velvet");
    EXPECT_EQ(rows[0].title, "Rival #88002");
    EXPECT_EQ(rows[0].comboLabel, "x3");
    EXPECT_TRUE(rows[0].canFight);
    EXPECT_EQ(rows[1].msgLabel, "Lina beat 3 of Velvet");
    // A combo of 1 gives no label; the 3 in the first row gives "x3".
    EXPECT_TRUE(rows[1].comboLabel.empty());
    EXPECT_FALSE(rows[1].canFight) << "the player's own notice";
    EXPECT_TRUE(rows[5].msgLabel.empty());
    EXPECT_TRUE(panel->visible());
    EXPECT_EQ(panel->list_msg->numItems(), 6);
    // These two rows are rendered by hand on items made for the purpose, so their visibility can
    // be checked whether or not the list has built its own items for them.
    auto own = Bnd::dungeon::UIArenaMsgItem::CreateInstance();
    auto empty = Bnd::dungeon::UIArenaMsgItem::CreateInstance();
    window->onRenderMsgItem(1, own.get(), rows[1]);
    window->onRenderMsgItem(5, empty.get(), rows[5]);
    EXPECT_FALSE(own->btn_fight->visible());
    EXPECT_TRUE(own->txt_index->visible());
    EXPECT_FALSE(empty->txt_index->visible());
    EXPECT_FALSE(empty->txt_fightTime->visible());

    // The attacker's name carries markup on purpose: put into the headline unescaped, it would be
    // taken for formatting instead of shown as a name.
    moraline::ArenaHeadlineMsg headline;
    headline.set_attackername("[b]Rival");
    headline.set_defendername("Velvet");
    headline.set_combo(4);
    deliver(ProtoColID::S_ARENA_SYNC_HEAD_LINE, headline);
    EXPECT_EQ(window->contextData->firstContentLabel.find("[b]"), std::string::npos) << "names are escaped";
    EXPECT_NE(window->contextData->firstContentLabel.find(" over Velvet x4"), std::string::npos);
    EXPECT_EQ(panel->txt_firstMsg->var("value"), window->contextData->firstContentLabel);

    // Clearing brings the panel back to its state before the first answer: no rows at all, not six
    // blank ones, and hidden.
    deliver(ProtoColID::S_ARENA_CLEAR_NOTICE_AND_HEADLINE, moraline::AreaClearNoticeResp());
    EXPECT_TRUE(window->contextData->recordList.empty());
    EXPECT_FALSE(panel->visible());
}

// Zero and the largest 32-bit value are the accepted ends of the range; a negative count drops the
// notice but not the rest of the answer.
TEST_F(ArenaHomeTest, ANoticeWithANegativeShopCountIsLeftOut) {
    ownHeroes(2);
    pushArena(0);
    const struct {
        std::int32_t shops;
        const char* line;  // the first row's text
        const char* refusal;
    } cases[] = {
        {0, "Lina beat 0 of Velvet", ""},
        {std::numeric_limits<std::int32_t>::max(), "Lina beat 2147483647 of Velvet", ""},
        {-1, "Lina beat 3 of Velvet", "ArenaNoticeMsg.buildingNum -1 is outside 0..2147483647; refused"},
        {std::numeric_limits<std::int32_t>::min(), "Lina beat 3 of Velvet",
         "ArenaNoticeMsg.buildingNum -2147483648 is outside"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shops);
        auto* window = home();  // each showing asks for the notices once
        ASSERT_NE(window, nullptr);
        auto bad = notice(arenatest::kFoe, "Rival");
        bad.set_buildingnum(c.shops);
        errors.clear();
        // The bad notice comes first and a good one with 3 shops second. If the first is dropped,
        // the second moves up to row 0 and reads "beat 3", so one text shows which of them was
        // kept.
        answerNotices({bad, notice(arenatest::kFoe, "Rival")});
        const auto& rows = window->contextData->recordList;
        ASSERT_FALSE(rows.empty());
        EXPECT_EQ(rows[0].msgLabel, c.line);
        if (*c.refusal) {
            EXPECT_TRUE(loggedError(c.refusal)) << ::testing::PrintToString(errors);
        } else {
            EXPECT_TRUE(errors.empty()) << ::testing::PrintToString(errors);
        }
        // The home is destroyed so that the next case opens it anew and asks for its notices
        // again.
        ui->DestroyWindow({ViewType::ArenaHome});
        frames(5);
    }
}

TEST_F(ArenaHomeTest, ANoticeWhoseAttackerIsNoPlayerIdIsLeftOut) {
    ownHeroes(2);
    pushArena(0);
    // 2^53, or 9007199254740992, is the end of the range in which a double represents every
    // integer exactly. It is accepted and the largest 64-bit value is refused; the cases do not
    // pin the limit between them.
    constexpr std::int64_t kExact = std::int64_t{1} << 53;
    const struct {
        std::int64_t attacker;
        const char* title;  // the first row's title
        bool refused;
    } cases[] = {{1, "Rival #1", false},
                 {kExact, "Rival #9007199254740992", false},
                 {0, "Rival #88002", true},
                 {-1, "Rival #88002", true},
                 {-5, "Rival #88002", true},
                 {std::numeric_limits<std::int32_t>::min(), "Rival #88002", true},
                 {std::numeric_limits<std::int64_t>::min(), "Rival #88002", true},
                 {std::numeric_limits<std::int64_t>::max(), "Rival #88002", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.attacker);
        auto* window = home();
        ASSERT_NE(window, nullptr);
        errors.clear();
        // The second notice is valid, so a refused attacker leaves "Rival #88002" in row 0.
        answerNotices({notice(c.attacker, "Rival"), notice(arenatest::kFoe, "Rival")});
        const auto& rows = window->contextData->recordList;
        ASSERT_FALSE(rows.empty());
        EXPECT_EQ(rows[0].title, c.title);
        // Compared with the flag instead of merely expected, so an accepted id must not log the
        // refusal either.
        EXPECT_EQ(loggedError("ArenaNoticeMsg.attackerId " + std::to_string(c.attacker) +
                              " is no player id; refused"),
                  c.refused)
            << ::testing::PrintToString(errors);
        ui->DestroyWindow({ViewType::ArenaHome});
        frames(5);
    }
}

TEST_F(ArenaHomeTest, AChallengedNoticeOpensTheDialogOnItsAttackerOnceTheArenaIsIdle) {
    ownHeroes(2);
    // Starts out matched, the state in which a challenge is turned down, and goes back to idle
    // further down to press the same button again.
    pushArena(1);
    auto* window = home();
    ASSERT_NE(window, nullptr);
    answerNotices({notice(arenatest::kFoe, "Rival")});
    auto* panel = window->getUI<Bnd::dungeon::UIArenaHome>()->mc_infoPanel;
    auto* list = panel->list_msg;
    auto* item = dynamic_cast<Bnd::dungeon::UIArenaMsgItem*>(list->getChildAt(0));
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(engine::ui::probe::drawnOf(*list).empty())
        << "the collapsed panel shows the first notice only";
    ASSERT_TRUE(engine::ui::probe::click(*panel->btn_more));
    frames(2);
    EXPECT_FALSE(engine::ui::probe::drawnOf(*item).empty()) << "the opened panel lists the notices";
    // Counted before the press, so that exactly one new message box is required, whatever was
    // shown earlier.
    const auto boxes = netUi->boxes.size();
    ASSERT_TRUE(engine::ui::probe::press(*item->btn_fight));
    frames(30);
    ASSERT_EQ(netUi->boxes.size(), boxes + 1);
    // The arena texts of the fixture have no entry for key 277, so the box shows the key itself;
    // adding that text would change this line.
    EXPECT_EQ(netUi->boxes.back().text, "lost KeyName=277");
    EXPECT_EQ(ui->GetGameWindow(ViewType::ArenaPursuit), nullptr);
    pushArena(0);
    ASSERT_TRUE(engine::ui::probe::press(*item->btn_fight));
    frames(30);
    auto* dialog = shownWindow<ArenaPursuitView>(ViewType::ArenaPursuit);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->contextData->figthtType, ArenaFigthtType::Challenge);
    // The dialog has to carry the attacker of the pressed row as its target, not an opponent from
    // matching.
    EXPECT_EQ(dialog->contextData->defendID, arenatest::kFoe);
}

// With two heroes and no attempt used the mode is IntoFight, the one in which the tap may go on to
// the match window, and that window asks for an opponent once.
TEST_F(ArenaHomeTest, TheKeeperLeadsToTheMatchWhenReady) {
    ownHeroes(2);
    pushArena(0);
    auto* window = home();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(tap(*window, "btn_hero"));
    frames(30);
    EXPECT_NE(shownWindow<ArenaMatchView>(ViewType::ArenaMatch), nullptr);
    EXPECT_EQ(sentCount(ProtoColID::S_ARENA_MATCH), 1u);
}

// The home looks at gameRecord when it is shown. A score of 0 opens no report and leaves the
// record in place; a score of 120 opens the report and consumes the record, which is why it
// appears once.
TEST_F(ArenaHomeTest, AFinishedRoundShowsItsReportOnceAndAZeroScoreShowsNothing) {
    ownHeroes(2);
    pushArena(0);
    moraline::FinishData record;
    record.set_beatbuildingnum(3);
    record.set_score(0);
    mgr->gameRecord = record;
    ASSERT_NE(home(), nullptr);
    EXPECT_EQ(shownWindow<ArenaEndOfBattleWinView>(ViewType::ArenaEndOfBattleWin), nullptr);
    EXPECT_TRUE(mgr->gameRecord) << "a record of score 0 stays";
    // Tears the arena down so that the second home() is a new showing that looks at the new
    // record.
    DestroyArena(*ui);
    frames(2);

    record.set_score(120);
    mgr->gameRecord = record;
    mgr->curFightHeroID = 1;
    ASSERT_NE(home(), nullptr);
    auto* report = shownWindow<ArenaEndOfBattleWinView>(ViewType::ArenaEndOfBattleWin);
    ASSERT_NE(report, nullptr);
    // The cast to a reference throws if the window holds another kind of context, which fails the
    // test instead of reading through a null pointer.
    EXPECT_EQ(dynamic_cast<ArenaEndOfBattleWinCxtData&>(*report->contextData).txt_result,
              "Beat 3 shops for 120");
    EXPECT_FALSE(mgr->gameRecord);
}

// The number of beaten shops decides the outcome: above 0 the round is won, at 0 it is lost. A won
// round with a negative score is refused with an error, while a lost one may cost points, so -20
// is shown there without an error.
TEST_F(ArenaHomeTest, ARoundWonWithANegativeScoreIsRefusedAndALostOneShowsItsReport) {
    ownHeroes(2);
    pushArena(0);
    struct Case {
        std::int32_t shops, score;
        ViewType shown;  // the report shown; Main: none
        bool refused;
    };
    for (const Case& c :
         {Case{1, -1, ViewType::Main, true},
          Case{2, std::numeric_limits<std::int32_t>::min(), ViewType::Main, true},
          Case{0, -20, ViewType::ArenaEndOfBattleFailed, false},
          Case{1, std::numeric_limits<std::int32_t>::max(), ViewType::ArenaEndOfBattleWin, false}}) {
        SCOPED_TRACE(std::to_string(c.shops) + " " + std::to_string(c.score));
        moraline::FinishData record;
        record.set_beatbuildingnum(c.shops);
        record.set_score(c.score);
        mgr->gameRecord = record;
        mgr->curFightHeroID = 1;
        errors.clear();
        ASSERT_NE(home(), nullptr);
        for (const auto report : {ViewType::ArenaEndOfBattleWin, ViewType::ArenaEndOfBattleFailed}) {
            const auto* w = ui->GetGameWindow(report);
            // Both reports are checked in each case, so the wrong one opening is noticed too. Main
            // equals neither, which makes both expectations false for the refused rounds.
            EXPECT_EQ(w && w->isShown, report == c.shown);
        }
        // The record is used up even when it is refused, so the error does not come back at the
        // next showing; only the zero score in the test above leaves it.
        EXPECT_FALSE(mgr->gameRecord);
        EXPECT_EQ(loggedError("FinishData.score " + std::to_string(c.score) + " is outside"), c.refused)
            << ::testing::PrintToString(errors);
        // The reports are separate windows and are destroyed by name; one left shown would spoil
        // the next case's check.
        ui->DestroyWindow({ViewType::ArenaEndOfBattleWin});
        ui->DestroyWindow({ViewType::ArenaEndOfBattleFailed});
        DestroyArena(*ui);
        frames(2);
    }
}

// The arena home in each mode with its notice rows: no lookup into the package misses.
struct ArenaHomeSweepTest : windowsweep::WindowSweep<ArenaHomeTest> {};

// The states use 0 or 1 of the two attempts that two heroes give, so none of them falls into the
// mode without attempts.
TEST_F(ArenaHomeSweepTest, EachModeWithNoticesLooksUpNothingItsPackageLacks) {
    ownHeroes(2);
    const windowsweep::Shown shown[] = {
        {ViewType::ArenaHome, "ready to match, with notices",
         [this] {
             // The order inside each entry matters: the push sets the mode the home opens in, and
             // the notices or the opponent are answered after home(), whose showing sends the
             // requests.
             pushArena(0);
             home();
             answerNotices({notice(arenatest::kFoe, "Rival", 3, true), notice(arenatest::kSelf, "Me")});
         }},
        {ViewType::ArenaHome, "cooling down",
         [this] {
             pushArena(0, 1, static_cast<std::int32_t>(vell::core::TimeCounter::now() + 90));
             home();
         }},
        {ViewType::ArenaHome, "matched",
         [this] {
             pushArena(1);
             home();
             answerMatch(opponent(arenatest::kFoe, {1}));
         }},
    };
    openShown(shown);
    failOnWarnings();
}

}  // namespace
