// The arena's second step against the local game server: a challenge from the home's notices into a
// round where a buff is bought, the visitor records with a search by id, the arena ranking with the
// player's own place, and the heroes' gains.
#include <gtest/gtest.h>

#include <optional>

#include "net/messages/ProtoColID.h"
#include "net/messages/arena.pb.h"
#include "tests/e2e/ClientFixture.h"

namespace {

using namespace std::chrono_literals;

class ArenaExtrasE2ETest : public e2e::ClientFixture {
  protected:
    template <class T>
    std::optional<T> lastRequest(std::int32_t id) const {
        std::optional<T> found;
        for (const auto& frame : server->received())
            if (frame.msgId == id) {
                T request;
                if (request.ParseFromString(frame.body)) found = request;
            }
        return found;
    }
};

TEST_F(ArenaExtrasE2ETest, TheStepChallengesBuysABuffSearchesAndShowsTheRankingAndGains) {
    startServer();
    tour = {"arena-extras"};
    startReturningClient();
    ASSERT_TRUE(runUntil([&] { return sawScreen("tour: arena-extras"); }, 60s)) << screenText();
    EXPECT_TRUE(sawScreen("tour: arena-extras ok")) << screenText();
    const auto challenge = lastRequest<moraline::ChallengeReq>(ProtoColID::S_ARENA_CHALLENGE);
    ASSERT_TRUE(challenge);
    EXPECT_EQ(challenge->defenderid(), 200002);
    EXPECT_EQ(challenge->type(), 2) << "a challenge from the notices travels as type 2";
    EXPECT_EQ(server->received(ProtoColID::S_ARENA_BUY_BUFF), 1);
    EXPECT_EQ(server->received(ProtoColID::S_GET_ARENA_DEFENSE_RECORD), 1);
    EXPECT_EQ(server->received(ProtoColID::S_GET_ARENA_ENEMY_DATA), 1);
    const auto search =
        lastRequest<moraline::GetPurseAttackDataReq>(ProtoColID::S_GET_ARENA_PURSE_ATTACK_DATA);
    ASSERT_TRUE(search);
    EXPECT_EQ(search->userid(), 200002);
    EXPECT_TRUE(sawScreen("arena-extras: visitor \"2 | 絲絨 |"))
        << "the latest record first: " << screenText();
    EXPECT_TRUE(sawScreen("arena-extras: found \"雷文 |")) << screenText();
    EXPECT_TRUE(sawScreen("arena-extras: own place \"2 |")) << screenText();
    EXPECT_TRUE(sawScreen("arena-extras: gains ")) << screenText();
}

}  // namespace
