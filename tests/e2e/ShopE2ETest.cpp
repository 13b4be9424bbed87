// The shop step against the local game server: the street window's activity menu built from the
// pushed activities and VIP state, the recharge window's VIP levels, one good bought in the shop
// mall, and star diamonds exchanged for blue ones by the server.
#include <gtest/gtest.h>

#include "model/Data.h"
#include "net/messages/ProtoColID.h"
#include "tests/e2e/ClientFixture.h"

namespace {

using namespace std::chrono_literals;

class ShopE2ETest : public e2e::ClientFixture {};

TEST_F(ShopE2ETest, TheShopStepReadsTheMenuBuysAGoodAndExchangesStarDiamonds) {
    startServer();
    tour = {"shop"};
    startReturningClient();
    ASSERT_TRUE(runUntil([&] { return sawScreen("tour: shop"); }, 60s)) << screenText();
    EXPECT_TRUE(sawScreen("tour: shop ok")) << screenText();
    EXPECT_TRUE(sawScreen("activity menu, side: ")) << screenText();
    EXPECT_TRUE(sawScreen("VIP level ")) << screenText();
    EXPECT_EQ(server->received(ProtoColID::S_SHOP_BUY_ITEM), 1);
    EXPECT_TRUE(sawScreen("before the exchange: the player data holds 12 star diamonds, 10 blue diamonds"))
        << screenText();
    EXPECT_EQ(server->received(ProtoColID::S_EXCHANGE_DIAMOND), 1);
    EXPECT_TRUE(sawScreen("after the exchange: the player data holds 9 star diamonds, 40 blue diamonds"))
        << screenText();
    ASSERT_NE(Data::getInstance(), nullptr);
    EXPECT_EQ(Data::getInstance()->userData().getUserValue(18), 9);
}

}  // namespace
