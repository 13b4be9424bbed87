// The activity model: records by id, type and class on server time, merged progress pushes, the
// batched red dots and their rules, and the logout.
#include <gtest/gtest.h>

#include "content/tables/TC_ACTIVITY_TYPE.pb.h"
#include "core/TimeCounter.h"
#include "model/ActivityDataMgr.h"
#include "net/messages/ProtoColID.h"
#include "tests/game/street/StreetFixture.h"

namespace {

// Each test delivers server messages through the street fixture, then reads the model and the red
// dots back. The dots of activities in RedPointSys are filled in batches as frames run, while
// getActivityRedPoint answers without any frame, so a test that reads a queued dot has to run
// frames first.
class ActivityModelTest : public streettest::StreetFixture {
  protected:
    void SetUp() override {
        // Types 1 and 2 have their classes crossed: type 1 is class 2 and type 2 is class 1. Types
        // 9 and 90001 share class 9, which puts the two activities of the mini-game test in one
        // class.
        vellGameData::TC_ACTIVITY_TYPE_ARRAY rows;
        // {id, class, type}
        for (auto [id, cls, type] :
             {std::tuple{1, 2, 1}, {2, 1, 2}, {4, 4, 4}, {9, 9, 9}, {90001, 9, 90001}}) {
            auto* row = rows.add_items();
            row->set_id(id);
            row->set_class_(cls);
            row->set_type(type);
        }
        vell::test::putTable(rows);
        start({}, {}, {});
        mgr = ActivityDataMgr::getInstance();
        dots = RedPointSys::getInstance();
        // Taken once per test. The end times are offsets from it, so a case ending exactly at now
        // holds only while the model still reads that same second.
        now = vell::core::TimeCounter::now();
    }
    // One number fills both end times; a test that needs a gap between them overwrites the end
    // time afterwards. Goals are {type, id} pairs.
    moraline::ActivityInfo activity(std::int64_t id, int type, std::int64_t endReward,
                                    std::initializer_list<std::pair<int, int>> goals = {}) {
        moraline::ActivityInfo info;
        info.set_id(id);
        info.set_type(type);
        info.set_endtime(static_cast<std::int32_t>(endReward));
        info.set_endrewardtime(static_cast<std::int32_t>(endReward));
        info.set_show(true);
        for (auto [goalType, goalId] : goals) {
            auto* goal = info.add_condition();
            goal->set_type(goalType);
            goal->set_id(goalId);
        }
        return info;
    }
    void pushActivities(std::initializer_list<moraline::ActivityInfo> list) {
        moraline::SyncActivityInfo push;
        // Records go out in list order, and the first test depends on it: activity 8 comes before
        // 9, so it is the one the lookup by type tries.
        for (const auto& a : list) *push.add_activityinfo() = a;
        deliver(ProtoColID::S_SYNC_ACTIVITY_INFO_MSG, push);
    }
    // {type, id, status} conditions and the value list of one activity's progress.
    void pushProgress(std::int64_t id, std::initializer_list<std::tuple<int, int, int>> conditions,
                      std::initializer_list<const char*> values = {}) {
        moraline::SyncUserActivityData push;
        auto* data = push.add_data();
        data->set_id(id);
        for (auto [type, goal, status] : conditions) {
            auto* c = data->add_conditiondata();
            c->set_type(type);
            c->set_id(goal);
            // The value is the same for every goal, so in these tests a goal's state shows in its
            // status alone: 1 is claimable, 2 is already claimed.
            c->set_value("0");
            c->set_status(status);
        }
        for (const char* v : values) data->add_value(v);
        deliver(ProtoColID::S_SYNC_ACTIVITY_DATA, push);
    }

