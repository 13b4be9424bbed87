/*
 * Turns the task messages held by TaskDataMgr into display-ready rows, meter values and texts for
 * the task window, and sends its claim requests. The constructor subscribes to three store
 * entries; each change rebuilds the matching vector from the message and the config tables, then
 * asks for a redraw or a batch update. Claims go out through the two Req methods, and the answers
 * come back by name through eventMethods. The answers only present the rewards: the status of a
 * task or box changes when a new message reaches the store.
 */
#include "game/tasks/TaskInfoViewCxtData.h"

#include <algorithm>

#include "content/ProtoDatabase.h"
#include "content/resources/ResMgr.h"
#include "content/tables/ItemRows.h"
#include "content/tables/RewardText.h"
#include "content/tables/TC_TASK_ACTIVE_BOX.pb.h"
#include "content/tables/TaskRows.h"
#include "core/AudioMgr.h"
#include "core/DebugTool.h"
#include "core/GameCore.h"
#include "core/Language.h"
#include "core/kpUtility.h"
#include "engine/script/MethodHooks.h"
#include "game/items/ItemsLaunchers.h"
#include "game/tasks/TaskDataMgr.h"
#include "game/tasks/TaskText.h"
#include "net/messages/ProtoColID.h"
#include "ui/framework/EffectMgr.h"
#include "ui/framework/UIMgr.h"

using vell::content::ProtoDatabase;
using vell::core::DebugTool;
using vell::core::Language;

// Gives the rank by which rows are sorted, which is also the index for the item's cStatus
// controller. Claimable (1) becomes 0, unfinished (0) becomes 1, and finished (2) or any other
// value becomes 2.
std::int32_t ChangeSort(std::int32_t status) {
    switch (static_cast<TaskStatus>(status)) {
        case TaskStatus::CanGetReward:
            return 0;
        case TaskStatus::NoFinish:
            return 1;
        default:
            return 2;
    }
}

// The given type is the page index the window selects first.
TaskInfoViewCxtData::TaskInfoViewCxtData(std::int32_t type) : curType(type) {
    txt_titile = Language::getText("task_txt_rw");
    txt_dayTask = Language::getText("task_txt_rcrw");
    txt_achie = Language::getText("task_txt_cj");
    txt_alreadyGet = Language::getText("task_txt_ylq");
    btnLabel = "[color=12]" + Language::getText("task_btn_qw");
    subscribe();
    startCountdown();
}

TaskInfoViewCxtData::~TaskInfoViewCxtData() {
    // After dispose() the pointer is already null, so this only acts on data destroyed without it.
    if (levelTimer) levelTimer->dispose();
}

const vell::core::MethodTable& TaskInfoViewCxtData::eventMethods() const {
    using vell::core::method;
    // Built once, on the first call, on top of the base class's table. The strings are the lookup
    // names of the two answers, so renaming a method here does not change them.
    static const vell::core::MethodTable table(
        baseMethods(), {method("GetTaskRewardResp", &TaskInfoViewCxtData::GetTaskRewardResp),
                        method("GetDayActiveRewardResp", &TaskInfoViewCxtData::GetDayActiveRewardResp)});
    return table;
}

// Each key has to go with the message type TaskDataMgr keeps under it. The key is plain text, so
// the compiler does not catch a mismatch.
void TaskInfoViewCxtData::subscribe() {
    SCRIPT_HOOK(TaskInfoViewCxtData, subscribe);
    using Daily = std::shared_ptr<moraline::SyncDailyData>;
    using Active = std::shared_ptr<moraline::DailyActiveMsg>;
    using Achieve = std::shared_ptr<moraline::SyncAchievementTaskData>;
    addPropertyChange<Daily>(TaskDataMgr::kDailyKey,
                             [this](const Daily& last, const Daily& current, bool first) {
                                 onSyncDailyData(last, current, first);
                             });
    addPropertyChange<Active>(TaskDataMgr::kActiveKey,
                              [this](const Active& last, const Active& current, bool first) {
                                  onSyncDailyActiveData(last, current, first);
                              });
    addPropertyChange<Achieve>(TaskDataMgr::kAchieveKey,
                               [this](const Achieve& last, const Achieve& current, bool first) {
                                   onSyncAchievementTaskData(last, current, first);
                               });
}

