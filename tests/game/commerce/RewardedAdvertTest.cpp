// The rewarded adverts: the allowance over the advert push, the reward of the next watch, the button's
// two taps through the desktop's test adverts, the claim and its reply, and the advert badge.
#include <gtest/gtest.h>

#include <limits>
#include <set>
#include <string>

#include "engine/ui/Probe.h"
#include "game/commerce/CommerceLaunchers.h"
#include "game/commerce/PlayADView.h"
#include "tests/game/commerce/DrawnParts.h"
#include "tests/game/commerce/WelfareFixture.h"
#include "ui/bindings/common/commonBindings.h"
#include "ui/framework/UIMgr.h"

namespace {

using vell::ui::ViewType;

// Feeds advert counts from server pushes to the rewarded-advert model and its window, then checks
// the label, the reward on offer, the button and the claim sent back. SetUp() stores the reward
// steps, pushAds() delivers the counts and openAds() brings up the window. Most rounds push first
// and then build a model, while the window test keeps one window and lets later pushes change it.
// The button needs desktopChannel() before the window opens, since without it nothing answers that
// an advert is ready.
class RewardedAdvertTest : public welfaretest::WelfareFixture {
  protected:
    // The three rewards are parted by "|" and picked by the number of watches done: one watch
    // offers the second entry, 20. Counts past the list stay on the last entry, so four watches
    // still offer 30.
    void SetUp() override {
        WelfareFixture::SetUp();
        vellGameData::TC_CONFIG_ENV_SET_ARRAY config;
        for (auto [key, value] :
             {std::pair{"video_watch_reward", "2,10|2,20|2,30"}, {"video_name", "rewarded"}}) {
            auto* row = config.add_items();
            row->set_env_key(key);
            row->set_env_value(value);
        }
        vell::test::putTable(config);
    }
    // times is the number of adverts already watched and maxTimes the allowance, so pushAds(1, 5)
    // leaves four and shows "4/5".
    void pushAds(int times, int maxTimes) {
        moraline::SyncAdMsg push;
        push.set_times(times);
        push.set_maxtimes(maxTimes);
        deliver(ProtoColID::S_SYNC_AD_DATA, push);
    }
    // The window is looked up only after 30 frames and may come back null, so callers assert on it
    // before use.
    PlayADView* openAds() {
        showADView(*ui);
        frames(30);
        return ui->GetGameWindow<PlayADView>(ViewType::PlayAd);
    }
};

TEST_F(RewardedAdvertTest, TheAllowanceGivesTheCountTheRewardAndTheState) {
    desktopChannel();
    struct Case {
        int times, maxTimes;
        const char* count;
        const char* reward;
        int rewardStatus;
    };
    for (const auto& c :
         {Case{1, 5, "4/5", "20", PlayADCxtData::NoFinish}, Case{2, 5, "3/5", "30", PlayADCxtData::NoFinish},
          Case{4, 5, "1/5", "30", PlayADCxtData::NoFinish},
          Case{5, 5, "0/5", "30", PlayADCxtData::Rewarded}}) {
        // Pushing before the model exists checks that a new model picks up counts received
        // earlier.
        pushAds(c.times, c.maxTimes);
        auto model = std::make_shared<PlayADCxtData>();
        EXPECT_EQ(model->numLabel, c.count) << c.times;
        ASSERT_EQ(model->itemList.size(), 1u);
        EXPECT_EQ(model->itemList[0].numLabel, c.reward) << c.times;
        EXPECT_EQ(model->rewardStatus, c.rewardStatus) << c.times;
        EXPECT_EQ(model->buttonStatus, c.rewardStatus == PlayADCxtData::Rewarded ? 1 : 0)
            << "greyed until an advert is ready, unless the allowance is used up";
        // A live model follows later pushes, so each one is disposed before the next round's push.
        model->dispose();
    }
    pushAds(1, 3);
    EXPECT_TRUE(dots->getValue("PlayAD")) << "the advert badge counts the watches left";
    pushAds(3, 3);
    EXPECT_FALSE(dots->getValue("PlayAD")) << "no watch left";
}

TEST_F(RewardedAdvertTest, ANegativeCountIsRefusedWithoutAThrowAndNoCountShowsBelowNone) {
    desktopChannel();
    struct Case {
        int times, maxTimes;
        const char* count;  // empty: refused, the label stays unset
        const char* refusal;
    };
    for (const auto& c :
         {Case{-1, 5, "", "SyncAdMsg.times -1 is outside"},
          Case{std::numeric_limits<int>::min(), 5, "", "SyncAdMsg.times -2147483648 is outside"},
          Case{1, -1, "", "SyncAdMsg.maxTimes -1 is outside"}, Case{7, 5, "0/5", ""},
          Case{0, std::numeric_limits<int>::max(), "2147483647/2147483647", ""}}) {
        SCOPED_TRACE(std::to_string(c.times) + "/" + std::to_string(c.maxTimes));
        pushAds(c.times, c.maxTimes);
        // Cleared after the push, so a refusal found below was logged while the model was being
        // built.
        errors.clear();
        auto model = std::make_shared<PlayADCxtData>();
        EXPECT_EQ(model->numLabel, c.count);
        if (*c.refusal) {
            EXPECT_TRUE(loggedError(c.refusal));
        }
        model->dispose();
    }
}

// The button's state is drawn: a ring round it while a watched advert waits for its claim, a band
// under its caption once the allowance is used up.
TEST_F(RewardedAdvertTest, OneTapPlaysTheAdvertAndTheNextClaimsItsReward) {
    using Parts = std::set<std::string>;
    // Comparing the whole set also proves that the part not named is not drawn.
    const auto state = [](const Bnd::common::UIPlayADViewUI& view) {
        return drawnparts::drawnOfThese(view, {"readyRing", "rewardedBand"});
    };
    desktopChannel();
    pushAds(0, 3);
    auto* w = openAds();
    ASSERT_NE(w, nullptr);
    auto* view = w->getUI<Bnd::common::UIPlayADViewUI>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(w->contextData->buttonStatus, 1) << "the desktop's test adverts answer that one is ready";
    EXPECT_FALSE(view->btn_look->grayed());
    EXPECT_EQ(view->txt_des->var("value"), "3/3");
    EXPECT_EQ(state(*view), Parts{});
    // The first tap only plays the advert and leaves the status at Finish; no claim goes out until
    // the second tap.
    ASSERT_TRUE(engine::ui::probe::tap(*view->btn_look));
    frames(10);
    EXPECT_EQ(w->contextData->rewardStatus, PlayADCxtData::Finish);
    EXPECT_EQ(state(*view), Parts{"readyRing"});
    EXPECT_FALSE(sentAny(ProtoColID::S_WATCH_AD));
    ASSERT_TRUE(engine::ui::probe::tap(*view->btn_look));
    EXPECT_TRUE(sentAny(ProtoColID::S_WATCH_AD));
    moraline::WatchAdFinishResp resp;
    resp.set_ret(0);
    auto* reward = resp.mutable_reward()->add_reward();
    reward->set_itemid(2);
    reward->set_value("10");
    deliver(ProtoColID::S_WATCH_AD, resp);
    // The reply opens the reward window, while this push moves the count: 3 - 1 gives "2/3", and
    // the reward on offer steps from 10 to 20.
    pushAds(1, 3);
    frames(30);
    EXPECT_NE(ui->GetGameWindow(ViewType::GetReward), nullptr);
    EXPECT_EQ(w->contextData->rewardStatus, PlayADCxtData::NoFinish);
    EXPECT_EQ(w->contextData->numLabel, "2/3");
    ASSERT_EQ(w->contextData->itemList.size(), 1u);
    EXPECT_EQ(w->contextData->itemList[0].numLabel, "20");
    EXPECT_EQ(state(*view), Parts{});
    pushAds(3, 3);
    frames(2);
    EXPECT_EQ(state(*view), Parts{"rewardedBand"});
}

TEST_F(RewardedAdvertTest, ARefusedClaimOpensNoRewardAndANeverReadyAdvertKeepsTheButtonGrey) {
    pushAds(0, 3);
    // No channel manager answers whether an advert is ready.
    auto* w = openAds();
    ASSERT_NE(w, nullptr);
    auto* view = w->getUI<Bnd::common::UIPlayADViewUI>();
    EXPECT_TRUE(view->btn_look->grayed());

    auto& mgr = desktopChannel();
    moraline::WatchAdFinishResp resp;
    // A non-zero ret refuses the claim. The reply still carries a reward, so the missing reward
    // window is due to ret and not to an empty list.
    resp.set_ret(9);
    resp.mutable_reward()->add_reward()->set_itemid(2);
    // The claim is made through the manager because the greyed button cannot start it.
    mgr.WatchAdReq();
    deliver(ProtoColID::S_WATCH_AD, resp);
    frames(30);
    EXPECT_EQ(ui->GetGameWindow(ViewType::GetReward), nullptr);
}

}  // namespace
