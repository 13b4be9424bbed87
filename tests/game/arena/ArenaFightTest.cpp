// The fight playback: the hits played one by one with their bars and numbers, the result dialog and
// the screen the arena status leads to, the skip, an answer without a fight, and the bullet's and
// the damage number's geometry.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <utility>

#include "core/StringFormat.h"
#include "engine/ui/Probe.h"
#include "game/arena/ArenaLaunchers.h"
#include "game/arena/FightPlayback.h"
#include "game/arena/pvp/ArenaEnterRoundView.h"
#include "game/arena/pvp/ArenaFightView.h"
#include "game/arena/pvp/ArenaHomeView.h"
#include "game/arena/pvp/ArenaResultDialogs.h"
#include "game/arena/pvp/ArenaTreasureBoxAward.h"
#include "tests/game/WaysOut.h"
#include "tests/game/WindowSweep.h"
#include "tests/game/arena/ArenaFixture.h"
#include "tests/ui/DrawnLayout.h"

namespace {

using vell::ui::ViewType;

// Starts each test with an opponent matched and a round entered, the state from which a fight is
// opened.
class ArenaFightTest : public arenatest::ArenaFixture {
  protected:
    ArenaFightTest() {
        ownHeroes(3);
        // Requests and answers alternate in the order of play: the opponent has to be known before
        // a round against it is entered.
        mgr->MatchReq();
        answerMatch(opponent(arenatest::kFoe, {1}));
        mgr->EnterRoundReq(1);
        answerRound(round({{2, false}}));
    }
    // Opening the window already sends the attack request for hero 2, so a test delivers its
    // answer after this call.
    ArenaFightView* fightWindow() {
        showArenaFight(*ui, 2);
        frames(2);
        return shownWindow<ArenaFightView>(ViewType::ArenaFight);
    }
};

TEST(FightPlaybackTest, BulletPathAndDamageNumberPlace) {
    // A 3-4-5 triangle: 300 across and 400 down give a distance of 500. The scale stretches a
    // picture 710 long to that distance, and the angle is in degrees. The reverse path must give
    // -126.87, not 53.13 again, so the signs of both differences matter.
    const auto path = fight::bulletPath({0, 0}, {300, 400}, 710);
    EXPECT_FLOAT_EQ(path.distance, 500);
    EXPECT_FLOAT_EQ(path.scale, 500.0f / 710);
    EXPECT_NEAR(path.angle, 53.13f, 0.01f);
    EXPECT_NEAR(fight::bulletPath({300, 400}, {0, 0}, 582).angle, -126.87f, 0.01f);
    struct Case {
        float x, width, placed;
    };
    // The place is the number's centre, kept half its width from either edge. At width 120 that
    // half is 60, so 20 moves to 60 and 700 to 690, which puts the right edge at 750; 375 stays.
    for (const Case& c : {Case{700, 120, 690}, Case{20, 120, 60}, Case{375, 120, 375}})
        EXPECT_FLOAT_EQ(fight::clampDamageX(c.x, c.width), c.placed) << c.x;
}

TEST_F(ArenaFightTest, ANegativeDamageIsRefusedAndTakesNone) {
    const struct {
        std::int64_t damage, taken;
        const char* refusal;  // empty: none
    } cases[] = {{400, 400, ""},
                 {0, 0, ""},
                 {-1, 0, "FightDetailMsg.damage -1 is negative; refused"},
                 {std::numeric_limits<std::int64_t>::min(), 0,
                  "FightDetailMsg.damage -9223372036854775808 is negative"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.damage);
        auto* window = fightWindow();
        ASSERT_NE(window, nullptr);
        // A hit is written as whether the player strikes, the damage and whether it is critical;
        // the second argument is whether the player wins.
        auto resp = fight({{true, 0, false}}, true);
        // The raw value is set on the finished message, so the case reaches the client just as a
        // server would send it.
        resp.mutable_fightresult()->mutable_detail(0)->set_damage(c.damage);
        errors.clear();
        deliver(ProtoColID::S_ARENA_ATTACK, resp);
        // No frame is needed: the first hit's data is filled in while the answer is handled.
        EXPECT_EQ(window->contextData->fightRoundData.damage, c.taken);
        if (*c.refusal) {
            EXPECT_TRUE(loggedError(c.refusal)) << ::testing::PrintToString(errors);
        } else {
            EXPECT_TRUE(errors.empty()) << ::testing::PrintToString(errors);
        }
        ui->DestroyWindow({ViewType::ArenaFight});
        frames(5);
    }
}

TEST_F(ArenaFightTest, ANegativeTalentExperienceOrArenaScoreShowsNone) {
    // Both fields obey the same rule, so one table runs twice, with the field's name forming the
    // start of the expected error.
    for (const bool exp : {true, false}) {
        const std::string field = exp ? "FightResult.heroTalentExp " : "FightResultMsg.score ";
        for (const auto& [value, shown] :
             {std::pair{0, "0"}, std::pair{12, "12"},
              std::pair{std::numeric_limits<std::int32_t>::max(), "2147483647"}, std::pair{-1, "0"},
              std::pair{std::numeric_limits<std::int32_t>::min(), "0"}}) {
            SCOPED_TRACE(field + std::to_string(value));
            auto* window = fightWindow();
            ASSERT_NE(window, nullptr);
            auto resp = fight({{true, 400, false}}, true);
            if (exp)
                resp.mutable_fightresult()->set_herotalentexp(value);
            else
                resp.mutable_fightresult()->set_score(value);
            errors.clear();
            deliver(ProtoColID::S_ARENA_ATTACK, resp);
            // Checked in both directions: a negative value must be logged, and a valid one, the
            // 32-bit maximum included, must not.
            EXPECT_EQ(loggedError(field + std::to_string(value) + " is outside"), value < 0)
                << ::testing::PrintToString(errors);
            frames(300);
            auto* won = shownWindow<ArenaBattleWinView>(ViewType::ArenaBattleWin);
            ASSERT_NE(won, nullptr);
            // The dialog holds its data as a base type, and the win's own fields need the cast.
            const auto& dialog = dynamic_cast<ArenaBattleWinCxtData&>(*won->contextData);
            EXPECT_EQ(exp ? dialog.txt_expNum : dialog.txtScore, shown);
            ui->DestroyWindow({ViewType::ArenaBattleWin});
            ui->DestroyWindow({ViewType::ArenaFight});
            frames(5);
        }
    }
}

// The total arrives as a 64-bit number but is accepted up to the 32-bit maximum. A refused talent
// leaves the health alone, and a refused total leaves the talent alone.
TEST_F(ArenaFightTest, AFightersTalentOrTotalHealthOutsideACountsRangeShowsNone) {
    const struct {
        std::int32_t talent;
        std::int64_t total;
        const char* talentShown;
        double maxHp;
        const char* refusal;  // empty: none
    } cases[] = {{100, 1000, "100", 1000, ""},
                 {-1, 1000, "0", 1000, "HeroStatus.talent -1 is outside 0..2147483647"},
                 {std::numeric_limits<std::int32_t>::min(), 1000, "0", 1000, "HeroStatus.talent -2147483648"},
                 {100, -1, "100", 0, "HeroStatus.totalBlood -1 is outside 0..2147483647"},
                 {100, std::numeric_limits<std::int64_t>::max(), "100", 0,
                  "HeroStatus.totalBlood 9223372036854775807 is outside"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.talent) + " " + std::to_string(c.total));
        auto* window = fightWindow();
        ASSERT_NE(window, nullptr);
        auto resp = fight({{true, 400, false}}, true);
        // The player strikes in this hit, so the defending hero is the enemy whose data is read
        // below.
        auto* foe = resp.mutable_fightresult()->mutable_detail(0)->mutable_defensehero();
        foe->set_talent(c.talent);
        foe->set_totalblood(c.total);
        errors.clear();
        deliver(ProtoColID::S_ARENA_ATTACK, resp);
        const auto& enemy = window->contextData->enemyHeroData;
        // The expected text goes through the same number formatting as the shown one, so the
        // comparison does not depend on that format.
        EXPECT_EQ(enemy.talentValue,
                  vell::core::StringFormat::getFashionFormat(std::string_view(c.talentShown)));
        EXPECT_DOUBLE_EQ(enemy.maxHpValue, c.maxHp);
        // With a refused total the maximum is 0, and these two bounds then force the current
        // health to 0 as well, whatever the hit left.
        EXPECT_GE(enemy.curHpValue, 0);
        EXPECT_LE(enemy.curHpValue, enemy.maxHpValue);
        if (*c.refusal) {
            EXPECT_TRUE(loggedError(c.refusal)) << ::testing::PrintToString(errors);
        } else {
            EXPECT_TRUE(errors.empty()) << ::testing::PrintToString(errors);
        }
        ui->DestroyWindow({ViewType::ArenaFight});
        frames(5);
    }
}

