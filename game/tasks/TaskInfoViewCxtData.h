#pragma once
// The task window's view-model: the daily tasks with the day's activity meter and its boxes, the
// achievement chains, the countdown to the daily reset, and the daily and box claims.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/TimeCounter.h"
#include "engine/ui/Types.h"
#include "game/items/ItemDialogsCxtData.h"
#include "net/messages/activities.pb.h"
#include "ui/framework/BaseWindowContextData.h"
#include "ui/framework/GotoCommand.h"

// The page the task window opens on.
enum class TaskType : std::int32_t { DailyTask = 0, Achievement = 1 };

// The state of an activity box, also the page of its controller.
enum class BoxStatus : std::int32_t { AlreadyGet = 0, CanGet = 1, CanNotGet = 2 };

enum class AchievStatus : std::int32_t { NotFinish = 0, CanGet = 1, Finish = 2 };

// The display status of a task: claimable 0, unfinished 1, taken 2; the sort key and the page of an
// item's controller.
std::int32_t ChangeSort(std::int32_t status);

struct TaskItemData {
    std::int32_t taskId = 0;
    std::int32_t taskType = 0;
    std::string taskName;
    std::string progress;
    std::string Activity;
    std::string ActivityNum;
    std::string gold;
    std::string goldNum;
    std::string itemimg;
    std::int32_t cStatus = 0;
    std::int32_t weakGuideId = 0;
    std::optional<vell::ui::GotoCommand> gotoCommand;
    std::string task_completion_condition;
};

struct AchievItemData {
    std::int32_t achieveId = 0;
    std::int32_t ahchieveType = 0;
    std::string achieveValue;
    std::string achiecName;
    std::string rewardName;
    std::string rewardImg;
    std::string itemImg;
    std::int32_t cStatus = 0;
};

struct TaskActiveData {
    std::int32_t id = 0;
    std::int32_t needActive = 0;
    BoxStatus status = BoxStatus::CanNotGet;
    // The box's place on the meter.
    float progress = 0;
    std::vector<ActiveRewardData> rewards;
};

class TaskInfoViewCxtData : public vell::ui::BaseWindowContextData {
  public:
    explicit TaskInfoViewCxtData(std::int32_t type);
    ~TaskInfoViewCxtData() override;

    static constexpr double kEffectStep = 0.35;

    std::int32_t curType = 0;
    std::string txt_titile;
    std::string txt_dayTask;
    std::string txt_achie;
    std::string txt_alreadyGet;
    std::string btnLabel;
    std::string txt_level;
    // Not clamped: points beyond the last box fill more than the meter.
    float curProgress = 0;
    vell::core::TimeCounter::Ptr levelTimer;
    std::vector<TaskItemData> taskItems;
    std::vector<AchievItemData> achievItems;
    std::vector<TaskActiveData> progressList;
    engine::ui::Vec2 curPos;

    void OnUIEnable() override;
    void onSyncDailyData(const std::shared_ptr<moraline::SyncDailyData>& last,
                         const std::shared_ptr<moraline::SyncDailyData>& current, bool isFirst);
    void onSyncAchievementTaskData(const std::shared_ptr<moraline::SyncAchievementTaskData>& last,
                                   const std::shared_ptr<moraline::SyncAchievementTaskData>& current,
                                   bool isFirst);
    void onSyncDailyActiveData(const std::shared_ptr<moraline::DailyActiveMsg>& last,
                               const std::shared_ptr<moraline::DailyActiveMsg>& current, bool isFirst);

    // The daily claim of a task; the reward effects start at pos.
    void GetTaskRewardReq(std::int32_t taskId, engine::ui::Vec2 pos);
    void GetTaskRewardResp(const moraline::GetTaskRewardResp& info);
    void GetDayActiveRewardReq(std::int32_t id);
    void GetDayActiveRewardResp(const moraline::GetDayActiveRewardResp& info);
    void dispose() override;

    // One record of a held task; none (logged) when its row is missing.
    static std::optional<TaskItemData> dailyItem(const moraline::TaskDataMsg& task);
    static std::optional<AchievItemData> achievementItem(const moraline::TaskDataMsg& task);

    const vell::core::MethodTable& eventMethods() const override;

  private:
    void subscribe();
    void startCountdown();
};
