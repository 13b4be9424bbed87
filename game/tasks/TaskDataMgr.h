#pragma once
// Daily, main-line and achievement tasks and the daily activity meter as the server pushes them,
// kept in store entries; the main-task-finished banner and the deferred task red dots.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "content/tables/TC_TASK_ACHIEVEMENT.pb.h"
#include "core/Property.h"
#include "net/BaseNet.h"
#include "net/messages/activities.pb.h"

// The status of every task.
enum class TaskStatus : std::int32_t { NoFinish = 0, CanGetReward = 1, Finish = 2 };

// The `type` of a task reward request.
enum class GetRewardType : std::int32_t { MAIN = 1, DALIY = 2, ACHIEVEMENT = 3 };

// What one red-dot test reads and writes: each written dot has a value, an unwritten one none.
struct TaskRedPointTest {
    bool checkAchievements = false;
    bool checkDaily = false;
    bool checkActive = false;
    // Null entries count as finding nothing.
    const moraline::SyncAchievementTaskData* achievements = nullptr;
    const moraline::SyncDailyData* daily = nullptr;
    const moraline::DailyActiveMsg* active = nullptr;
    // The need_active of every box, in table order.
    std::vector<std::int32_t> boxNeeds;

    std::optional<bool> task1;
    std::optional<bool> task2;
    bool task = false;

    // Fills the three results.
    void run();
};

class TaskDataMgr : public BaseNetSingleton<TaskDataMgr> {
  public:
    template <class M>
    using MsgEntry = Property<std::shared_ptr<M>>;

    static constexpr const char* kDailyKey = "daily_data";
    static constexpr const char* kMainKey = "main_task_data";
    static constexpr const char* kAchieveKey = "achieve_task_data";
    static constexpr const char* kActiveKey = "daily_active_data";
    // The red dots are tested on this counted frame after the first pending push.
    static constexpr int kRedPointFrames = 51;

    // Null until the first push of each.
    std::shared_ptr<MsgEntry<moraline::SyncDailyData>> dailyData;
    std::shared_ptr<MsgEntry<moraline::TaskDataMsg>> mainTaskData;
    std::shared_ptr<MsgEntry<moraline::SyncAchievementTaskData>> achieveTaskData;
    std::shared_ptr<MsgEntry<moraline::DailyActiveMsg>> dailyActiveData;
    bool needCheckTaskRedPoint = false;
    bool needCheckDailyRedPoint = false;
    bool needCheckDailyActiveRedPoint = false;
    std::int32_t RedTimeCount = 0;

    // Pushes.
    void SyncDailyData(const moraline::SyncDailyData& info);
    void SyncMainTaskData(const moraline::SyncMainTaskData& info);
    void SyncAchievementTaskData(const moraline::SyncAchievementTaskData& info);
    void DailyActiveMsg(const moraline::DailyActiveMsg& data);

    // The achievement row of an id; null (logged) without one.
    const vellGameData::TC_TASK_ACHIEVEMENT* getTaskConfig(int id) const;
    // The held main task's id; 0 (logged) when none is held.
    std::int32_t getMainTaskID() const;
    // The held achievement of a chain (task_type); null when the chain is not held.
    const moraline::TaskDataMsg* achievementOfChain(std::int32_t taskType) const;

    // The deferred test of the three task dots.
    void checkRedPoint();

    void initEvent() override;
    void clear() override;
    const vell::core::MethodTable& eventMethods() const override;

  protected:
    void onUpdate() override;

  private:
    void hideDots();
};