TEST_F(ArenaFightTest, HitsPlayOneByOneThenTheWinLeadsToTheRound) {
    auto* window = fightWindow();
    ASSERT_NE(window, nullptr);
    const auto sent = lastSent<moraline::AttackReq>(ProtoColID::S_ARENA_ATTACK);
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->heroid(), 2);
    // The status is pushed before the answer, because it decides which screen follows the result:
    // 2 leads back to the round.
    pushArena(2);
    deliver(ProtoColID::S_ARENA_ATTACK, fight({{true, 400, false}, {false, 150, true}}, true, {{4004, "3"}}));
    // Refers to the fight window's data, so it is not read after the win is tapped away, when that
    // window is destroyed.
    auto& d = *window->contextData;
    EXPECT_TRUE(d.canFight);
    EXPECT_EQ(d.curStep, 1);
    // The data holds the health after the hit at once, 1000 - 400 = 600, before anything has been
    // played.
    EXPECT_DOUBLE_EQ(d.enemyHeroData.curHpValue, 600);
    EXPECT_FALSE(d.fightRoundData.isLastRound);
    frames(150);
    EXPECT_EQ(d.curStep, 2) << "the second hit after the first one's 2 s";
    EXPECT_TRUE(d.fightRoundData.isCript);
    // The second hit is the enemy's, so the player's side drops: 1000 - 150 = 850.
    EXPECT_DOUBLE_EQ(d.myHeroData.curHpValue, 850);
    // The last hit is still playing, and the result has to wait for it.
    EXPECT_EQ(shownWindow<ArenaBattleWinView>(ViewType::ArenaBattleWin), nullptr);
    frames(100);
    auto* won = shownWindow<ArenaBattleWinView>(ViewType::ArenaBattleWin);
    ASSERT_NE(won, nullptr);
    const auto& result = dynamic_cast<ArenaBattleWinCxtData&>(*won->contextData);
    EXPECT_EQ(result.itemNums, "3");
    EXPECT_EQ(result.txt_expNum, "12");
    tapAway(ViewType::ArenaBattleWin);
    frames(30);
    EXPECT_EQ(ui->GetGameWindow(ViewType::ArenaFight), nullptr) << "the fight window is destroyed";
    EXPECT_NE(shownWindow<ArenaEnterRoundView>(ViewType::ArenaEnterRound), nullptr);
}