void TaskInfoViewCxtData::OnUIEnable() {
    SCRIPT_HOOK(TaskInfoViewCxtData, OnUIEnable);
    BaseWindowContextData::OnUIEnable();
    subscribe();
}

// Counts down to the next day's start. When that time is below 1 or already reached, any timer is
// disposed and dropped, and the window shows zeros instead.
void TaskInfoViewCxtData::startCountdown() {
    SCRIPT_HOOK(TaskInfoViewCxtData, startCountdown);
    const std::int64_t midnight = vell::core::TimeCounter::nextDayZero();
    const std::int64_t left = midnight - vell::core::TimeCounter::now();
    if (midnight >= 1 && left > 0) {
        if (levelTimer)
            levelTimer->resetTime(left);
        else
            levelTimer = vell::core::TimeCounter::CreateTimer(left);
        return;
    }
    if (levelTimer) levelTimer->dispose();
    levelTimer.reset();
}

// Joins a pushed task with its TC_TASK_DAILY row. A task without a row is logged and yields
// nothing, so the caller leaves it out and the other tasks still appear.
std::optional<TaskItemData> TaskInfoViewCxtData::dailyItem(const moraline::TaskDataMsg& task) {
    SCRIPT_HOOK_STATIC(TaskInfoViewCxtData, dailyItem, task);
    const auto* row = ProtoDatabase::getInstance().GetTypeAndId<vellGameData::TC_TASK_DAILY>(task.taskid());
    if (!row) {
        DebugTool::LogError("TaskInfoView: daily task " + std::to_string(task.taskid()) + " has no row");
        return std::nullopt;
    }
    TaskItemData item;
    item.taskId = task.taskid();
    item.taskType = row->task_type();
    item.taskName = vellGameData::realName(*row);
    // Colour first, then value over condition: value 3 with condition 5 gives "[color=6](3/5)", or
    // "[color=24](3/5)" once the status is 1, ready to claim.
    item.progress = std::string(task.status() == 1 ? "[color=24]" : "[color=6]") + "(" + task.value() + "/" +
                    vellGameData::Condition(*row) + ")";
    // The two arrays are read by the same index, so a row needs a number for each of its first two
    // ids. The first reward fills the Activity pair and the second the gold pair; further ones are
    // not shown.
    const auto ids = vellGameData::itemIdArray(*row);
    const auto nums = vellGameData::itemNumArray(*row);
    if (!ids.empty()) {
        item.Activity = tasks::itemName(ids[0]) + "+";
        item.ActivityNum = std::to_string(nums[0]);
    }
    if (ids.size() > 1) {
        item.gold = tasks::itemName(ids[1]) + "+";
        item.goldNum = std::to_string(nums[1]);
    }
    item.itemimg = vell::content::ResMgr::getAssetsPath(vell::content::ResIconType::Task_Image, "dailyIcon");
    item.cStatus = ChangeSort(task.status());
    // Without a type row weakGuideId keeps its default, and the jump button still gets its command
    // from the row's system field.
    if (const auto* type = tasks::typeRow(row->task_type())) item.weakGuideId = type->guide_id();
    item.gotoCommand = vell::ui::GotoCommand::parse(row->system());
    item.task_completion_condition = row->task_completion_condition();
    return item;
}

// Works like dailyItem, but the title comes from the type row, so achievements of one chain share
// it. Only the first reward is shown, and its name and image stay at their defaults when it has no
// item row.
std::optional<AchievItemData> TaskInfoViewCxtData::achievementItem(const moraline::TaskDataMsg& task) {
    SCRIPT_HOOK_STATIC(TaskInfoViewCxtData, achievementItem, task);
    const auto* row =
        ProtoDatabase::getInstance().GetTypeAndId<vellGameData::TC_TASK_ACHIEVEMENT>(task.taskid());
    if (!row) {
        DebugTool::LogError("TaskInfoView: achievement " + std::to_string(task.taskid()) + " has no row");
        return std::nullopt;
    }
    AchievItemData item;
    item.achieveId = task.taskid();
    item.ahchieveType = row->task_type();
    item.achieveValue = task.value();
    if (const auto* type = tasks::typeRow(row->task_type())) item.achiecName = vellGameData::realName(*type);
    const auto ids = vellGameData::itemIdArray(*row);
    if (const auto* reward = ids.empty() ? nullptr : tasks::itemRow(ids.front())) {
        item.rewardName = Language::getText(reward->key_name());
        item.rewardImg = vellGameData::itemIcon(*reward);
    }
    item.cStatus = ChangeSort(task.status());
    return item;
}

