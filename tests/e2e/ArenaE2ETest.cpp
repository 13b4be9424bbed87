// The arena against the local game server: the headless player's arena step opens the home, matches
// an opponent, attacks once, plays the fight back hit by hit and opens the reward box.
#include <gtest/gtest.h>

#include "net/messages/ProtoColID.h"
#include "tests/e2e/ClientFixture.h"

namespace {

using namespace std::chrono_literals;

class ArenaE2ETest : public e2e::ClientFixture {};

TEST_F(ArenaE2ETest, TheArenaStepFightsOnceAndOpensTheRewardBox) {
    startServer();
    tour = {"arena"};
    startReturningClient();
    ASSERT_TRUE(runUntil([&] { return sawScreen("tour: arena"); }, 60s)) << screenText();
    EXPECT_TRUE(sawScreen("tour: arena ok")) << screenText();
    EXPECT_EQ(server->received(ProtoColID::S_ARENA_MATCH), 1);
    EXPECT_EQ(server->received(ProtoColID::S_ARENA_ATTACK), 1);
    EXPECT_EQ(server->received(ProtoColID::S_GET_BOX_REWARD), 1);
    EXPECT_TRUE(sawScreen("arena: the fight data's hit 1: you hit for 400")) << screenText();
    EXPECT_TRUE(sawScreen("arena: the fight data's hit 2: defender hit for 150 (critical)")) << screenText();
    EXPECT_TRUE(sawScreen("arena: the fight data's hit 3: you hit for 600")) << screenText();
    EXPECT_TRUE(sawScreen("arena: fight won: \"勝利 |")) << screenText();
}

}  // namespace