    ActivityDataMgr* mgr = nullptr;
    RedPointSys* dots = nullptr;
    std::int64_t now = 0;
};

TEST_F(ActivityModelTest, ActivitiesAreHeldUpToTheirEndRewardSecond) {
    int told = 0;
    auto watch = ActivityDataMgr::InfoEntry::onProperValueChanged(
        "ActivityInfo7",
        ActivityDataMgr::InfoEntry::onPropertyChanged([&told](const auto&, const auto&, bool first) {
            // A call flagged as first is not counted, so told holds only the later changes of the
            // record under this name.
            if (!first) ++told;
        }));
    // The three ends sit around the limit: 7 ended a second ago, 8 ends in this very second and is
    // still held, and 9 has 100 seconds left.
    pushActivities({activity(7, 1, now - 1), activity(8, 1, now), activity(9, 1, now + 100)});
    EXPECT_EQ(told, 1) << "a past activity is stored, then dropped by the same push";
    EXPECT_EQ(mgr->getActivityInfo(7), nullptr);
    ASSERT_EQ(mgr->activityDataList.size(), 2u);
    EXPECT_EQ(mgr->getActivityIds(ActivityType::LimitTime), (std::vector<std::int64_t>{8, 9}));
    EXPECT_FALSE(mgr->hasActivityById(8)) << "at endRewardTime the lookups by id and type let go";
    EXPECT_EQ(mgr->getActivityInfoByType(1), nullptr) << "only the first held activity of a type answers";
    EXPECT_TRUE(mgr->hasActivityById(9));
    EXPECT_FALSE(mgr->hasActivityInfoByType(2));

    moraline::SyncActivityClose close;
    close.add_idlist(9);
    // No activity 404 is held. The unknown id must not disturb the rest of the close, so the list
    // shrinks from 2 to 1 through activity 9 alone.
    close.add_idlist(404);
    deliver(ProtoColID::S_NOTICE_ACTIVITY_CLOSE, close);
    EXPECT_EQ(mgr->activityDataList.size(), 1u);
    EXPECT_EQ(mgr->getActivityIds(ActivityType::LimitTime), std::vector<std::int64_t>{8});
    EXPECT_EQ(mgr->getActivityInfo(9), nullptr);
}

TEST_F(ActivityModelTest, ProgressPushesMergeHeldGoalsAndQueueTheDotInBatches) {
    pushActivities({activity(11, 1, now + 1000, {{1, 1}, {1, 2}})});
    // The first progress settles which goals are held, here (1, 1) and (1, 2) in that order; later
    // pushes only update them.
    pushProgress(11, {{1, 1, 0}, {1, 2, 0}}, {"3"});
    EXPECT_EQ(mgr->RedTimeCount, 0);
    frames(1);
    EXPECT_FALSE(dots->getValue("Activity11")) << "the first change is drained at once";
    EXPECT_EQ(mgr->RedTimeCount, 1);

    // Goal (1, 2) is held and takes status 1, while (2, 5) is not held. The value at index 0 is
    // overwritten, not appended to.
    pushProgress(11, {{1, 2, 1}, {2, 5, 1}}, {"4"});
    const auto user = mgr->getActivityUserInfo(11);
    ASSERT_EQ(user->conditiondata_size(), 2) << "a goal not held is dropped, never added";
    EXPECT_EQ(user->conditiondata(1).status(), 1);
    EXPECT_EQ(user->value(0), "4");
    // The first drain left the counter at 1, so this change sits in the queue through 50 more
    // frames.
    frames(50);
    EXPECT_FALSE(dots->getValue("Activity11"));
    frames(1);
    EXPECT_TRUE(dots->getValue("Activity11")) << "the next batch on the 51st frame";

    pushActivities({activity(11, 1, now + 1000, {{1, 1}, {1, 2}})});
    EXPECT_FALSE(dots->getValue("Activity11")) << "a re-pushed activity's dot waits for its progress";
}

TEST_F(ActivityModelTest, RedDotRulesByClass) {
    data->userData().userId = 4242;
    // By the table, types 4, 2 and 1 are classes 4, 1 and 2, so the three activities are judged
    // under three different classes.
    pushActivities({activity(21, 4, now + 1000, {{1, 1}}), activity(22, 2, now + 1000, {{3, 1}}),
                    activity(23, 1, now + 1000, {{1, 1}})});
    pushProgress(21, {{1, 1, 0}});
    pushProgress(22, {{3, 1, 1}});
    pushProgress(23, {{1, 1, 2}});
    EXPECT_EQ(mgr->getActivityRedPoint(21), RedPointStatus::Show)
        << "recharge: shown until the window was opened";
    RedPointSys::setRead("Recharge");
    EXPECT_EQ(mgr->getActivityRedPoint(21), RedPointStatus::Hide);
    // The window is still marked as read here, so the dot comes back through the claimable goal
    // alone.
    pushProgress(21, {{1, 1, 1}});
    EXPECT_EQ(mgr->getActivityRedPoint(21), RedPointStatus::Show);
    EXPECT_EQ(mgr->getActivityRedPoint(22), RedPointStatus::Show) << "a ranking's claimable rank reward";
    EXPECT_EQ(mgr->getActivityRedPoint(23), RedPointStatus::Hide) << "claimed goals light nothing";
    // An id that is not held answers Hide.
    EXPECT_EQ(mgr->getActivityRedPoint(999), RedPointStatus::Hide);
}

TEST_F(ActivityModelTest, MiniGameDotFollowsTheDailyWindowAndTheCount) {
    const std::int64_t secondsToday = now - vell::core::TimeCounter::currentDayZero();
    // Whole hours since the day's start, so the window built below contains now whenever the test
    // runs: 45000 seconds give hour 12 and "12:00-13:00".
    const int hour = static_cast<int>(secondsToday / 3600);
    auto game = activity(90001, 90001, now + 1000);
    game.set_endtime(static_cast<std::int32_t>(now + 500));
    // Three params go in first so that the window text lands at index 3.
    for (const char* p : {"", "", ""}) game.add_param(p);
    game.add_param(std::to_string(hour) + ":00-" + std::to_string(hour + 1) + ":00");
    pushActivities({game, activity(31, 9, now + 1000, {{1, 1}})});
    struct Case {
        const char* count;
        RedPointStatus expected;
    };
    for (const Case c : {Case{"1", RedPointStatus::Show}, Case{"0", RedPointStatus::Hide}}) {
        // The goals keep status 0 in both rounds, so the count at index 3 of the values is all
        // that differs between Show and Hide.
        pushProgress(31, {{1, 1, 0}, {3, 1, 0}, {4, 1, 0}}, {"", "", "", c.count});
        EXPECT_EQ(mgr->getActivityRedPoint(31), c.expected) << c.count;
    }
    // The last count pushed was 0 and this push carries none, so the dot now comes from the type 4
    // goal becoming claimable.
    pushProgress(31, {{4, 1, 1}});
    EXPECT_EQ(mgr->getActivityRedPoint(31), RedPointStatus::Show);
    EXPECT_TRUE(dots->getValue(RedPointType::PetParadiseSingle));
    EXPECT_FALSE(dots->getValue(RedPointType::PetParadiseActive));
}

TEST_F(ActivityModelTest, SevenDayDotAndTheLogout) {
    moraline::SyncSevenLoginMsg seven;
    seven.set_logindays(3);
    for (int d : {1, 2}) seven.add_rewarddays(d);
    deliver(ProtoColID::S_SYNC_SEVEN_LOGIN_DATA, seven);
    EXPECT_TRUE(dots->getValue(RedPointType::SevenDay));
    // The message is reused, so the second push carries days 1, 2 and 3: three login days against
    // three claimed, where the first had three against two.
    seven.add_rewarddays(3);
    deliver(ProtoColID::S_SYNC_SEVEN_LOGIN_DATA, seven);
    EXPECT_FALSE(dots->getValue(RedPointType::SevenDay));
    EXPECT_TRUE(mgr->hasActivitySevenDay());

    pushActivities({activity(41, 1, now + 1000, {{1, 1}})});
    pushProgress(41, {{1, 1, 1}});
    // No frame has run since the progress push, so its id is still queued. Without this check, an
    // empty queue after the logout would prove nothing.
    ASSERT_FALSE(mgr->changeActiveIds.empty());
    data->clear();
    EXPECT_TRUE(mgr->changeActiveIds.empty()) << "the last account's queue goes with it";
    EXPECT_TRUE(mgr->activityDataList.empty());
    EXPECT_EQ(mgr->getActivityUserInfo(41), nullptr);
    EXPECT_FALSE(mgr->hasActivitySevenDay());
}

}  // namespace
