// A recharge against the local game server: the headless player's VIP step buys one recharge item
// through the desktop test store; the order, the delivery and the new VIP state come from the server.
#include <gtest/gtest.h>

#include "game/commerce/VipDataMgr.h"
#include "game/tasks/SystemDataMgr.h"
#include "net/messages/ProtoColID.h"
#include "tests/e2e/ClientFixture.h"

namespace {

using namespace std::chrono_literals;

class VipE2ETest : public e2e::ClientFixture {};

TEST_F(VipE2ETest, TheVipStepBuysOneRechargeItemAndReadsTheNewVipState) {
    startServer();
    tour = {"activities", "vip"};  // the login pop-ups cover the windows until they are closed
    startReturningClient();
    ASSERT_TRUE(runUntil([&] { return sawScreen("tour: vip"); }, 60s)) << screenText();
    EXPECT_TRUE(sawScreen("tour: vip ok")) << screenText();
    EXPECT_EQ(server->received(ProtoColID::S_PRE_CHARGE), 1);
    EXPECT_TRUE(sawScreen("delivery: ")) << screenText();
    EXPECT_TRUE(sawScreen("after: the VIP data: level 1, experience 60")) << screenText();
    ASSERT_NE(VipDataMgr::getInstance(), nullptr);
    EXPECT_EQ(VipDataMgr::getInstance()->vipLevel->Value(), 1);
    // The login pushes: the features the server opened.
    ASSERT_NE(SystemDataMgr::getInstance(), nullptr);
    EXPECT_TRUE(SystemDataMgr::getInstance()->isOpenedByServer(1700));
}

}  // namespace
