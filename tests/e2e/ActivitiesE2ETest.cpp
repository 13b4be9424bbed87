// The login pop-ups against the local game server: after login the offline-gold, seven-day and
// gift-pack windows pop up on the street one after another, and a seven-day reward is claimed over
// the connection, the card turning claimed with the server's next seven-day push.
#include <gtest/gtest.h>

#include "engine/ui/Probe.h"
#include "game/activities/ActivityPopupMgr.h"
#include "game/activities/SevenDayLoginView.h"
#include "net/messages/ProtoColID.h"
#include "tests/e2e/ClientFixture.h"
#include "ui/bindings/activity/activityBindings.h"
#include "ui/framework/UIMgr.h"

namespace {

using namespace std::chrono_literals;
using vell::ui::UIMgr;
using vell::ui::ViewType;
using Status = SevenDayLoginViewCxtData::RewardStatus;

class ActivitiesE2ETest : public e2e::ClientFixture {};

TEST_F(ActivitiesE2ETest, TheLoginPopUpsFollowOneAnotherAndASevenDayRewardIsClaimed) {
    startServer();
    startClient();
    ASSERT_TRUE(inGame()) << screenText();
    auto* queue = ActivityPopupMgr::getInstance();
    ASSERT_NE(queue, nullptr);
    EXPECT_EQ(
        std::vector<ViewType>(queue->windwos.begin(), queue->windwos.end()),
        (std::vector<ViewType>{ViewType::LoginAddGold, ViewType::SevenDay, ViewType::GiftPackageEnter}));

    ASSERT_TRUE(runUntil([] { return shown(ViewType::LoginAddGold); }, 10s));
    EXPECT_FALSE(shown(ViewType::SevenDay));
    runFor(0.5);
    ASSERT_TRUE(tap(ViewType::LoginAddGold, "btn_ok"));
    ASSERT_TRUE(runUntil([] { return shown(ViewType::SevenDay); }, 10s));
    EXPECT_FALSE(shown(ViewType::GiftPackageEnter));

    auto* seven = UIMgr::getInstance()->GetGameWindow<SevenDayLoginView>(ViewType::SevenDay);
    ASSERT_TRUE(seven && seven->contextData);
    // Every day's texts come from the language table, none is a missing key.
    EXPECT_FALSE(sawScreen("lost KeyName")) << screenText();
    auto day1 = seven->contextData->sevenDayItems.at(0);
    ASSERT_EQ(day1->status, Status::CanGet);
    runFor(0.5);
    ASSERT_TRUE(tap(ViewType::SevenDay, "com_Day1"));
    ASSERT_TRUE(runUntil([] { return shown(ViewType::GetReward); }, 10s)) << screenText();
    EXPECT_EQ(server->received(ProtoColID::S_SEVEN_LOGIN_GET_REWARD), 1);
    ASSERT_TRUE(runUntil([day1] { return day1->status == Status::AlreadyGet; }, 10s));
    runFor(0.5);
    tap(UIMgr::getInstance()->GetGameWindow(ViewType::GetReward)->originPanel()->container());
    ASSERT_TRUE(runUntil([] { return !shown(ViewType::GetReward); }, 10s));

    runFor(0.5);
    // A tap anywhere on the background closes it: where no day's tile lies over it.
    ASSERT_TRUE(tap(ViewType::SevenDay, "bg", engine::ui::probe::TapAt::FreeSpot));
    ASSERT_TRUE(runUntil([] { return shown(ViewType::GiftPackageEnter); }, 10s));
    EXPECT_EQ(window(ViewType::SevenDay), nullptr);
    runFor(0.5);
    tap(window(ViewType::GiftPackageEnter)->originPanel()->container());
    ASSERT_TRUE(runUntil([] { return !shown(ViewType::GiftPackageEnter); }, 10s));
    EXPECT_TRUE(queue->windwos.empty());
}

}  // namespace