// Once the bars fade in, before the first hit: both fighters stand clear of their bars and names.
TEST_F(ArenaFightTest, TheFightersStandClearOfTheirBarsAndNames) {
    auto* window = fightWindow();
    ASSERT_NE(window, nullptr);
    pushArena(2);
    deliver(ProtoColID::S_ARENA_ATTACK, fight({{true, 400, false}}, true));
    frames(12);
    // Hides the fixture's ui, the window manager, for the rest of this test.
    auto* ui = window->getUI<Bnd::fight::UIArenaFightViewUI>();
    ASSERT_TRUE(ui->mc_blood1->visible() && ui->mc_blood2->visible()) << "the bars are shown";
    // One snapshot serves the checks below, so they all judge the same frame.
    const auto screen = engine::ui::probe::drawn();
    const auto bars = engine::ui::probe::drawnOf(*ui->mc_blood1, screen);
    // Without this, a screen on which nothing is drawn would pass the placement checks.
    EXPECT_FALSE(bars.empty()) << "the player's bar is drawn";
    for (const auto& fault : drawnlayout::placeFaults(screen, ui->name(), {ui->mc_hero1, ui->mc_hero2}))
        ADD_FAILURE() << fault;
    for (const auto& fault : drawnlayout::figureFaults(screen, ui->name())) ADD_FAILURE() << fault;
}

