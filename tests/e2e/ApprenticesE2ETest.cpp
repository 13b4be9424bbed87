// The apprentices against the local game server: the headless player opens the apprentice home, whose
// line follows the request list, and the training window with the three seats and the buy tile.
#include <gtest/gtest.h>

#include "game/apprentices/ApprenticeDataMgr.h"
#include "net/messages/ProtoColID.h"
#include "tests/e2e/ClientFixture.h"

namespace {

using namespace std::chrono_literals;

class ApprenticesE2ETest : public e2e::ClientFixture {};

TEST_F(ApprenticesE2ETest, TheApprenticeStepOpensTheHomeAndTheTrainingWindow) {
    startServer();
    tour = true;
    startClient();
    ASSERT_TRUE(runUntil([&] { return sawScreen("tour: apprentices"); }, 240s)) << screenText();
    EXPECT_TRUE(sawScreen("tour: apprentices ok")) << screenText();
    EXPECT_EQ(server->received(ProtoColID::S_GET_COOPERATION_APPLY_DATA), 1);
    EXPECT_TRUE(sawScreen("seat tile: \"Lina\" Lv.3/10")) << screenText();
    EXPECT_TRUE(sawScreen("seat tile: buy a seat")) << screenText();
    auto* mgr = ApprenticeDataMgr::getInstance();
    ASSERT_NE(mgr, nullptr);
    EXPECT_EQ(mgr->getApprenticeList().size(), 3u);
}

}  // namespace
