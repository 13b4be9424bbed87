// The dungeon against the local game server: the headless player's dungeon step opens the chapter
// map, fights a normal stage's two enemies with auto fight, reads the results and the next stage's
// reward preview.
#include <gtest/gtest.h>

#include "net/messages/ProtoColID.h"
#include "tests/e2e/ClientFixture.h"

namespace {

using namespace std::chrono_literals;

class DungeonE2ETest : public e2e::ClientFixture {};

TEST_F(DungeonE2ETest, TheDungeonStepFightsAStageWithAutoFight) {
    startServer();
    tour = {"dungeon"};
    startReturningClient();
    ASSERT_TRUE(runUntil([&] { return sawScreen("tour: dungeon"); }, 60s)) << screenText();
    EXPECT_TRUE(sawScreen("tour: dungeon ok")) << screenText();
    EXPECT_EQ(server->received(ProtoColID::U_DUNGEON_FIGHT), 2) << "one request an enemy, no input between";
    EXPECT_TRUE(sawScreen("dungeon: fight: 1/2, ")) << screenText();
    EXPECT_TRUE(sawScreen("dungeon: preview of stage 103")) << screenText();
}

}  // namespace
