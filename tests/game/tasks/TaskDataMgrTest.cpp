// The task model: daily tasks merged by id, achievements merged by chain, the main task with its
// finish banner, the red-dot test on the 52nd frame after a push and its rules, and logout.
#include <gtest/gtest.h>

#include <limits>

#include "engine/ui/Component.h"
#include "engine/ui/Probe.h"
#include "game/tasks/MainTaskFinishEffect.h"
#include "tests/game/tasks/TaskFixture.h"
#include "tests/ui/DrawnLayout.h"
#include "ui/framework/EffectMgr.h"

namespace {

using taskstest::Task;
using vell::ui::EffectMgr;
using vell::ui::EffectType;

// Each TEST_F starts on refilled tables and emptied store entries, so its first push of a kind
// finds nothing held.
class TaskDataMgrTest : public taskstest::TaskFixture {
  protected:
    void SetUp() override { startTasks(); }
};

// The second push overlaps the first: task 2 is overwritten in its place, task 9 is logged and
// left out, and task 3 goes to the end.
TEST_F(TaskDataMgrTest, DailyTasksMergeByIdAndAnUnknownIdIsSkipped) {
    pushDaily({{1, "0", 0}, {2, "1", 0}});
    pushDaily({{2, "3", 1}, {9, "1", 1}, {3, "2", 0}});
    const auto& held = tasks->dailyData->Value();
    ASSERT_TRUE(held);
    ASSERT_EQ(held->data_size(), 3);
    EXPECT_EQ(held->data(0).taskid(), 1);
    EXPECT_EQ(held->data(1).taskid(), 2);
    EXPECT_EQ(held->data(1).status(), 1);
    EXPECT_EQ(held->data(1).value(), "3");
    EXPECT_EQ(held->data(2).taskid(), 3);
    EXPECT_TRUE(loggedError("daily task 9 has no row"));
}

// Ids 13 and 14 are steps 3 and 4 of chain 11, and id 21 is the one step of chain 25. Entries are
// matched by chain and not by id, so 14 takes index 0 from 13 and the list stays at two.
TEST_F(TaskDataMgrTest, AnAchievementStepReplacesTheHeldStepOfItsChain) {
    pushAchievements({{13, "2", 0}, {21, "0", 0}});
    pushAchievements({{14, "0", 0}, {99, "1", 1}});
    const auto& held = tasks->achieveTaskData->Value();
    ASSERT_TRUE(held);
    ASSERT_EQ(held->data_size(), 2);
    EXPECT_EQ(held->data(0).taskid(), 14);  // step 4 in the place of step 3
    EXPECT_EQ(held->data(1).taskid(), 21);
    EXPECT_TRUE(loggedError("achievement 99 has no row"));
    EXPECT_EQ(tasks->achievementOfChain(11)->taskid(), 14);
    EXPECT_EQ(tasks->achievementOfChain(12), nullptr);
}

// The pushes build on each other, so their order matters. Task 2 replaces the claimable task 1
// with status 0, and only its change from 0 to 1 raises the banner. Repeating status 1 raises
// none, and neither does going back to an open task 1.
TEST_F(TaskDataMgrTest, TheBannerShowsOnlyWhenAHeldMainTaskBecomesClaimable) {
    struct Case {
        Task push;
        bool banner;
    };
    // The first push after login shows nothing, even when claimable.
    pushMain({{1, "5", 1}});
    EXPECT_EQ(EffectMgr::getEffect(EffectType::MainTaskFinish), nullptr);
    for (const auto& c : {Case{{2, "0", 0}, false}, Case{{2, "5", 1}, true}, Case{{2, "5", 1}, false},
                          Case{{1, "0", 0}, false}}) {
        pushMain({c.push});
        EXPECT_EQ(EffectMgr::getEffect(EffectType::MainTaskFinish) != nullptr, c.banner) << c.push.id;
        // Taken down after each push, or the banner of the second case would still be found in the
        // third and fail it.
        EffectMgr::getInstance()->removeEffect(EffectType::MainTaskFinish);
    }
    // An empty push keeps the held task.
    pushMain({});
    ASSERT_TRUE(tasks->mainTaskData->Value());
    EXPECT_EQ(tasks->getMainTaskID(), 1);
}

TEST_F(TaskDataMgrTest, TheBannerNamesTheTaskAndFadesBackToThePool) {
    const MainTaskFinishEffectCxtData model(1);
    EXPECT_EQ(model.title, "Main task done");
    EXPECT_EQ(model.name, "1.Recruit");
    MainTaskFinishEffect::showMainTaskFinish(1);
    auto* effect = EffectMgr::getEffect(EffectType::MainTaskFinish);
    ASSERT_NE(effect, nullptr);
    ASSERT_EQ(effect->numChildren(), 1);
    auto* banner = effect->getChildAt(0);
    EXPECT_TRUE(banner->visible());
    // At this frame the banner is still steady, at full alpha as checked below, so the layout is
    // measured before it fades.
    frames(30);
    EXPECT_TRUE(banner->visible());
    // Both lines stand on the banner's own plate: what the player sees at each is the line itself.
    const auto screen = engine::ui::probe::drawn();
    auto* plate = banner->as<engine::ui::Component>()->getChild("plate");
    ASSERT_NE(plate, nullptr);
    const auto plateBox = drawnlayout::drawnBox(*plate, screen);
    ASSERT_FALSE(engine::ui::probe::drawnOf(*plate, screen).empty()) << "the banner has no plate";
    for (const char* line : {"txt_title", "txt_taskName"}) {
        auto* text = banner->as<engine::ui::Component>()->getChild(line);
        ASSERT_NE(text, nullptr) << line;
        ASSERT_FALSE(engine::ui::probe::drawnText(*text).empty()) << line;
        EXPECT_TRUE(drawnlayout::drawnOn(*text, plateBox, screen)) << line << " leaves the plate";
        const auto box = drawnlayout::drawnBox(*text, screen);
        // The centre of the line must show the line itself, so another part drawn over it fails
        // here even when its box fits the plate.
        EXPECT_TRUE(engine::ui::probe::seenAt(screen, {box.x + box.width / 2, box.y + box.height / 2}, *text))
            << line;
    }
    EXPECT_FLOAT_EQ(banner->alpha(), 1);
    // The banner pointer is still read after the banner has left the effect, which relies on the
    // pool keeping the object alive.
    frames(300);
    EXPECT_FALSE(banner->visible());
    EXPECT_EQ(effect->numChildren(), 0);
}

// The count runs from the first push: 20 + 31 = 51 frames leave the dot off and one more makes 52.
// The push at frame 20 does not restart it.
TEST_F(TaskDataMgrTest, PushesWithin52FramesAreTestedOnceOnThe52ndFrame) {
    pushDaily({{1, "1", 1}});
    frames(20);
    pushDaily({{2, "0", 0}});
    frames(31);
    EXPECT_FALSE(dot("Task"));
    frames(1);
    EXPECT_TRUE(dot("Task"));
    // Task 1 is still claimable in the merged list, so the later push of an open task 2 does not
    // hide the dot.
    EXPECT_TRUE(dot("Task1"));
    EXPECT_EQ(tasks->RedTimeCount, 0);
    EXPECT_FALSE(tasks->needCheckDailyRedPoint);
    // Without a pending push the counter stays.
    frames(60);
    EXPECT_EQ(tasks->RedTimeCount, 0);
}

// Runs the rules object directly on hand-made messages, without the store or the frame count.
TEST(TaskRedPointRules, EachDotFollowsThePendingTests) {
    auto msgs = [](std::initializer_list<std::int32_t> statuses) {
        moraline::SyncDailyData list;
        for (auto s : statuses) list.add_data()->set_status(s);
        return list;
    };
    const moraline::SyncDailyData dailyClaimable = msgs({2, 1});
    const moraline::SyncDailyData dailyTaken = msgs({2, 2});
    moraline::SyncAchievementTaskData achieveClaimable;
    achieveClaimable.add_data()->set_status(1);
    moraline::SyncAchievementTaskData achieveOpen;
    achieveOpen.add_data()->set_status(0);
    moraline::DailyActiveMsg twoOfThree;
    twoOfThree.set_active(60);
    twoOfThree.add_rewardlist(1);
    twoOfThree.add_rewardlist(2);
    moraline::DailyActiveMsg threeOfThree = twoOfThree;
    threeOfThree.add_rewardlist(3);

    struct Case {
        const char* name;
        bool checkAchieve, checkDaily, checkActive;
        // Borrowed pointers to the messages above, which outlive the loop; null stands for data
        // that is not held.
        const moraline::SyncAchievementTaskData* achieve;
        const moraline::SyncDailyData* daily;
        const moraline::DailyActiveMsg* active;
        // Three outcomes: true, false, or nullopt when the run leaves that dot alone. Comparing
        // optionals keeps nullopt apart from false.
        std::optional<bool> task1, task2;
        bool task;
    };
    const Case cases[] = {
        {"claimable achievement alone", true, false, false, &achieveClaimable, &dailyTaken, nullptr,
         std::nullopt, true, true},
        {"claimable daily, only an achievement push", true, false, false, &achieveOpen, &dailyClaimable,
         nullptr, true, false, false},
        {"claimable daily pushed", false, true, false, nullptr, &dailyClaimable, nullptr, true, std::nullopt,
         true},
        {"three boxes reached, two opened", false, false, true, nullptr, &dailyTaken, &twoOfThree, true,
         std::nullopt, true},
        {"three boxes reached, three opened", false, false, true, nullptr, &dailyTaken, &threeOfThree, false,
         std::nullopt, false},
        {"logged out during the wait", true, true, true, nullptr, nullptr, nullptr, std::nullopt, false,
         false},
    };
    for (const auto& c : cases) {
        TaskRedPointTest test;
        test.checkAchievements = c.checkAchieve;
        test.checkDaily = c.checkDaily;
        test.checkActive = c.checkActive;
        test.achievements = c.achieve;
        test.daily = c.daily;
        test.active = c.active;
        // With 60 points the needs 20, 50 and 60 are met, the last one exactly, and 100 is not.
        // Three boxes reached against two opened lights the dot; against three opened it does not.
        test.boxNeeds = {20, 50, 60, 100};
        test.run();
        EXPECT_EQ(test.task1, c.task1) << c.name;
        EXPECT_EQ(test.task2, c.task2) << c.name;
        EXPECT_EQ(test.task, c.task) << c.name;
    }
}

TEST_F(TaskDataMgrTest, ADaysPointsBelowZeroAreRefusedAndTheLastPushKept) {
    pushActive(60, {1});
    for (const std::int32_t points : {-1, std::numeric_limits<std::int32_t>::min()}) {
        SCOPED_TRACE(points);
        // Emptied each time, so the message of the first value cannot satisfy the check for the
        // second.
        errors.clear();
        // Carries no opened boxes, so a push applied only in part would show in the reward list
        // too.
        pushActive(points, {});
        EXPECT_TRUE(
            loggedError("DailyActiveMsg.active " + std::to_string(points) + " is outside 0..2147483647"));
        const auto kept = TaskDataMgr::getInstance()->dailyActiveData->Value();
        ASSERT_NE(kept, nullptr);
        EXPECT_EQ(kept->active(), 60);
        EXPECT_EQ(kept->rewardlist_size(), 1);
    }
}

TEST_F(TaskDataMgrTest, LogoutEmptiesTheTasksAndHidesTheDots) {
    pushDaily({{1, "1", 1}});
    pushAchievements({{11, "1", 1}});
    pushMain({{1, "1", 0}});
    pushActive(30, {});
    // The dots are set on the 52nd frame; without this wait they would be off anyway and the
    // checks after clear() would prove nothing.
    frames(52);
    ASSERT_TRUE(dot("Task"));
    ASSERT_TRUE(dot("Task2"));
    tasks->clear();
    EXPECT_FALSE(tasks->dailyData->Value());
    EXPECT_FALSE(tasks->achieveTaskData->Value());
    EXPECT_FALSE(tasks->mainTaskData->Value());
    EXPECT_FALSE(tasks->dailyActiveData->Value());
    // No frame passes after clear(), so the dots must go out at once and not at the next counted
    // test.
    for (const char* key : {"Task", "Task1", "Task2"}) EXPECT_FALSE(dot(key)) << key;
    EXPECT_EQ(tasks->getMainTaskID(), 0);
}

}  // namespace
