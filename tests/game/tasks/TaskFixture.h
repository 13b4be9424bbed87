/*
 * Fills small task tables and feeds the task model through the same messages the server would
 * send. A derived test calls startTasks() first, which empties the shared store entries, puts the
 * tables and sets the model pointer. After that the push helpers turn short entry lists into
 * protobuf messages and deliver them, and the test reads the result from the model or from the red
 * dots. The dots need frames to pass before they follow a push.
 */
#pragma once
// The tasks on small tables: daily tasks, achievement chains, main-line tasks, task types, the
// activity boxes and their reward items, over the street fixture's game state and connection.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <tuple>

#include "content/tables/TC_ITEM.pb.h"
#include "content/tables/TC_TASK_ACHIEVEMENT.pb.h"
#include "content/tables/TC_TASK_ACTIVE_BOX.pb.h"
#include "content/tables/TC_TASK_DAILY.pb.h"
#include "content/tables/TC_TASK_MAIN_LINE.pb.h"
#include "content/tables/TC_TASK_TYPE.pb.h"
#include "game/tasks/TaskDataMgr.h"
#include "model/RedPointSys.h"
#include "net/messages/ProtoColID.h"
#include "tests/game/street/StreetFixture.h"

namespace taskstest {

// One entry of a daily, achievement or main push. Status 0 is under way, 1 claimable and 2 taken.
// The value is text because its meaning depends on the task type: a count such as "2", or a
// dungeon id such as "103".
struct Task {
    std::int32_t id;
    const char* value;
    std::int32_t status;
};

class TaskFixture : public streettest::StreetFixture {
  protected:
    void startTasks() {
        texts({{"task_type_1", "Recruit"},
               {"task_type_11", "Heroes"},
               {"task_type_25", "Dungeon"},
               {"item_name_2", "Points"},
               {"item_name_1", "Gold"},
               {"item_name_4004", "Scarf"},
               {"task_daily_1", "Recruit a hero"},
               {"task_main_1", "Recruit once"},
               {"task_txt_rwms", "Task: "},
               {"task_txt_wwc", "Not done"},
               {"task_btn_qw", "Go"},
               {"task_tip_zxrwwc", "Main task done"}});
        // Store entries other tests of the process may have filled.
        TaskDataMgr::MsgEntry<moraline::SyncDailyData>::getProperty(TaskDataMgr::kDailyKey)->Value(nullptr);
        // This entry holds a single task, not a list. One left over from another test would make
        // the first main push look like a change and could raise the finish banner.
        TaskDataMgr::MsgEntry<moraline::TaskDataMsg>::getProperty(TaskDataMgr::kMainKey)->Value(nullptr);
        TaskDataMgr::MsgEntry<moraline::SyncAchievementTaskData>::getProperty(TaskDataMgr::kAchieveKey)
            ->Value(nullptr);
        TaskDataMgr::MsgEntry<moraline::DailyActiveMsg>::getProperty(TaskDataMgr::kActiveKey)->Value(nullptr);
        start({}, {}, {});
        vellGameData::TC_ITEM_ARRAY items;
        // {id, item_type, quality}
        for (auto [id, type, quality] : {std::tuple{1, 1, 2}, {2, 1, 3}, {4004, 4, 4}}) {
            auto* row = items.add_items();
            row->set_id(id);
            row->set_item_type(type);
            row->set_quality(quality);
            row->set_key_name("item_name_" + std::to_string(id));
        }
        vell::test::putTable(items);
        vellGameData::TC_TASK_TYPE_ARRAY types;
        // The first element names std::pair, which fixes the type for the bare braces after it.
        for (auto [id, guide] : {std::pair{1, 7}, {11, 2}, {12, 0}, {25, 4}}) {
            auto* row = types.add_items();
            row->set_id(id);
            row->set_guide_id(guide);
            row->set_key_name("task_type_" + std::to_string(id));
        }
        vell::test::putTable(types);
        vellGameData::TC_TASK_DAILY_ARRAY daily;
        // {id, type, condition}
        for (auto [id, type, condition] : {std::tuple{1, 1, "1"}, {2, 1, "3"}, {3, 12, "1002,10"}}) {
            auto* row = daily.add_items();
            row->set_id(id);
            row->set_task_type(type);
            // The condition of task 3 has two parts and its target is the second: with value "10"
            // the daily page reads (10/10).
            row->set_task_completion_condition(condition);
            row->set_system("100");
            // Pairs of item id and amount, split by semicolons: 20 of item 2 (Points) and 1000 of
            // item 1 (Gold).
            row->set_reward("2,20;1,1000");
            row->set_key_task_des("task_daily_1");
        }
        vell::test::putTable(daily);
        // The target of a step in chain 11 equals its number, so step 3 with value "2" reads
        // (2/3). Step 2 alone rewards the apparel item 4004, which gives the chain dialog its
        // other frame.
        vellGameData::TC_TASK_ACHIEVEMENT_ARRAY achievements;
        // Chain 11 of five steps (ids 11..15), chain 25 of one step (id 21).
        for (int step = 1; step <= 5; ++step)
            addAchievement(achievements, 10 + step, 11, step, std::to_string(step),
                           step == 2 ? "4004,1" : "2,50");
        // The condition 103 is a dungeon id. No dungeon table is put here, so a test that shows
        // this progress must put its own.
        addAchievement(achievements, 21, 25, 1, "103", "2,10");
        vell::test::putTable(achievements);
        vellGameData::TC_TASK_MAIN_LINE_ARRAY mains;
        // {id, type, condition}
        for (auto [id, type, condition] : {std::tuple{1, 1, "5"}, {2, 25, "103"}}) {
            auto* row = mains.add_items();
            row->set_id(id);
            row->set_task_type(type);
            row->set_task_completion_condition(condition);
            // Feature 100 gets no unlock row from these tables, so a jump to it is refused with a
            // logged error.
            row->set_system("100");
            row->set_reward("2,50;1,100;4004,1");
            row->set_key_task_des("task_main_1");
        }
        vell::test::putTable(mains);
        // The need of the last box is the full meter: 60 points of 100 fill it to 0.6.
        boxes({{1, 20}, {2, 50}, {3, 100}});
        tasks = TaskDataMgr::getInstance();
    }
    // The task type doubles as the chain number, and the step orders the rows within that chain.
    static void addAchievement(vellGameData::TC_TASK_ACHIEVEMENT_ARRAY& table, int id, int type, int step,
                               const std::string& condition, const char* reward) {
        auto* row = table.add_items();
        row->set_id(id);
        row->set_task_type(type);
        row->set_task_sequence(step);
        row->set_task_completion_condition(condition);
        row->set_system("100");
        row->set_reward(reward);
        row->set_key_task_des("task_daily_1");
    }
    // Can be called again after startTasks() to swap the boxes, before the test builds the window
    // model that reads them. A need of 0 is allowed.
    void boxes(std::initializer_list<std::pair<int, int>> rows) {
        vellGameData::TC_TASK_ACTIVE_BOX_ARRAY table;
        for (auto [id, need] : rows) {
            auto* row = table.add_items();
            row->set_id(id);
            row->set_need_active(need);
            row->set_reward("2,5;1,100");
        }
        vell::test::putTable(table);
    }

