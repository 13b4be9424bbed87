// The premium track's unlock pop-up: the premium rewards split at the level the progress reached,
// each item once with its counts added, the page by which lists hold rewards, the track's state from
// the player's record without a redraw, the price and the purchase, and an activity it cannot find.
#include <gtest/gtest.h>

#include <limits>
#include <set>
#include <string>

#include "content/tables/TC_ITEM.pb.h"
#include "engine/ui/Probe.h"
#include "game/activities/ActivitiesLaunchers.h"
#include "game/activities/UnLockActivityTopRewardView.h"
#include "tests/game/WindowSweep.h"
#include "tests/game/commerce/DrawnParts.h"
#include "tests/game/commerce/WelfareFixture.h"
#include "tests/ui/DrawnLayout.h"
#include "ui/bindings/activity/activityBindings.h"
#include "ui/bindings/common/commonBindings.h"

namespace {

using vell::ui::ViewType;

// The one activity that SetUp delivers. The progress pushes, the opened pop-up and the order's
// expected activityid all use this id, so the 9999 of a later test names no activity.
constexpr std::int64_t kTrack = 7001;

// SetUp delivers the item rows and the activity, pushProgress the player's record, and openTrack
// opens the pop-up over both. A test therefore pushes its progress before it opens the window.
class PremiumTrackTest : public welfaretest::WelfareFixture {
  protected:
    void SetUp() override {
        WelfareFixture::SetUp();
        vellGameData::TC_ITEM_ARRAY items;
        // These three ids are the ones the premium rewards below name, so a reward on a new item
        // needs a row here too. Item 4001 gets quality -1 to test a cell without a quality
        // backing.
        for (int id : {2, 1001, 4001}) {
            auto* row = items.add_items();
            row->set_id(id);
            row->set_item_type(id == 2 ? 1 : 5);
            row->set_quality(id == 4001 ? -1 : 3);
        }
        vell::test::putTable(items);
        moraline::SyncActivityInfo push;
        auto* info = push.add_activityinfo();
        info->set_id(kTrack);
        info->set_type(70001);
        info->set_starttime(0);
        // The activity runs from 0 to an hour past the fixture's now, and its reward time ends an
        // hour after that, so it is open while a test runs.
        info->set_endtime(static_cast<std::int32_t>(now + 3600));
        info->set_endrewardtime(static_cast<std::int32_t>(now + 7200));
        info->set_show(true);
        // This parameter is the id the purchase sends: the order tests expect it back as mallid
        // 50001.
        info->add_param("50001");
        // Levels out of id order: the reached level goes by id.
        for (auto [id, target] : {std::pair{3, "300"}, {1, "100"}, {2, "200"}}) {
            // A condition of type 1 is a level with its target as text. Progress 250 meets 100 and
            // 200 but not 300, so the reached level is 2.
            auto* level = info->add_condition();
            level->set_type(1);
            level->set_id(id);
            level->add_paramlist(target);
        }
        for (auto [id, reward] : {std::pair{1, "1001,10;2,100"}, {2, "1001,5"}, {3, "4001,1"}}) {
            // A condition of type 2 holds the premium reward of the level with the same id, as
            // item,count pairs parted by semicolons. Item 1001 stands in levels 1 and 2, so a
            // track at level 2 must show it once, with 10 + 5 = 15.
            auto* premium = info->add_condition();
            premium->set_type(2);
            premium->set_id(id);
            premium->set_reward(reward);
        }
        deliver(ProtoColID::S_SYNC_ACTIVITY_INFO_MSG, push);
    }
    // The order of the two values is their meaning: progress first, then the state, where "1" is a
    // bought track. Both travel as text, which lets a test push a fraction such as 199.5.
    void pushProgress(const char* progress, const char* state) {
        moraline::SyncUserActivityData push;
        auto* user = push.add_data();
        user->set_id(kTrack);
        user->add_value(progress);
        user->add_value(state);
        deliver(ProtoColID::S_SYNC_ACTIVITY_DATA, push);
    }
    // Gives null both when the window does not exist and when it exists but is not shown, so one
    // ASSERT_NE covers both. The 30 frames let the opening finish before anything is measured.
    UnLockActivityTopRewardView* openTrack(std::int64_t id) {
        showUnLockActivityTopRewardView(*ui, id);
        frames(30);
        auto* w = ui->GetGameWindow<UnLockActivityTopRewardView>(ViewType::UnLockActivityTopReward);
        return w && w->isShown ? w : nullptr;
    }
    using Cells = std::vector<std::pair<std::string, std::string>>;
    // Reduces the reward data to pairs of item id and count label. Comparing the vectors then
    // checks the order of the cells as well as their contents.
    static Cells cells(const std::vector<vell::ui::RewardItemCxtData>& list) {
        Cells out;
        for (const auto& c : list) out.emplace_back(c.itemId, c.numLabel);
        return out;
    }
};

TEST_F(PremiumTrackTest, TheReachedLevelSplitsThePremiumRewards) {
    struct Case {
        const char* progress;
        Cells now, later;
        // An index into the panels array below: 0 for later rewards alone, 1 for rewards at once
        // alone, 2 for both.
        int page;
    };
    // The targets are inclusive: 300 reaches level 3 and leaves nothing ahead. At 199.5 only level
    // 1 is reached, so item 1001 stands in both lists, 10 now and 5 later, because counts are
    // added within a list and not across the split.
    const Case cases[] = {
        {"250", {{"1001", "15"}, {"2", "100"}}, {{"4001", "1"}}, 2},
        {"300", {{"1001", "15"}, {"2", "100"}, {"4001", "1"}}, {}, 1},
        {"50", {}, {{"1001", "15"}, {"2", "100"}, {"4001", "1"}}, 0},
        {"199.5", {{"1001", "10"}, {"2", "100"}}, {{"1001", "5"}, {"4001", "1"}}, 2},
    };
    for (const auto& c : cases) {
        pushProgress(c.progress, "0");
        auto* w = openTrack(kTrack);
        ASSERT_NE(w, nullptr) << c.progress;
        EXPECT_EQ(cells(w->contextData->rewardList1), c.now) << c.progress;
        EXPECT_EQ(cells(w->contextData->rewardList2), c.later) << c.progress;
        auto* view = w->getUI<Bnd::activity::UIUnLockActivityTopRewardView>();
        // The section of the rewards granted at once and the one of those ahead each stand on their
        // panel, drawn only with their rewards; alone, the section ahead takes the top place.
        const std::set<std::string> panels[] = {{"panelLater"}, {"panelNow"}, {"panelLater", "panelNow"}};
        EXPECT_EQ(drawnparts::drawnOfThese(*view, {"panelNow", "panelLater"}), panels[c.page]) << c.progress;
        // The single unit of tolerance lets the later list count as being at the top when both
        // lists have the same y. With rewards at once (pages 1 and 2) it has to lie at least that
        // unit lower.
        EXPECT_EQ(view->list_accumulate->y() < view->list_immediately->y() + 1.f, c.page == 0) << c.progress;
        EXPECT_EQ(view->list_immediately->numItems(), static_cast<int>(c.now.size()));
        EXPECT_EQ(view->list_accumulate->numItems(), static_cast<int>(c.later.size()));
        // The window is hidden and given its frames before the next case, so each case opens the
        // pop-up anew and is split by the progress just pushed.
        w->hide();
        frames(30);
    }
}

// The pop-up is a panel in the middle of the screen with its heading at the top, and every reward
// cell, text and button of either list drawn on the panel, at each split of the rewards.
TEST_F(PremiumTrackTest, ThePopUpHoldsEverythingOnItsPanel) {
    // The three values give the three layouts: both lists, rewards at once alone, later rewards
    // alone.
    for (const char* progress : {"250", "300", "50"}) {
        SCOPED_TRACE(progress);
        pushProgress(progress, "0");
        auto* w = openTrack(kTrack);
        ASSERT_NE(w, nullptr);
        auto* view = w->getUI<Bnd::activity::UIUnLockActivityTopRewardView>();
        // One snapshot of what is drawn, taken after the opening has settled. The heading, the
        // panel, the cells and the buttons are all measured against this same picture.
        const auto screen = engine::ui::probe::drawn();
        // Without rewards at once, the later rewards' title heads the panel.
        auto* heading =
            engine::ui::probe::drawnOf(*view->title1, screen).empty() ? view->title2 : view->title1;
        // Comparing with an empty list, not just testing for emptiness, makes a failure print the
        // faults themselves.
        EXPECT_EQ(drawnlayout::dialogFaults(*view, *heading, screen), std::vector<std::string>{});
        const auto* frame = view->getChild("frame");
        ASSERT_NE(frame, nullptr);
        const auto panel = drawnlayout::drawnBox(*frame, screen);
        // At 300 and at 50 one of the two lists has no rewards, and its inner loop then has
        // nothing to check.
        for (auto* list : {view->list_immediately, view->list_accumulate})
            for (int i = 0; i < list->numChildren(); ++i)
                EXPECT_TRUE(drawnlayout::drawnOn(*list->getChildAt(i), panel, screen))
                    << list->name() << " " << i;
        // Both buttons are expected here because the pushed state is "0"; a bought track draws no
        // unlock.
        for (auto* button : {view->btn_close, view->btn_unlock}) {
            EXPECT_TRUE(drawnlayout::drawnOn(*button, panel, screen)) << button->name();
            EXPECT_NE(engine::ui::probe::drawnText(*button), "") << button->name();
        }
        w->hide();
        frames(30);
    }
}

// The pop-up draws the reward lists it has, and no unlock once the track is bought.
TEST_F(PremiumTrackTest, ThePopUpDrawsTheListsItHasAndNoUnlockOnceBought) {
    desktopChannel();
    // These names hide the now that SetUp reads: in this test now and later are sets of part
    // names.
    const std::set<std::string> now = {"title1", "list_immediately"}, later = {"title2", "list_accumulate"};
    // Joins two sets. The first is taken by value, so the shared now and later sets stay unchanged
    // for the rows that use them again.
    const auto with = [](std::set<std::string> a, const std::set<std::string>& b) {
        a.insert(b.begin(), b.end());
        return a;
    };
    struct Case {
        const char* progress;
        const char* bought;
        std::set<std::string> shown;
    };
    // The first and last rows have the same progress and differ in the state alone, which shows
    // that the purchase, not the split, removes the unlock button.
    const Case cases[] = {
        {"250", "0", with(with(now, later), {"btn_unlock"})},
        {"300", "0", with(now, {"btn_unlock"})},
        {"50", "0", with(later, {"btn_unlock"})},
        {"250", "1", with(now, later)},
    };
    for (const auto& c : cases) {
        pushProgress(c.progress, c.bought);
        auto* w = openTrack(kTrack);
        ASSERT_NE(w, nullptr);
        auto* view = w->getUI<Bnd::activity::UIUnLockActivityTopRewardView>();
        EXPECT_EQ(drawnparts::drawnOfThese(
                      *view, {"title1", "list_immediately", "title2", "list_accumulate", "btn_unlock"}),
                  c.shown)
            << c.progress << ", bought " << c.bought;
        // The tap has to agree with the drawing: it succeeds where the button is drawn and finds
        // nothing to press on the bought track.
        EXPECT_EQ(static_cast<bool>(engine::ui::probe::tap(*view->btn_unlock)),
                  c.shown.count("btn_unlock") == 1)
            << c.progress << ", bought " << c.bought;
        // A successful tap on the unlock closes the pop-up, after which w may no longer point at a
        // window. So the window is looked up again and hidden only if it is still there.
        if (ui->GetGameWindow(ViewType::UnLockActivityTopReward)) w->hide();
        frames(30);
    }
}

// Needs no fixture: reachedLevel works from the message and the progress it is given.
TEST(PremiumTrackLevels, ALevelNumberedBelowOneIsLeftOut) {
    moraline::ActivityInfo info;
    // The three ids below one have the same target as level 1, so any progress that reaches level
    // 1 meets their targets too.
    for (auto [id, target] : {std::pair{std::numeric_limits<std::int32_t>::min(), "100"},
                              {0, "100"},
                              {-1, "100"},
                              {1, "100"},
                              {2, "200"}}) {
        auto* level = info.add_condition();
        level->set_type(1);
        level->set_id(id);
        level->add_paramlist(target);
    }
    // 0 is the answer when no level is reached, as at 50. At 150 four targets are met and the
    // answer is still 1; at 250 it is 2.
    for (auto [progress, reached] : {std::pair{50.0, 0}, {150.0, 1}, {250.0, 2}})
        EXPECT_EQ(UnLockTopRewardViewCxtData::reachedLevel(info, progress), reached) << progress;
}

// The colour of a cell's quality backing as drawn; "none" when it draws none.
std::string qualityDrawn(const Bnd::common::UINeedItemMc& cell) {
    // Takes the first drawn part whose path ends in qualityBg and that has a colour. A part
    // without a colour is passed over, so it counts as no backing.
    for (const auto& e : engine::ui::probe::drawnOf(*cell.mc_item))
        if (e.path.ends_with("/qualityBg") && e.color) return e.color->toString();
    return "none";
}

TEST_F(PremiumTrackTest, TheCellsThePriceAndTheStateWithoutARedraw) {
    // At 250 the rewards at once begin with item 1001 of quality 3, and the single later reward is
    // item 4001 of quality -1, so one opening gives both kinds of cell.
    pushProgress("250", "0");
    auto* w = openTrack(kTrack);
    ASSERT_NE(w, nullptr);
    auto* view = w->getUI<Bnd::activity::UIUnLockActivityTopRewardView>();
    EXPECT_EQ(engine::ui::probe::drawnText(*view->btn_unlock), "$1");
    auto* later = view->list_accumulate->getChildAt(0)->as<Bnd::common::UINeedItemMc>();
    ASSERT_NE(later, nullptr);
    EXPECT_EQ(qualityDrawn(*later), "none") << "quality -1 shows as 0, which draws no backing";
    // A count of one is written out and not left blank.
    EXPECT_EQ(later->txt_label->var("value"), "1");
    auto* first = view->list_immediately->getChildAt(0)->as<Bnd::common::UINeedItemMc>();
    EXPECT_EQ(first->txt_label->var("value"), "15");
    EXPECT_EQ(qualityDrawn(*first), "#3f8fe0") << "quality 3";
    EXPECT_EQ(engine::ui::probe::drawnText(*view->btn_unlock), "$1") << "locked: the unlock button stands";
    // From 250 to 260 the level stays 2, so the state is what changes. The model takes the 1 at
    // once, while the button drawn at the opening stays as it was until the pop-up is opened
    // again.
    pushProgress("260", "1");
    EXPECT_EQ(w->contextData->status, 1);
    EXPECT_EQ(engine::ui::probe::drawnText(*view->btn_unlock), "$1") << "a progress change redraws nothing";
}

TEST_F(PremiumTrackTest, UnlockBuysTheActivitysItemAndClosesCloseOnlyCloses) {
    desktopChannel();
    pushProgress("250", "0");
    auto* w = openTrack(kTrack);
    ASSERT_NE(w, nullptr);
    // Closing comes first, while no order has been sent, so the check on S_PRE_CHARGE below can
    // only be about the close button.
    ASSERT_TRUE(tap(*w, "btn_close"));
    frames(30);
    EXPECT_EQ(ui->GetGameWindow(ViewType::UnLockActivityTopReward), nullptr);
    EXPECT_FALSE(sentAny(ProtoColID::S_PRE_CHARGE));
    // The first window is gone after closing, so w is fetched anew before the unlock is pressed.
    w = openTrack(kTrack);
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(tap(*w, "btn_unlock"));
    frames(30);
    EXPECT_EQ(ui->GetGameWindow(ViewType::UnLockActivityTopReward), nullptr);
    auto order = lastSent<moraline::PreChargeReq>(ProtoColID::S_PRE_CHARGE);
    ASSERT_TRUE(order);
    // The item comes from the activity's parameter and the activityid from the id the pop-up was
    // opened with.
    EXPECT_EQ(order->mallid(), 50001);
    EXPECT_EQ(order->activityid(), kTrack);
}

TEST_F(PremiumTrackTest, AnActivityItCannotFindShowsNothingToBuy) {
    desktopChannel();
    // The window still opens for an unknown id, with both lists empty and an error logged, so the
    // player sees an empty pop-up and not a failed call.
    auto* w = openTrack(9999);
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->contextData->rewardList1.empty());
    EXPECT_TRUE(w->contextData->rewardList2.empty());
    EXPECT_TRUE(loggedError("no activity 9999"));
    // Without a price the button keeps its caption.
    EXPECT_EQ(
        engine::ui::probe::drawnText(*w->getUI<Bnd::activity::UIUnLockActivityTopRewardView>()->btn_unlock),
        "解锁");
    // The unlock can still be tapped without an activity; what must not follow is an order.
    ASSERT_TRUE(tap(*w, "btn_unlock"));
    frames(30);
    EXPECT_FALSE(sentAny(ProtoColID::S_PRE_CHARGE));
}

