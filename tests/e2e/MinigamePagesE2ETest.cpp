// The mini-game pages against the local game server: the headless player opens both games' activity
// pages (each first visit brings up the special reward), their rank rewards, ranking lists and reward
// tracks, and claims the brick game's first threshold, seen claimed in the pushed activity record.
#include <gtest/gtest.h>

#include "game/base/ActivityDataMgr.h"
#include "net/messages/ProtoColID.h"
#include "tests/e2e/ClientFixture.h"

namespace {

using namespace std::chrono_literals;

// The special reward comes once per program run; each client here is a run of its own.
class MinigamePagesE2ETest : public e2e::ClientFixture {
  protected:
    // A line of the screen trace on which `window` shows `text`.
    bool windowShowed(std::string_view window, std::string_view text) const {
        const std::string opened = "window shown: " + std::string(window) + ":";
        const std::string changed = "window " + std::string(window) + " now shows:";
        for (const auto& line : screen)
            if ((line.starts_with(opened) || line.starts_with(changed)) &&
                line.find(text) != std::string::npos)
                return true;
        return false;
    }
};

TEST_F(MinigamePagesE2ETest, ThePagesStepVisitsBothGamesAndClaimsOneReward) {
    startServer();
    tour = {"minigame-pages"};
    startReturningClient();
    ASSERT_TRUE(runUntil([&] { return sawScreen("tour: minigame-pages"); }, 60s)) << screenText();
    EXPECT_TRUE(sawScreen("tour: minigame-pages ok")) << screenText();
    EXPECT_TRUE(sawScreen("brick page: ")) << screenText();
    EXPECT_TRUE(sawScreen("merge page: ")) << screenText();
    EXPECT_TRUE(sawScreen("top: 1. ")) << screenText();
    EXPECT_TRUE(sawScreen("brick reward claimed: ")) << screenText();
    EXPECT_TRUE(sawScreen("brick record ActivityMSG9001: threshold 100 claimed")) << screenText();
    // What the pages show, as the screen trace reads them.
    const struct {
        const char* window;
        const char* text;
    } shown[] = {
        {"PetOfParadiseView", "萌宠乐园"},           {"PetOfParadiseView", "我的排名"},
        {"PetOfParadiseView", "活动时间"},           {"MergeActiveMainView", "幸运时尚"},
        {"PetParadiseRankView", "排名奖励"},         {"PetParadiseRankView", "领取奖励"},
        {"PetParadiseRankView", "冲榜榜单"},         {"PetParadiseRankListView", "冲榜榜单"},
        {"PetParadiseActiveRewardView", "活跃奖励"}, {"PetSpecialRewardView", "特殊奖励"},
        {"PetSpecialRewardView", "前往购买"},
    };
    for (const auto& [window, text] : shown)
        EXPECT_TRUE(windowShowed(window, text)) << window << ": " << text;
    // The brick threshold's claim (in the whole tour the activities step claims a ranking activity's
    // score reward through the same command before it).
    EXPECT_EQ(server->received(ProtoColID::S_GET_ACTIVITY_SELECTED_REWARD), 1);
    EXPECT_GE(server->received(ProtoColID::S_GET_ACTIVITY_RANK), 6);
    auto* activities = ActivityDataMgr::getInstance();
    ASSERT_NE(activities, nullptr);
    auto record = activities->getActivityUserInfo(9001);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->conditiondata(0).status(), 2);
}

}  // namespace
