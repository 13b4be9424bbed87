// The journey against the local game server: the headless player travels once and quick-travels once;
// the strength left arrives by the travel-data push after each.
#include <gtest/gtest.h>

#include "game/apprentices/ApprenticeDataMgr.h"
#include "game/apprentices/JourneyDataMgr.h"
#include "net/messages/ProtoColID.h"
#include "tests/e2e/ClientFixture.h"

namespace {

using namespace std::chrono_literals;

class JourneyE2ETest : public e2e::ClientFixture {};

// The client runs inside the test process, so once the step has ended the checks can read the data
// managers directly, next to the frames the server counted and the lines the player saw.
TEST_F(JourneyE2ETest, TheJourneyStepTravelsAndQuickTravelsOnce) {
    startServer();
    tour = {"journey"};
    startReturningClient();
    // The shorter text matches the step's result line whether it reports ok or failed, so a failed
    // step ends the wait early and the next check tells which it was.
    ASSERT_TRUE(runUntil([&] { return sawScreen("tour: journey"); }, 60s)) << screenText();
    EXPECT_TRUE(sawScreen("tour: journey ok")) << screenText();
    EXPECT_EQ(server->received(ProtoColID::S_TRAVEL), 1);
    EXPECT_EQ(server->received(ProtoColID::S_QUICK_TRAVEL), 1);
    EXPECT_TRUE(sawScreen("a hero visits")) << screenText();
    EXPECT_TRUE(sawScreen("strength left in the travel data: 4")) << screenText();
    bool summed = false;
    // The separators on both sides pin the whole cell: a line with 1200 or 2000 doesn't count as
    // 200.
    for (const auto& line : screen)
        summed =
            summed || (line.starts_with("quick travel: ") && line.find(" | 200 | ") != std::string::npos);
    EXPECT_TRUE(summed) << "the gold of the quick travel's NPCs, summed\n" << screenText();
    ASSERT_NE(JourneyDataMgr::getInstance(), nullptr);
    // The 4 printed on the way is no longer current here: the data holds what the last push left.
    EXPECT_EQ(JourneyDataMgr::getInstance()->TData()._strength, 0);
    EXPECT_EQ(JourneyDataMgr::getInstance()->TData()._fortune, 72);
    ASSERT_NE(ApprenticeDataMgr::getInstance(), nullptr);
    EXPECT_NE(ApprenticeDataMgr::getInstance()->getApprenticeData(9001), nullptr);
}

}  // namespace