// The bars show health as drawn: full at the start, the struck fighter's cut to what it has left.
TEST_F(ArenaFightTest, AHitShortensTheStruckFightersBarAsDrawn) {
    auto* window = fightWindow();
    ASSERT_NE(window, nullptr);
    pushArena(2);
    deliver(ProtoColID::S_ARENA_ATTACK, fight({{true, 400, false}}, true));
    auto* ui = window->getUI<Bnd::fight::UIArenaFightViewUI>();
    // Measures the first thing drawn for the bar. A missing bar or one with nothing drawn counts
    // as 0, which then fails the comparisons and does not crash.
    const auto drawnWidth = [](engine::ui::UiObject* bar) {
        const auto drawn = bar ? engine::ui::probe::drawnOf(*bar) : engine::ui::DrawnList{};
        return drawn.empty() ? 0 : drawn.front().rect.width;
    };
    frames(12);
    // Taken before the hit takes effect and used as the measure for both bars afterwards.
    const int full = drawnWidth(ui->mc_blood1->bar);
    EXPECT_GT(full, 300) << "the player's bar is drawn whole";
    EXPECT_EQ(drawnWidth(ui->mc_blood2->bar), full) << "the defender's bar is drawn whole";
    using engine::ui::probe::drawnText;
    EXPECT_EQ(drawnText(*ui->mc_blood2->txt_value), "1000/1000") << "health reads over its maximum";
    frames(100);
    EXPECT_NEAR(window->contextData->enemyHeroData.curHpValue, 600, 0.5);
    // The test does not tie a side to a bar: the longer one is taken as the striker's and the
    // shorter as the struck fighter's.
    const int mine = drawnWidth(ui->mc_blood1->bar), theirs = drawnWidth(ui->mc_blood2->bar);
    EXPECT_EQ(std::max(mine, theirs), full) << "the striker keeps a whole bar";
    // 600 of 1000 is 0.6 of the full width; 3 pixels are allowed for rounding and easing.
    EXPECT_NEAR(std::min(mine, theirs), full * 0.6, 3) << "the struck one shows 600 of 1000";
    const std::string struck = drawnText(*(mine < theirs ? ui->mc_blood1 : ui->mc_blood2)->txt_value);
    EXPECT_EQ(struck, "600/1000");
}

// Out of the fight in the middle of a hit: its beams, bars, numbers and routines stop with the window.
TEST_F(ArenaFightTest, LeavingTheFightMidHitReadsNothingOfIt) {
    // Passes the fixture's frame stepping on to the sweep; the call needs this, since the lambda
    // hides the method's name.
    const auto frames = [this](int n) { this->frames(n); };
    // The first function opens the window and the second starts a fight of two hits. The frame
    // counts run from the start up to 160, which is past the 150 by which the second hit is
    // current in the test above.
    waysout::sweep(
        ViewType::ArenaFight, [&] { ASSERT_NE(fightWindow(), nullptr); },
        [&] {
            pushArena(2);
            deliver(ProtoColID::S_ARENA_ATTACK,
                    fight({{true, 400, false}, {false, 150, true}}, true, {{4004, "3"}}));
        },
        frames, {2, 40, 80, 110, 160});
}

TEST_F(ArenaFightTest, AWonFightWithABoxWaitingOpensTheBoxesAndTheSkipShowsTheResult) {
    auto* window = fightWindow();
    ASSERT_NE(window, nullptr);
    // Status 3 means a box is waiting, so the result leads to the boxes and not to the round.
    pushArena(3);
    // 400 and 600 together take the defender's whole 1000. Played out, the two hits last far
    // longer than the 30 frames allowed after the skip.
    deliver(ProtoColID::S_ARENA_ATTACK, fight({{true, 400, false}, {true, 600, false}}, true));
    ASSERT_TRUE(tap(*window, "btn_auto"));
    frames(30);
    auto* won = shownWindow<ArenaBattleWinView>(ViewType::ArenaBattleWin);
    ASSERT_NE(won, nullptr);
    EXPECT_TRUE(dynamic_cast<ArenaBattleWinCxtData&>(*won->contextData).itemNums.empty())
        << "no reward: item 0";
    tapAway(ViewType::ArenaBattleWin);
    EXPECT_NE(shownWindow<ArenaTreasureBoxAwardView>(ViewType::ArenaTreasureBoxAward), nullptr);
    EXPECT_NE(shownWindow<ArenaFightView>(ViewType::ArenaFight), nullptr)
        << "the fight stays under the boxes";
}

// A reward's count is the server's amount: an entry whose count is none is refused and not shown.
TEST_F(ArenaFightTest, ARewardWhoseCountIsNoAmountIsLeftOut) {
    // The count arrives as text. An empty one is refused like a negative one, and "2" shows that a
    // valid count passes by the same path.
    const struct {
        const char* value;
        std::size_t shown;
    } cases[] = {{"-1", 0}, {"-2147483648", 0}, {"", 0}, {"2", 1}};
    for (const auto& c : cases) {
        auto* window = fightWindow();
        ASSERT_NE(window, nullptr) << c.value;
        deliver(ProtoColID::S_ARENA_ATTACK, fight({{true, 400, false}}, true, {{4004, c.value}}));
        EXPECT_EQ(window->contextData->rewardList.size(), c.shown) << c.value;
        ui->DestroyWindow({ViewType::ArenaFight});
        frames(2);
    }
}

