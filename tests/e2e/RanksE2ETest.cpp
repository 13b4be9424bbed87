// The turntable and the rankings against the local game server: the lucky wheel drawn once and ten
// times and spun to the server's cells, a leaderboard and the hall of fame with its holder.
#include <gtest/gtest.h>

#include "net/messages/ProtoColID.h"
#include "tests/e2e/ClientFixture.h"

namespace {

using namespace std::chrono_literals;

class RanksE2ETest : public e2e::ClientFixture {};

TEST_F(RanksE2ETest, TheRanksStepSpinsTheWheelAndReadsTheBoards) {
    startServer();
    tour = {"ranks"};
    startReturningClient();
    ASSERT_TRUE(runUntil([&] { return sawScreen("tour: ranks"); }, 60s)) << screenText();
    EXPECT_TRUE(sawScreen("tour: ranks ok")) << screenText();
    EXPECT_TRUE(sawScreen("spin of 1: the draw's data sends the wheel to cell 6")) << screenText();
    EXPECT_TRUE(sawScreen("spin of 10: the draw's data sends the wheel to cell 3")) << screenText();
    EXPECT_TRUE(sawScreen("prizes of the spin of 10: ")) << screenText();
    EXPECT_TRUE(sawScreen("leaderboard menu: \"")) << screenText();
    EXPECT_TRUE(sawScreen("hall of fame: \"艾達 | 金幣之王")) << screenText();
    EXPECT_GE(server->received(ProtoColID::S_GET_ACTIVITY_SELECTED_REWARD), 2);
    EXPECT_GE(server->received(ProtoColID::S_GET_HALL_FAME_LIST), 1);
}

}  // namespace
