// The street against the local game server: the headless player's street step levels a shop up and
// invests once; the results arrive by the server's pushes.
#include <gtest/gtest.h>

#include "model/BuildeDataMgr.h"
#include "model/Data.h"
#include "net/messages/ProtoColID.h"
#include "tests/e2e/ClientFixture.h"

namespace {

using namespace std::chrono_literals;

class StreetE2ETest : public e2e::ClientFixture {};

TEST_F(StreetE2ETest, TheStreetStepLevelsAShopUpAndInvestsOnce) {
    startServer();
    tour = {"activities", "street"};  // the login pop-ups cover the street until they are closed
    startReturningClient();
    ASSERT_TRUE(runUntil([&] { return sawScreen("tour: street"); }, 60s)) << screenText();
    EXPECT_TRUE(sawScreen("tour: street ok")) << screenText();
    EXPECT_EQ(server->received(ProtoColID::S_UP_BUILDING_LEVEL), 1);
    EXPECT_EQ(server->received(ProtoColID::S_INVESTMENT_REQ), 1);
    ASSERT_NE(BuildeDataMgr::getInstance(), nullptr);
    const BuildeData shop = BuildeDataMgr::getInstance()->getBudilerData(1001);
    EXPECT_EQ(shop.level, 2);
    EXPECT_EQ(shop.status, BuildeData::StatusType::OPEN);
    EXPECT_EQ(Data::getInstance()->userData().gold->Value(), "400");
    EXPECT_TRUE(sawScreen("offline gold: 1.2K")) << "the offline earnings on entry";
    EXPECT_TRUE(sawScreen("after: shop 1001")) << screenText();
    EXPECT_FALSE(logHas("no particle template")) << "the level-up effect's template ships with the client";
}

}  // namespace
