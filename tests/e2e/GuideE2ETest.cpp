// The guide step against the local game server: the new player meets the newbie guide on entering
// the game, plays its first steps over the street and the hero list, finishes it through its own
// save, and replays a dungeon scene; the street step then runs as usual.
#include <gtest/gtest.h>

#include "game/tasks/guide/GuideDataMgr.h"
#include "net/messages/ProtoColID.h"
#include "tests/e2e/ClientFixture.h"

namespace {

using namespace std::chrono_literals;

class GuideE2ETest : public e2e::ClientFixture {};

TEST_F(GuideE2ETest, TheNewPlayerPlaysTheGuidesFirstStepsFinishesItAndReplaysAStory) {
    startServer();
    tour = {"guide", "activities", "street"};
    guides = true;
    startClient();
    ASSERT_TRUE(runUntil([&] { return sawScreen("tour: guide"); }, 60s)) << screenText();
    EXPECT_TRUE(sawScreen("tour: guide ok")) << screenText();
    for (const char* line :
         {"the new-player guide starts at step 101", "guide step 101: dialog",
          "the guide points at \"mc_bottom.btn_1\"", "guide step 106: wait",
          "the guide points at \"btn_back\"", "guide step 103: story", "guide step 104: finger move",
          "the new-player guide is finished at step 105", "story step 6 (kind 6)"})
        EXPECT_TRUE(sawScreen(line)) << line << "\n" << screenText();
    // The checkpoint left at step 102, then the skip to the last row.
    EXPECT_EQ(server->received(ProtoColID::S_SAVE_GUIDE_IDX), 2);
    EXPECT_TRUE(logHas("event_109"));
    const auto* guides = GuideDataMgr::getInstance();
    ASSERT_NE(guides, nullptr);
    EXPECT_FALSE(guides->isPlayGuide());
    // The next step of the tour meets no overlay.
    ASSERT_TRUE(runUntil([&] { return sawScreen("tour: street"); }, 60s)) << screenText();
    EXPECT_TRUE(sawScreen("tour: street ok")) << screenText();
}

}  // namespace