TEST_F(ArenaFightTest, ALostFightGoesHomeAndTheFightRecordIsKept) {
    auto* window = fightWindow();
    ASSERT_NE(window, nullptr);
    pushArena(2);
    // A single hit of 1000 takes all of the player's health.
    auto lost = fight({{false, 1000, false}}, false);
    // The finish data closes the whole round, so the fight ends at the home screen although the
    // status pushed is 2. The score change may be negative.
    lost.mutable_finishdata()->set_beatbuildingnum(0);
    lost.mutable_finishdata()->set_score(-10);
    deliver(ProtoColID::S_ARENA_ATTACK, lost);
    EXPECT_TRUE(mgr->gameRecord);
    // The id is the one the fixture entered the round with.
    EXPECT_EQ(mgr->curFightHeroID, 1);
    // At 110 frames the hit is still playing and the lost dialog must not be there; 100 more bring
    // it up.
    frames(110);
    EXPECT_EQ(shownWindow<ArenaBattleFailedView>(ViewType::ArenaBattleFailed), nullptr)
        << window->contextData->curStep;
    frames(100);
    ASSERT_NE(shownWindow<ArenaBattleFailedView>(ViewType::ArenaBattleFailed), nullptr);
    tapAway(ViewType::ArenaBattleFailed);
    frames(30);
    EXPECT_NE(shownWindow<ArenaHomeView>(ViewType::ArenaHome), nullptr);
}

TEST_F(ArenaFightTest, AnAnswerWithoutHitsLeavesForTheStatusScreenWithoutTheLostDialog) {
    struct Case {
        int status;
        bool refused;
        ViewType next;
    };
    // Two ways to get no hits: a successful answer that names a winner but has no details, and a
    // refusal with ret 9. The status alone picks the next screen.
    for (const Case& c : {Case{2, false, ViewType::ArenaEnterRound}, Case{0, true, ViewType::ArenaHome}}) {
        ASSERT_NE(fightWindow(), nullptr);
        pushArena(c.status);
        moraline::AttackResp empty;
        empty.set_ret(c.refused ? 9 : 0);
        if (!c.refused) empty.mutable_fightresult()->set_winid(arenatest::kSelf);
        deliver(ProtoColID::S_ARENA_ATTACK, empty);
        frames(30);
        EXPECT_EQ(ui->GetGameWindow(ViewType::ArenaFight), nullptr) << c.status;
        EXPECT_EQ(shownWindow<ArenaBattleFailedView>(ViewType::ArenaBattleFailed), nullptr);
        auto* next = ui->GetGameWindow(c.next);
        // A window can exist without being shown, so both are asked.
        EXPECT_TRUE(next && next->isShown) << c.status;
        DestroyArena(*ui);
        frames(2);
        // Another case follows this one and opens a fight again, so the opponent and the round are
        // set up anew as in the fixture.
        if (c.status == 2) {
            mgr->MatchReq();
            answerMatch(opponent(arenatest::kFoe, {1}));
            mgr->EnterRoundReq(1);
            answerRound(round({{2, false}}));
        }
    }
}

// Joins the sweep to the fight fixture, so its cases start with the opponent and round in place.
struct ArenaFightSweepTest : windowsweep::WindowSweep<ArenaFightTest> {};

TEST_F(ArenaFightSweepTest, AFightPlayingLooksUpNothingItsPackageLacks) {
    const windowsweep::Shown shown[] = {
        {ViewType::ArenaFight, "before the attack", [this] { showArenaFight(*ui, 2); }},
        {ViewType::ArenaFight, "an attack playing",
         [this] {
             showArenaFight(*ui, 2);
             frames(2);
             // One plain hit by the player and one critical by the enemy, so that both directions
             // and both kinds are played. Zero damage keeps both fighters at the health they had.
             deliver(ProtoColID::S_ARENA_ATTACK, fight({{true, 0, false}, {false, 0, true}}, true));
         }},
    };
    openShown(shown);
    failOnWarnings();
}

}  // namespace
