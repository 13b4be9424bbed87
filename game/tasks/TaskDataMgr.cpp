/*
 * Holds the daily, achievement and main tasks and the day's activity points as the server pushes
 * them, and derives the task red dots from them. initEvent binds the four shared entries and must
 * run before any push, since the handlers use them unchecked. Daily and achievement pushes merge
 * into the held list, while main-task and activity pushes replace the held message. All but the
 * main-task push raise a flag, and onUpdate later answers the raised flags with one checkRedPoint.
 */
#include "game/tasks/TaskDataMgr.h"

#include <algorithm>
#include <limits>

#include "content/ProtoDatabase.h"
#include "content/tables/TC_TASK_ACTIVE_BOX.pb.h"
#include "content/tables/TC_TASK_DAILY.pb.h"
#include "core/DebugTool.h"
#include "engine/script/MethodHooks.h"
#include "game/tasks/MainTaskFinishEffect.h"
#include "model/RedPointSys.h"
#include "net/Event.h"
#include "net/ServerNumbers.h"

using vell::content::ProtoDatabase;
using vell::core::DebugTool;

namespace {

// Null while there is no red-dot store, so callers test it before they update.
RedPointSys* dots() {
    return RedPointSys::getInstance();
}

// A list that was never pushed is null and counts as having nothing to claim.
template <class List>
bool anyClaimable(const List* list) {
    return list && std::any_of(list->data().begin(), list->data().end(), [](const auto& task) {
               return task.status() == static_cast<std::int32_t>(TaskStatus::CanGetReward);
           });
}

}  // namespace

// Decides the overall dot in order: a claimable achievement, then a claimable daily task, then an
// unclaimed activity box; the first match wins. Each source counts only if its check was asked
// for. task1 and task2 stay unset when nothing decided them, which tells checkRedPoint to leave
// those dots alone.
void TaskRedPointTest::run() {
    bool found = false;
    if (checkAchievements) {
        found = anyClaimable(achievements);
        task2 = found;
    }
    const bool dailyFound = anyClaimable(daily);
    if (dailyFound) task1 = true;
    if (found) {
        task = true;
    } else if (dailyFound && checkDaily) {
        task = true;
    } else if (checkActive && active) {
        // Compares the boxes within reach with the rewards already taken. With needs of 20, 50 and
        // 80 and 60 points, two boxes are reached: one taken reward leaves a box pending, two
        // leave none.
        const auto reached = std::count_if(boxNeeds.begin(), boxNeeds.end(),
                                           [this](std::int32_t need) { return need <= active->active(); });
        const bool pending = active->rewardlist_size() < reached;
        task1 = pending;
        task = pending;
    } else {
        task = false;
    }
}

void TaskDataMgr::initEvent() {
    SCRIPT_HOOK(TaskDataMgr, initEvent);
    dailyData = MsgEntry<moraline::SyncDailyData>::getProperty(kDailyKey);
    mainTaskData = MsgEntry<moraline::TaskDataMsg>::getProperty(kMainKey);
    achieveTaskData = MsgEntry<moraline::SyncAchievementTaskData>::getProperty(kAchieveKey);
    dailyActiveData = MsgEntry<moraline::DailyActiveMsg>::getProperty(kActiveKey);
    // The same name serves as event and as method, so each one here needs an entry in
    // eventMethods.
    for (const char* name :
         {"SyncDailyData", "SyncMainTaskData", "SyncAchievementTaskData", "DailyActiveMsg"})
        vell::core::Event::registerIn(name, *this, name);
    hideDots();
}

const vell::core::MethodTable& TaskDataMgr::eventMethods() const {
    using vell::core::method;
    static const vell::core::MethodTable table(
        BaseNet::baseMethods(), {method("SyncDailyData", &TaskDataMgr::SyncDailyData),
                                 method("SyncMainTaskData", &TaskDataMgr::SyncMainTaskData),
                                 method("SyncAchievementTaskData", &TaskDataMgr::SyncAchievementTaskData),
                                 method("DailyActiveMsg", &TaskDataMgr::DailyActiveMsg)});
    return table;
}

// Covers the overall task dot and its sub-dots 1 and 2, the three that checkRedPoint sets.
void TaskDataMgr::hideDots() {
    SCRIPT_HOOK(TaskDataMgr, hideDots);
    if (!dots()) return;
    dots()->updata(RedPointType::Task, RedPointStatus::Hide);
    dots()->updata(RedPointType::Task, 1, RedPointStatus::Hide);
    dots()->updata(RedPointType::Task, 2, RedPointStatus::Hide);
}

