// The union boss against the local game server: the leader opens a boss with union wealth, the
// pushed boss list shows it open, one attack is played back and its result shows.
#include <gtest/gtest.h>

#include "game/union/UnionDataMgr.h"
#include "net/messages/ProtoColID.h"
#include "tests/e2e/ClientFixture.h"

namespace {

using namespace std::chrono_literals;

class UnionBossE2ETest : public e2e::ClientFixture {};

TEST_F(UnionBossE2ETest, TheLeaderOpensABossAndAttacksItOnce) {
    // The union as its management leaves it: renamed, three members, the player its leader.
    addScenario("union-managed");
    startServer();
    tour = {"union-boss"};
    startReturningClient();
    ASSERT_TRUE(runUntil([&] { return sawScreen("tour: union-boss"); }, 60s)) << screenText();
    EXPECT_TRUE(sawScreen("tour: union-boss ok")) << screenText();
    EXPECT_TRUE(sawScreen("the boss is open")) << screenText();
    EXPECT_TRUE(sawScreen("lost: ")) << screenText();
    EXPECT_EQ(server->received(ProtoColID::S_OPEN_UNION_BOSS), 1);
    EXPECT_EQ(server->received(ProtoColID::S_ATTACK_UNION_BOSS), 1);
    ASSERT_NE(UnionDataMgr::getInstance(), nullptr);
    EXPECT_DOUBLE_EQ(UnionDataMgr::getInstance()->getBossBoold(1), 4200000);
}

}  // namespace
