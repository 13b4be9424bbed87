// The union's buildings against the local game server: the officer donates to construction and the
// pushed union and member values show, then buys a good with contribution.
#include <gtest/gtest.h>

#include "game/union/UnionDataMgr.h"
#include "net/messages/ProtoColID.h"
#include "tests/e2e/ClientFixture.h"

namespace {

using namespace std::chrono_literals;

class UnionBuildingsE2ETest : public e2e::ClientFixture {};

TEST_F(UnionBuildingsE2ETest, TheOfficerDonatesAndBuysWithTheContribution) {
    // The union as its management leaves it: renamed, three members, the player its leader.
    addScenario("union-managed");
    startServer();
    tour = {"union-boss"};
    startReturningClient();
    ASSERT_TRUE(runUntil([&] { return sawScreen("tour: union-boss"); }, 60s)) << screenText();
    EXPECT_TRUE(sawScreen("tour: union-boss ok")) << screenText();
    EXPECT_EQ(server->received(ProtoColID::S_CONSTRUCT_UNION), 1);
    EXPECT_EQ(server->received(ProtoColID::S_UNION_EXCHANGE), 1);
    EXPECT_EQ(server->received(ProtoColID::S_UNION_RANK_INFO), 1);
    EXPECT_TRUE(sawScreen("construction after: \"返回 | 聯盟 | 絲絨巷 Lv.1 | 財富 | 貢獻 | 300 | 300/1000 |"))
        << screenText();
    EXPECT_TRUE(sawScreen("歷史貢獻：350 | 貢獻 250\"; the good is sold out")) << screenText();
    ASSERT_NE(UnionDataMgr::getInstance(), nullptr);
    EXPECT_EQ(UnionDataMgr::getInstance()->personalContribution(), 250);
    ASSERT_NE(UnionDataMgr::getInstance()->unionShopItemList->Value(), nullptr);
    ASSERT_EQ(UnionDataMgr::getInstance()->unionShopItemList->Value()->size(), 1u);
    EXPECT_EQ(UnionDataMgr::getInstance()->unionShopItemList->Value()->front().num(), 1);
}

}  // namespace