const vellGameData::TC_TASK_ACHIEVEMENT* TaskDataMgr::getTaskConfig(int id) const {
    SCRIPT_HOOK(TaskDataMgr, getTaskConfig, id);
    const auto* row = ProtoDatabase::getInstance().GetTypeAndId<vellGameData::TC_TASK_ACHIEVEMENT>(id);
    if (!row) DebugTool::LogError("TaskDataMgr: achievement " + std::to_string(id) + " has no row");
    return row;
}

// Returns 0 when no main task is held, so callers must not take 0 for a task.
std::int32_t TaskDataMgr::getMainTaskID() const {
    SCRIPT_HOOK(TaskDataMgr, getMainTaskID);
    const auto& task = mainTaskData ? mainTaskData->Value() : nullptr;
    if (!task) {
        DebugTool::LogError("TaskDataMgr.getMainTaskID: no main task is held");
        return 0;
    }
    return task->taskid();
}

// Finds the held achievement whose row has this task_type. The pointer leads into the held
// message, so use it at once and do not keep it across a push or a clear. Held tasks without a row
// are passed over.
const moraline::TaskDataMsg* TaskDataMgr::achievementOfChain(std::int32_t taskType) const {
    SCRIPT_HOOK(TaskDataMgr, achievementOfChain, taskType);
    const auto& held = achieveTaskData ? achieveTaskData->Value() : nullptr;
    if (!held) return nullptr;
    const auto& db = ProtoDatabase::getInstance();
    for (const auto& task : held->data()) {
        const auto* row = db.GetTypeAndId<vellGameData::TC_TASK_ACHIEVEMENT>(task.taskid());
        if (row && row->task_type() == taskType) return &task;
    }
    return nullptr;
}

// Pushes

namespace {

// A task's progress is an amount: a task whose progress is none is refused and the held one stays.
bool progressIsAmount(const moraline::TaskDataMsg& task) {
    return vell::core::server::amount("TaskDataMsg.value", task.value());
}

}  // namespace

// Merges by task id: a known task is overwritten, a new one is appended, and held tasks that the
// push does not name stay as they are. A bad entry is skipped without losing the others.
void TaskDataMgr::SyncDailyData(const moraline::SyncDailyData& info) {
    SCRIPT_HOOK(TaskDataMgr, SyncDailyData, info);
    if (!dailyData->Value()) dailyData->Value(std::make_shared<moraline::SyncDailyData>());
    auto held = dailyData->Value();
    const auto& db = ProtoDatabase::getInstance();
    for (const auto& task : info.data()) {
        if (!db.GetTypeAndId<vellGameData::TC_TASK_DAILY>(task.taskid())) {
            DebugTool::LogError("SyncDailyData: daily task " + std::to_string(task.taskid()) +
                                " has no row; skipped");
            continue;
        }
        if (!progressIsAmount(task)) continue;
        auto* data = held->mutable_data();
        auto same = std::find_if(data->begin(), data->end(),
                                 [&task](const auto& h) { return h.taskid() == task.taskid(); });
        if (same != data->end())
            same->CopyFrom(task);
        else
            *held->add_data() = task;
    }
    // The held message was edited in place, so its pointer is unchanged and the listeners have to
    // be told explicitly.
    dailyData->freshData();
    needCheckDailyRedPoint = true;
}

// Merges by chain, not by id, so each task_type keeps one entry. If achievement 101 is held and
// 102 of the same task_type arrives, 102 takes its place.
void TaskDataMgr::SyncAchievementTaskData(const moraline::SyncAchievementTaskData& info) {
    SCRIPT_HOOK(TaskDataMgr, SyncAchievementTaskData, info);
    if (!achieveTaskData->Value())
        achieveTaskData->Value(std::make_shared<moraline::SyncAchievementTaskData>());
    auto held = achieveTaskData->Value();
    const auto& db = ProtoDatabase::getInstance();
    for (const auto& task : info.data()) {
        const auto* row = getTaskConfig(task.taskid());
        if (!row || !progressIsAmount(task)) continue;  // no chain to merge into, or no progress
        auto* data = held->mutable_data();
        auto chain = std::find_if(data->begin(), data->end(), [&](const auto& h) {
            const auto* heldRow = db.GetTypeAndId<vellGameData::TC_TASK_ACHIEVEMENT>(h.taskid());
            return heldRow && heldRow->task_type() == row->task_type();
        });
        if (chain != data->end())
            chain->CopyFrom(task);
        else
            *held->add_data() = task;
    }
    needCheckTaskRedPoint = true;
    achieveTaskData->freshData();
}

