// Union management against the local game server: the leader opens the management window,
// accepts the application the server sends, changes a member's post and renames the union.
#include <gtest/gtest.h>

#include "game/union/UnionDataMgr.h"
#include "net/messages/ProtoColID.h"
#include "tests/e2e/ClientFixture.h"

namespace {

using namespace std::chrono_literals;

class UnionMgmtE2ETest : public e2e::ClientFixture {};

TEST_F(UnionMgmtE2ETest, TheLeaderAcceptsChangesAPostAndRenames) {
    // The player leads the union that the union step creates.
    addScenario("union-leader");
    startServer();
    tour = {"union-admin"};
    startReturningClient();
    ASSERT_TRUE(runUntil([&] { return sawScreen("tour: union-admin"); }, 60s)) << screenText();
    EXPECT_TRUE(sawScreen("tour: union-admin ok")) << screenText();
    // The member list as drawn; the page's red dot may come before it.
    EXPECT_TRUE(sawScreen("management: member list \"")) << screenText();
    EXPECT_TRUE(sawScreen("3/15 | 小德 | 經理 | 1.2K")) << screenText();
    EXPECT_TRUE(sawScreen("applications: \"艾達 |")) << screenText();
    EXPECT_TRUE(sawScreen("托馬 is made an elite member")) << screenText();
    EXPECT_GE(server->received(ProtoColID::S_LOOK_UNION_MEMBER_INFO), 2);
    EXPECT_EQ(server->received(ProtoColID::S_DEAL_UNION_APPLY), 1);
    EXPECT_EQ(server->received(ProtoColID::S_CHANGE_UNION_POSITION), 1);
    EXPECT_EQ(server->received(ProtoColID::S_CHANGE_UNION_NAME), 1);
    ASSERT_NE(UnionDataMgr::getInstance(), nullptr);
    EXPECT_EQ(UnionDataMgr::getInstance()->unionName(), "絲絨巷");
}

}  // namespace
