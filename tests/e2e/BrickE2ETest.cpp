// The brick game against the local game server: the headless player's brick step opens the game,
// drags one bar two cells right, plays the turn to its end and reads the board and score.
#include <gtest/gtest.h>

#include "net/messages/ProtoColID.h"
#include "tests/e2e/ClientFixture.h"

namespace {

using namespace std::chrono_literals;

class BrickE2ETest : public e2e::ClientFixture {};

TEST_F(BrickE2ETest, TheBrickStepDragsABarAndPlaysTheTurnToItsEnd) {
    startServer();
    tour = {"brick"};
    startReturningClient();
    ASSERT_TRUE(runUntil([&] { return sawScreen("tour: brick"); }, 60s)) << screenText();
    EXPECT_TRUE(sawScreen("tour: brick ok")) << screenText();
    EXPECT_EQ(server->received(ProtoColID::S_GET_BRICK_GAME), 1);
    EXPECT_EQ(server->received(ProtoColID::S_MOVE_BRICK), 1);
    EXPECT_TRUE(sawScreen("brick: the game data's board ....22.. / 000011.., score 0, strength 10"))
        << screenText();
    EXPECT_TRUE(sawScreen("brick: bar 3 dragged right: the game data's board 333..4.., score 10, strength 9"))
        << screenText();
}

}  // namespace