void TaskInfoViewCxtData::onSyncDailyData(const std::shared_ptr<moraline::SyncDailyData>& last,
                                          const std::shared_ptr<moraline::SyncDailyData>& current,
                                          bool isFirst) {
    SCRIPT_HOOK(TaskInfoViewCxtData, onSyncDailyData, last, current, isFirst);
    // Cleared before the null test: an entry reset to null empties the page and still redraws it.
    taskItems.clear();
    if (current)
        for (const auto& task : current->data())
            if (auto item = dailyItem(task)) taskItems.push_back(std::move(*item));
    // Claimable tasks come first, then unfinished, then finished ones, following ChangeSort.
    std::sort(taskItems.begin(), taskItems.end(),
              [](const TaskItemData& a, const TaskItemData& b) { return a.cStatus < b.cStatus; });
    reDrawUI();
}

void TaskInfoViewCxtData::onSyncAchievementTaskData(
    const std::shared_ptr<moraline::SyncAchievementTaskData>& last,
    const std::shared_ptr<moraline::SyncAchievementTaskData>& current, bool isFirst) {
    SCRIPT_HOOK(TaskInfoViewCxtData, onSyncAchievementTaskData, last, current, isFirst);
    achievItems.clear();
    if (current)
        for (const auto& task : current->data())
            if (auto item = achievementItem(task)) achievItems.push_back(std::move(*item));
    std::sort(achievItems.begin(), achievItems.end(), [](const AchievItemData& a, const AchievItemData& b) {
        // The id breaks ties and gives a fixed order. Status 1 with id 30, status 2 with id 5 and
        // status 1 with id 12 end up as 12, 30, 5.
        return a.cStatus != b.cStatus ? a.cStatus < b.cStatus : a.achieveId < b.achieveId;
    });
    reDrawUI();
}

void TaskInfoViewCxtData::onSyncDailyActiveData(const std::shared_ptr<moraline::DailyActiveMsg>& last,
                                                const std::shared_ptr<moraline::DailyActiveMsg>& current,
                                                bool isFirst) {
    SCRIPT_HOOK(TaskInfoViewCxtData, onSyncDailyActiveData, last, current, isFirst);
    // Unlike the two list handlers, a null message keeps the last meter values and boxes.
    if (current) {
        txt_level = std::to_string(current->active());
        progressList.clear();
        const auto* boxes = ProtoDatabase::getInstance().GetData<vellGameData::TC_TASK_ACTIVE_BOX>();
        // The last row's need is the full length of the meter, so the table has to end with its
        // highest box. With needs 20, 40 and 100 the boxes sit at 0.2, 0.4 and 1.0.
        const std::int32_t top = boxes && !boxes->empty() ? boxes->rbegin()->need_active() : 0;
        // A last box needing nothing counts as a full meter.
        const auto share = [top](std::int32_t points) {
            return top > 0 ? static_cast<float>(points) / static_cast<float>(top) : 1.0f;
        };
        if (boxes)
            for (const auto& box : *boxes) {
                // progressList follows table order, and the window matches its boxes to it by
                // index, so this order must stay the same between pushes.
                TaskActiveData entry;
                entry.id = box.id();
                entry.needActive = box.need_active();
                // Judged by points alone at first; whether the box was claimed is settled by the
                // pass below. With 45 points, needs of 20 and 40 give CanGet and 100 gives
                // CanNotGet.
                entry.status =
                    current->active() < box.need_active() ? BoxStatus::CanNotGet : BoxStatus::CanGet;
                entry.progress = share(box.need_active());
                for (const auto& reward : vell::content::rewardEntries(box.reward()))
                    entry.rewards.push_back(
                        {reward.itemId, vell::content::parseInt32(reward.itemNums).value_or(0)});
                progressList.push_back(std::move(entry));
            }
        // Not capped here: 120 points against a top of 100 give 1.2.
        curProgress = share(current->active());
        // Must follow the status set from the points, because it overrides it: a box whose id is
        // in rewardlist is AlreadyGet whatever the points say.
        for (auto& entry : progressList)
            if (std::find(current->rewardlist().begin(), current->rewardlist().end(), entry.id) !=
                current->rewardlist().end())
                entry.status = BoxStatus::AlreadyGet;
    }
    batchUpdate();
}

