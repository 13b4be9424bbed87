// The ranking activity detail against the local game server: the detail of the running ranking shows
// the server's leaderboard with the player's rank, and a score reward claimed there comes back as the
// reward pop-up and the pushed record with the threshold claimed.
#include <gtest/gtest.h>

#include "game/activities/ActivitiesLaunchers.h"
#include "game/activities/ranking/RankingActivityDetailView.h"
#include "model/ActivityDataMgr.h"
#include "net/messages/ProtoColID.h"
#include "tests/e2e/ClientFixture.h"
#include "ui/framework/UIMgr.h"

namespace {

using namespace std::chrono_literals;
using vell::ui::UIMgr;
using vell::ui::ViewType;

class ActivityListsE2ETest : public e2e::ClientFixture {};

TEST_F(ActivityListsE2ETest, TheRankingDetailShowsTheBoardAndAScoreRewardIsPaid) {
    startServer();
    startClient();
    ASSERT_TRUE(inGame()) << screenText();
    auto* ui = UIMgr::getInstance();
    showRankingActivityDetailView(*ui, 96101);
    auto detail = [ui] {
        return ui->GetGameWindow<RankingActivityDetailView>(ViewType::RankingActivityDetail);
    };
    ASSERT_TRUE(
        runUntil([&] { return detail() && detail()->model() && !detail()->model()->rankList.empty(); }, 10s))
        << screenText();
    const auto& m = *detail()->model();
    EXPECT_EQ(m.rankList.size(), 4u);
    EXPECT_EQ(m.rankList[0].name.find("[color"), std::string::npos) << m.rankList[0].name;
    EXPECT_EQ(m.myPaiMing, "3");
    EXPECT_EQ(m.myScore, "250");
    ASSERT_EQ(m.rankRewardList.size(), 3u);
    EXPECT_EQ(m.rankRewardList[1].name, "2-3");
    EXPECT_GE(server->received(ProtoColID::S_GET_ACTIVITY_RANK), 1);

    detail()->clickGet(1);
    ASSERT_TRUE(runUntil([] { return shown(ViewType::GetReward); }, 10s)) << screenText();
    EXPECT_EQ(server->received(ProtoColID::S_GET_ACTIVITY_SELECTED_REWARD), 1);
    auto* activities = ActivityDataMgr::getInstance();
    ASSERT_TRUE(runUntil(
        [activities] {
            const auto record = activities->getActivityUserInfo(96101);
            return record && record->conditiondata_size() > 0 && record->conditiondata(0).status() == 2;
        },
        10s));
    ASSERT_TRUE(runUntil([&] { return !detail()->model()->selectedRewardList.empty(); }, 5s));
    EXPECT_EQ(detail()->model()->selectedRewardList[0].normalStatus, 2);
}

}  // namespace
