// The mini-game pages against the local game server: the headless player opens both games' activity
// pages (each first visit brings up the special reward), their rank rewards, ranking lists and reward
// tracks, and claims the brick game's first threshold, seen claimed in the pushed activity record.
#include <gtest/gtest.h>

#include "core/Language.h"
#include "model/ActivityDataMgr.h"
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
    // The trace's lines of `window`, for a failure's message.
    std::string linesOf(std::string_view window) const {
        std::string all;
        for (const auto& line : screen)
            if (line.find(" " + std::string(window) + ":") != std::string::npos ||
                line.find(" " + std::string(window) + " now") != std::string::npos)
                all += line + "\n";
        return all;
    }
};

TEST_F(MinigamePagesE2ETest, ThePagesStepVisitsBothGamesAndClaimsOneReward) {
    startServer();
    tour = {"minigame-pages"};
    startReturningClient();
    ASSERT_TRUE(runUntil([&] { return sawScreen("tour: minigame-pages"); }, 60s)) << screenText();
    EXPECT_TRUE(sawScreen("tour: minigame-pages ok")) << screenText();
    EXPECT_TRUE(sawScreen("brick page (open in its data): \"")) << screenText();
    EXPECT_TRUE(sawScreen("merge page (open in its data): \"")) << screenText();
    EXPECT_TRUE(sawScreen("排名 | 個人積分 | 玩家名稱 | 1 | 880 |")) << screenText();
    EXPECT_TRUE(sawScreen("brick reward claimed: ")) << screenText();
    EXPECT_TRUE(sawScreen("brick record ActivityMSG9001: threshold 100 claimed")) << screenText();
    // What the pages show, as the screen trace reads them, in the language the client reads.
    const struct {
        const char* window;
        const char* key;
    } shown[] = {
        {"PetOfParadiseView", "brick_txt_mcly"},           {"PetOfParadiseView", "brick_txt_wdpm"},
        {"PetOfParadiseView", "brick_txt_hdsj"},           {"MergeActiveMainView", "piece_txt_xyss"},
        {"PetParadiseRankView", "brick_btn_pmjl"},         {"PetParadiseRankView", "brick_btn_lqjl"},
        {"PetParadiseRankView", "brick_btn_cbbd"},         {"PetParadiseRankListView", "brick_btn_cbbd"},
        {"PetParadiseActiveRewardView", "brick_btn_hyjl"}, {"PetSpecialRewardView", "brick_txt_tsjl2"},
        {"PetSpecialRewardView", "brick_btn_qwgm"},
    };
    for (const auto& [window, key] : shown) {
        const std::string text = vell::core::Language::getText(key);
        EXPECT_TRUE(windowShowed(window, text)) << window << ": " << text << "\n" << linesOf(window);
    }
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
