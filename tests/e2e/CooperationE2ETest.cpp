// The cooperation against the local game server: the headless player publishes an offer of an open
// entry to all players, then accepts another player's request from the apprentice home and sees the
// success; each entry's new state arrives by the cooperation push.
#include <gtest/gtest.h>

#include "game/apprentices/ApprenticeDataMgr.h"
#include "net/messages/ProtoColID.h"
#include "tests/e2e/ClientFixture.h"

namespace {

using namespace std::chrono_literals;

class CooperationE2ETest : public e2e::ClientFixture {};

TEST_F(CooperationE2ETest, TheCooperationStepPublishesAndAcceptsARequest) {
    startServer();
    tour = {"cooperation"};
    startReturningClient();
    ASSERT_TRUE(runUntil([&] { return sawScreen("tour: cooperation"); }, 60s)) << screenText();
    EXPECT_TRUE(sawScreen("tour: cooperation ok")) << screenText();
    EXPECT_TRUE(sawScreen("success: ")) << screenText();
    EXPECT_EQ(server->received(ProtoColID::S_COOPERATION_SERVER_PUBLISH), 1);
    EXPECT_EQ(server->received(ProtoColID::S_COOPERATION_DEAL_PLAYER), 1);
    auto* mgr = ApprenticeDataMgr::getInstance();
    ASSERT_NE(mgr, nullptr);
    const auto offered = mgr->getCooperationDataData(98001);
    ASSERT_NE(offered, nullptr);
    EXPECT_EQ(offered->data.status(), 1) << "published";
    EXPECT_EQ(mgr->getCooperationDataData(98002), nullptr) << "the partnered entry left with its success";
}

}  // namespace