void TaskDataMgr::SyncMainTaskData(const moraline::SyncMainTaskData& info) {
    SCRIPT_HOOK(TaskDataMgr, SyncMainTaskData, info);
    // An empty push keeps the held task, and of a longer one only the first entry is used.
    if (info.data_size() == 0) return;
    const auto& next = info.data(0);
    if (!progressIsAmount(next)) return;
    const auto& held = mainTaskData->Value();
    constexpr auto claimable = static_cast<std::int32_t>(TaskStatus::CanGetReward);
    // The banner belongs to the step from not claimable to claimable, so this must run before the
    // entry is replaced. The first push after a login or clear has no held task to compare with
    // and shows no banner, even if it is already claimable.
    if (held && next.status() == claimable && held->status() != claimable)
        MainTaskFinishEffect::showMainTaskFinish(next.taskid());
    // A new message is stored each time rather than editing the held one, so listeners can compare
    // the last task with the current one.
    mainTaskData->Value(std::make_shared<moraline::TaskDataMsg>(next));
}

void TaskDataMgr::DailyActiveMsg(const moraline::DailyActiveMsg& data) {
    SCRIPT_HOOK(TaskDataMgr, DailyActiveMsg, data);
    // The day's points are a count: a negative one is refused and the last good push kept.
    if (!vell::core::server::inRange("DailyActiveMsg.active", data.active(), 0,
                                     std::numeric_limits<std::int32_t>::max()))
        return;
    dailyActiveData->Value(std::make_shared<moraline::DailyActiveMsg>(data));
    needCheckDailyActiveRedPoint = true;
}

// Red dots

void TaskDataMgr::onUpdate() {
    SCRIPT_HOOK(TaskDataMgr, onUpdate);
    if (!needCheckTaskRedPoint && !needCheckDailyRedPoint && !needCheckDailyActiveRedPoint) return;
    // Counts only the frames in which a check is pending. The comparison uses the count before the
    // increment, so the check runs one call after the counter has reached kRedPointFrames. Further
    // pushes do not restart the count, and a burst of them shares one check.
    if (RedTimeCount++ != kRedPointFrames) return;
    RedTimeCount = 0;
    checkRedPoint();
}

void TaskDataMgr::checkRedPoint() {
    SCRIPT_HOOK(TaskDataMgr, checkRedPoint);
    TaskRedPointTest test;
    test.checkAchievements = needCheckTaskRedPoint;
    test.checkDaily = needCheckDailyRedPoint;
    test.checkActive = needCheckDailyActiveRedPoint;
    // The test borrows plain pointers into the held messages, so it must be run and dropped within
    // this call.
    test.achievements = achieveTaskData->Value().get();
    test.daily = dailyData->Value().get();
    test.active = dailyActiveData->Value().get();
    if (const auto* boxes = ProtoDatabase::getInstance().GetData<vellGameData::TC_TASK_ACTIVE_BOX>())
        for (const auto& box : *boxes) test.boxNeeds.push_back(box.need_active());
    test.run();
    // The flags are lowered even when there is no dot store; the next push raises them again.
    needCheckTaskRedPoint = needCheckDailyRedPoint = needCheckDailyActiveRedPoint = false;
    if (!dots()) return;
    // An unset result means this check had nothing to say about that sub-dot, which keeps its
    // state. The overall dot is set every time.
    if (test.task2) dots()->updata(RedPointType::Task, 2, toStatus(*test.task2));
    if (test.task1) dots()->updata(RedPointType::Task, 1, toStatus(*test.task1));
    dots()->updata(RedPointType::Task, toStatus(test.task));
}

void TaskDataMgr::clear() {
    SCRIPT_HOOK(TaskDataMgr, clear);
    // Entries are set to null rather than dropped, so subscriptions stay valid and the next push
    // starts from an empty list.
    mainTaskData->Value(nullptr);
    dailyActiveData->Value(nullptr);
    dailyData->Value(nullptr);
    achieveTaskData->Value(nullptr);
    BaseNet::clear();
    // Without this, dots lit for the cleared tasks would stay on until a later check.
    hideDots();
}