    // Works for a message type whose data entries have a task id, value and status. Entries keep
    // their order, and an empty list gives a message without entries.
    template <class M>
    static M list(std::initializer_list<Task> entries) {
        M push;
        for (const auto& t : entries) {
            auto* task = push.add_data();
            task->set_taskid(t.id);
            task->set_value(t.value);
            task->set_status(t.status);
        }
        return push;
    }
    void pushDaily(std::initializer_list<Task> entries) {
        deliver(ProtoColID::S_SYNC_DAILY_TASK, list<moraline::SyncDailyData>(entries));
    }
    void pushAchievements(std::initializer_list<Task> entries) {
        deliver(ProtoColID::S_SYNC_ACHIEVEMENT_TASK, list<moraline::SyncAchievementTaskData>(entries));
    }
    // The push is a list although the model holds one main task; an empty one leaves the held task
    // as it was.
    void pushMain(std::initializer_list<Task> entries) {
        deliver(ProtoColID::S_SYNC_MAIN_TASK, list<moraline::SyncMainTaskData>(entries));
    }
    // The points are passed on unchecked, so a test can send negative ones; opened lists the ids
    // of boxes already taken.
    void pushActive(std::int32_t active, std::initializer_list<std::int32_t> opened) {
        moraline::DailyActiveMsg push;
        push.set_active(active);
        for (auto id : opened) push.add_rewardlist(id);
        deliver(ProtoColID::S_SYNC_DAILY_ACTIVE, push);
    }
    bool dot(const char* key) const { return RedPointSys::getInstance()->getValue(key); }

    // Null until startTasks() has run; the instance is not owned by the fixture.
    TaskDataMgr* tasks = nullptr;
};

}  // namespace taskstest
