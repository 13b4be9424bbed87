// The merge game against the local game server: the headless player's merge step opens the game
// with its hero and strength and makes four swipes; each move's score and strength arrive by push.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "core/Language.h"
#include "net/messages/ProtoColID.h"
#include "tests/e2e/ClientFixture.h"

namespace {

using namespace std::chrono_literals;

class MergeE2ETest : public e2e::ClientFixture {};

TEST_F(MergeE2ETest, TheMergeStepMakesFourMovesAndReadsEachSync) {
    startServer();
    tour = {"merge"};
    startReturningClient();
    ASSERT_TRUE(runUntil([&] { return sawScreen("tour: merge"); }, 60s)) << screenText();
    EXPECT_TRUE(sawScreen("tour: merge ok")) << screenText();
    EXPECT_EQ(server->received(ProtoColID::S_GET_MERGE_GAME), 1);
    EXPECT_EQ(server->received(ProtoColID::S_MERGE_GAME_MOVE), 4);
    EXPECT_TRUE(
        sawScreen("merge: swipe 2 up: the game data's board 2 0 0 1 / 2 0 0 0 / 0 0 0 0 / 0 1 0 0, score 20, "
                  "strength 8"))
        << screenText();
    EXPECT_TRUE(
        sawScreen("merge: swipe 4 right: the game data's board 0 0 3 2 / 0 0 0 0 / 1 0 0 0 / 0 0 0 2, score "
                  "70, strength 6"))
        << screenText();
    // The game screen's own line shows its strength, the props owned and the hero's intimacy label.
    const auto screenShows = [&](std::string_view text) {
        for (const auto& line : screen)
            if ((line.starts_with("window shown: GameMainMergeView:") ||
                 line.starts_with("window GameMainMergeView now shows:")) &&
                line.find(text) != std::string::npos)
                return true;
        return false;
    };
    for (const std::string& text : {std::string("10/30"), vell::core::Language::getText("brick_txt_xy") + "5",
                                    vell::core::Language::getText("piece_txt_qmd")})
        EXPECT_TRUE(screenShows(text)) << text << "\n" << screenText();
}

}  // namespace
