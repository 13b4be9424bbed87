// The apprentices against the local game server: the headless player opens the apprentice home,
// trains, names and graduates one apprentice each; every result arrives by the next seat push.
#include <gtest/gtest.h>

#include "game/apprentices/ApprenticeDataMgr.h"
#include "net/messages/ProtoColID.h"
#include "tests/e2e/ClientFixture.h"

namespace {

using namespace std::chrono_literals;

class ApprenticesE2ETest : public e2e::ClientFixture {};

TEST_F(ApprenticesE2ETest, TheApprenticeStepTrainsNamesAndGraduates) {
    startServer();
    tour = {"apprentices"};
    startReturningClient();
    ASSERT_TRUE(runUntil([&] { return sawScreen("tour: apprentices"); }, 60s)) << screenText();
    EXPECT_TRUE(sawScreen("tour: apprentices ok")) << screenText();
    EXPECT_EQ(server->received(ProtoColID::S_GET_COOPERATION_APPLY_DATA), 1);
    EXPECT_EQ(server->received(ProtoColID::S_APPRENTICE_TRAIN), 1);
    EXPECT_EQ(server->received(ProtoColID::S_APPRENTICE_CHANGE_NAME), 1);
    EXPECT_EQ(server->received(ProtoColID::S_APPRENTICE_GRADUATE), 1);
    auto* mgr = ApprenticeDataMgr::getInstance();
    ASSERT_NE(mgr, nullptr);
    ASSERT_NE(mgr->getApprenticeData(4601), nullptr);
    EXPECT_EQ(mgr->getApprenticeData(4601)->data.lv(), 4);
    ASSERT_NE(mgr->getApprenticeData(9001), nullptr);
    EXPECT_EQ(mgr->getApprenticeData(9001)->data.name(), "妮娜");
    EXPECT_EQ(mgr->getApprenticeData(4602), nullptr) << "the graduate's seat is free";
}

}  // namespace
