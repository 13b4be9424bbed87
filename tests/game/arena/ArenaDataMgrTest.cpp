// The arena's state from the server's pushes: notices capped at 50, the opponent's name, the status
// that clears the opponent and the round, and the attempt arithmetic behind the status red dot.
#include <gtest/gtest.h>

#include "core/TimeCounter.h"
#include "tests/game/arena/ArenaFixture.h"

namespace {

using arenatest::ArenaFixture;

// Adds nothing to the shared fixture; it gives these tests a suite name of their own.
class ArenaDataMgrTest : public ArenaFixture {};

// The numbers fit this arithmetic: the free quota is the smaller of heroes and freeTime, and the
// extra quota is half the heroes beyond freeTime, rounded down. With 7 heroes, freeTime 5 and 6
// fights, that is 5 free and 1 extra. freeLeft is 5 - 6 = -1, not cut at zero, and extraLeft is 5
// + 1 - 6 = 0. With 3 heroes and no fights extraLeft is 3, so it counts unused free attempts as
// well.
TEST(ArenaAttemptsTest, CountsFollowHeroesTunableAndTimes) {
    struct Case {
        int heroes, freeTime, fightTimes;
        std::int32_t freeQuota, freeLeft, extraQuota, extraLeft;
    };
    for (const Case& c : {Case{7, 5, 6, 5, -1, 1, 0}, Case{3, 5, 0, 3, 3, 0, 3}, Case{4, 5, 4, 4, 0, 0, 0},
                          Case{10, 5, 5, 5, 0, 2, 2}, Case{0, 5, 0, 0, 0, 0, 0}}) {
        moraline::ArenaDataMsg data;
        data.set_fighttimes(c.fightTimes);
        // The current time is passed in as 1000, which keeps the cooldown below independent of the
        // clock.
        const auto a = ArenaAttempts::of(data, c.heroes, c.freeTime, 1000);
        EXPECT_EQ(a.freeQuota, c.freeQuota) << c.heroes;
        EXPECT_EQ(a.freeLeft, c.freeLeft) << c.heroes;
        EXPECT_EQ(a.extraQuota, c.extraQuota) << c.heroes;
        EXPECT_EQ(a.extraLeft, c.extraLeft) << c.heroes;
    }
    moraline::ArenaDataMsg cooling;
    cooling.set_nextmatchtime(1090);
    // The cooldown is the next match time less the current time, 1090 - 1000 = 90, and never drops
    // below zero.
    EXPECT_EQ(ArenaAttempts::of(cooling, 1, 5, 1000).cooldownLeft, 90);
    cooling.set_nextmatchtime(900);
    EXPECT_EQ(ArenaAttempts::of(cooling, 1, 5, 1000).cooldownLeft, 0) << "a time in the past";
}

TEST_F(ArenaDataMgrTest, NoticesAreAskedBelowFiftyAndCappedAtFifty) {
    mgr->noticeList.assign(49, notice(1, "A"));
    mgr->GetNoticeReq();
    EXPECT_EQ(sentCount(ProtoColID::S_GET_ARENA_NOTICE), 1u);
    // With 50 held the count of requests must stay at the 1 sent above.
    mgr->noticeList.assign(50, notice(1, "A"));
    mgr->GetNoticeReq();
    EXPECT_EQ(sentCount(ProtoColID::S_GET_ARENA_NOTICE), 1u) << "50 held: nothing sent";

    // Marks the last entry, so the test can see that the push drops this one and not another.
    mgr->noticeList.back() = notice(2, "Oldest");
    moraline::SyncNoticeMsg push;
    *push.mutable_msg() = notice(3, "Newest");
    deliver(ProtoColID::S_SYNC_ARENA_NOTICE, push);
    ASSERT_EQ(mgr->noticeList.size(), 50u);
    EXPECT_EQ(mgr->noticeList.front().attackername(), "Newest");
    EXPECT_NE(mgr->noticeList.back().attackername(), "Oldest");
    // The property carries the newest notice too, for those who watch it and not the list.
    EXPECT_EQ(mgr->firstNoticeMsg->Value()->attackername(), "Newest");
}

TEST_F(ArenaDataMgrTest, AnOpponentWithoutIdGoesByTheNoOneName) {
    mgr->MatchReq();
    // Id 0 stands for no real player, so the name shown comes from the texts and not from the
    // answer.
    answerMatch(opponent(0, {1}));
    ASSERT_TRUE(mgr->matchPlayerData->Value());
    EXPECT_EQ(mgr->getFightPlayerName(), "Nobody");

    mgr->MatchReq();
    // The answer succeeds but carries no opponent, and the earlier one has to stay.
    moraline::MatchResp empty;
    empty.set_ret(0);
    deliver(ProtoColID::S_ARENA_MATCH, empty);
    EXPECT_EQ(mgr->getFightPlayerName(), "Nobody") << "an answer without data changes nothing";
}

TEST_F(ArenaDataMgrTest, StatusReadyClearsTheOpponentAndTheRoundAndTellsTheirSubscribers) {
    mgr->MatchReq();
    answerMatch(opponent(arenatest::kFoe, {1}));
    mgr->EnterRoundReq(1);
    answerRound(round({{2, false}}));
    ASSERT_TRUE(mgr->enterRoundData->Value());
    // Counts changes to an empty opponent. The call flagged as first is skipped, because it is not
    // a change made by the status pushes below.
    int told = 0;
    auto watch = Property<std::shared_ptr<moraline::FinderPlayerData>>::onProperValueChanged(
        ArenaDataMgr::ARENA_MATCH_PLAYER_DATA, [&told](const auto&, const auto& current, bool first) {
            if (!first && !current) ++told;
        });
    // Status 2 comes first to show that a push alone clears nothing; told would be 2 if it did and
    // status 0 told again.
    pushArena(2);
    EXPECT_TRUE(mgr->matchPlayerData->Value()) << "a running round keeps its opponent";
    pushArena(0);
    EXPECT_FALSE(mgr->matchPlayerData->Value());
    EXPECT_FALSE(mgr->enterRoundData->Value());
    EXPECT_EQ(told, 1);
}

// In status 0 the dot needs an attempt left and no cooldown: 4 of 4 used, or 60 seconds to wait,
// puts it out. Statuses 2 and 3 light it regardless, even with 9 fights and a cooldown running.
TEST_F(ArenaDataMgrTest, TheStatusDotFollowsStatusAttemptsAndCooldown) {
    ownHeroes(3);  // with the main role: 4 heroes, 4 free attempts, no extra one
    struct Case {
        int status, fightTimes, cooldown;
        bool dot;
    };
    for (const Case& c : {Case{0, 0, 0, true}, Case{0, 4, 0, false}, Case{0, 1, 60, false},
                          Case{2, 4, 0, true}, Case{3, 9, 60, true}}) {
        // The push carries the moment the cooldown ends, not its length, and 0 means there is
        // none.
        pushArena(c.status, c.fightTimes,
                  c.cooldown ? static_cast<std::int32_t>(vell::core::TimeCounter::now() + c.cooldown) : 0);
        EXPECT_EQ(dot(1), c.dot) << c.status << " " << c.fightTimes << " " << c.cooldown;
    }
    pushArena(0, 0, 0, true);
    EXPECT_TRUE(dot(2)) << "the records dot follows the push";
    // Both dots were lit or could be lit before this, so clearing has to reset the records dot as
    // well as the status.
    mgr->clear();
    EXPECT_FALSE(dot(1));
    EXPECT_FALSE(dot(2));
}

}  // namespace