TEST_F(PremiumTrackTest, ThePreOrderRepliesTipOnlyASuccess) {
    // The model is used without its window, which shows that the request and the handling of the
    // reply do not depend on the view.
    auto model = std::make_shared<UnLockTopRewardViewCxtData>(kTrack);
    model->PreChargeReq();
    auto order = lastSent<moraline::PreChargeReq>(ProtoColID::S_PRE_CHARGE);
    ASSERT_TRUE(order);
    EXPECT_EQ(order->mallid(), 50001);
    moraline::PreChargeResp reply;
    // Any ret other than 0 is a refusal; 3011 serves as one here. The refusal is tested first, so
    // a tip found after the second reply must come from the success.
    reply.set_ret(3011);
    model->PreChargeResp(reply);
    frames(30);
    EXPECT_EQ(ui->GetGameWindow(ViewType::TipsWindow), nullptr) << "a refusal is no purchase";
    reply.set_ret(0);
    model->PreChargeResp(reply);
    frames(30);
    EXPECT_NE(ui->GetGameWindow(ViewType::TipsWindow), nullptr);
    // No window owns this model, so the test disposes of it itself.
    model->dispose();
}

}  // namespace

namespace {

// Runs on PremiumTrackTest's own SetUp, so the activity and its item rows are in place before a
// branch is opened.
class PremiumTrackSweepTest : public windowsweep::WindowSweep<PremiumTrackTest> {};

// The premium track locked and bought: no lookup into the package misses.
TEST_F(PremiumTrackSweepTest, TheTrackLockedAndBoughtLooksUpNothingItsPackageLacks) {
    // A branch names the window, a label and the opening arguments. The id is passed as an int32
    // here, whereas openTrack passes an int64.
    const windowsweep::Branch branches[] = {{ViewType::UnLockActivityTopReward,
                                             "the track at its second level",
                                             {static_cast<std::int32_t>(kTrack)}}};
    for (const char* state : {"0", "1"}) {
        // 200 meets the target of level 2 exactly, so both lists hold rewards and both kinds of
        // section are looked up.
        pushProgress("200", state);
        openBranches(branches);
    }
    // Checked after both states, so a warning from either opening fails the test.
    failOnWarnings();
}

}  // namespace