void TaskInfoViewCxtData::GetTaskRewardReq(std::int32_t taskId, engine::ui::Vec2 pos) {
    SCRIPT_HOOK(TaskInfoViewCxtData, GetTaskRewardReq, taskId, pos);
    // Kept until the answer arrives, since GetTaskRewardResp reads it to place the reward effects.
    curPos = pos;
    moraline::GetTaskRewardReq req;
    req.set_type(static_cast<std::int32_t>(GetRewardType::DALIY));
    req.set_taskid(taskId);
    sendMsg(ProtoColID::S_GET_TASK_REWARD, &req, true);
}

// Plays one effect and sound per reward, spaced by kEffectStep so that they follow one another:
// the first has delay 0, the third twice the step. A nonzero ret ends it without effects or
// redraw.
void TaskInfoViewCxtData::GetTaskRewardResp(const moraline::GetTaskRewardResp& info) {
    SCRIPT_HOOK(TaskInfoViewCxtData, GetTaskRewardResp, info);
    if (info.ret() != 0) return;
    auto* core = vell::core::GameCore::It();
    const auto pos = curPos;
    for (int i = 0; i < info.reward().reward_size(); ++i) {
        const auto& entry = info.reward().reward(i);
        // Captures values only, neither the message nor this object, because a delayed call may
        // run after both are gone.
        auto play = [itemId = entry.itemid(), value = entry.value(), pos] {
            if (auto* effects = vell::ui::EffectMgr::getInstance())
                effects->playGetRewardEffect(itemId, value, pos);
            vell::core::AudioMgr::playSound(vell::content::ResMgr::gameSpecAwardMinSoundURL);
        };
        // Without a GameCore there is nothing to run the delay, so the effects all play at once.
        if (core)
            core->startRoutine(vell::core::kpUtility::DelayCallBack(i * kEffectStep, play));
        else
            play();
    }
    reDrawUI();
}

// The id is that of a TC_TASK_ACTIVE_BOX row, as stored in the progressList entry.
void TaskInfoViewCxtData::GetDayActiveRewardReq(std::int32_t id) {
    SCRIPT_HOOK(TaskInfoViewCxtData, GetDayActiveRewardReq, id);
    moraline::GetDayActiveRewardReq req;
    req.set_id(id);
    sendMsg(ProtoColID::S_GET_DAILY_ACTIVE_REWARD, &req, true);
}

// Only a zero ret shows the rewards. The box itself turns to AlreadyGet when a meter push lists
// its id, not here.
void TaskInfoViewCxtData::GetDayActiveRewardResp(const moraline::GetDayActiveRewardResp& info) {
    SCRIPT_HOOK(TaskInfoViewCxtData, GetDayActiveRewardResp, info);
    if (info.ret() != 0) return;
    if (auto* ui = vell::ui::UIMgr::getInstance()) showRewardsItemView(*ui, info.reward());
    batchUpdate();
}

void TaskInfoViewCxtData::dispose() {
    SCRIPT_HOOK(TaskInfoViewCxtData, dispose);
    taskItems.clear();
    achievItems.clear();
    progressList.clear();
    if (levelTimer) levelTimer->dispose();
    // Dropping the pointer after disposing the timer keeps the destructor from disposing it a
    // second time.
    levelTimer.reset();
    BaseWindowContextData::dispose();
}
