/*
 * Declares two pairs of view-model and window, where each window reads its data through model(), a
 * checked cast of the shared context. The list's rows carry the activity id, which is all the
 * detail model needs to be built. The models own the countdowns and have to be disposed of to stop
 * them; the windows just bind their labels to them.
 */
#pragma once
// The limited-time activities: a list of the running and claimable ones with their phase and
// countdown, and the detail of one activity listing its goals with progress, rewards and a claim.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "content/tables/TC_ACTIVITY_TYPE.pb.h"
#include "core/TimeCounter.h"
#include "model/BaseActivityView.h"
#include "net/messages/activities.pb.h"
#include "ui/framework/BaseWindowContextData.h"
#include "ui/framework/GameTool.h"

class LimitTimeActivityViewCxtData : public vell::ui::BaseWindowContextData {
  public:
    struct ActivityCxtData {
        std::string name;
        std::int64_t activityId = 0;
        std::string statusLabel;
        // Time to the activity's end at the moment the row was built; it does not count down,
        // unlike leftTimer.
        std::int32_t leftTime = 0;
        // Runs to the end of the current phase and is stopped by stopTimers() before the row is
        // dropped.
        vell::core::TimeCounter::Ptr leftTimer;
        std::string timeLabel, redPoint;
        bool join = true;
        std::string thumb;
    };

    LimitTimeActivityViewCxtData();

    std::string title, descript;
    std::vector<ActivityCxtData> activityList;

    void initData() override;
    // May be called again at will: it stops the old timers and replaces all rows.
    void updata();
    void dispose() override;

  private:
    void stopTimers();
};

class LimitTimeActivityDetailViewCxtData : public vell::ui::BaseWindowContextData {
  public:
    // Message code used when the detail's countdown reaches its end.
    static constexpr std::int32_t kNotAvailable = 10002;
    // Message code used when the activity's record turns its show flag off.
    static constexpr std::int32_t kClosed = 10003;

    // The numbers matter: they are cast from the player's record, index the ranks in sortGoals and
    // select the page of an item's controller. Changing one means changing all three.
    enum class RewardStatus : std::int32_t { CanNotGetRward = 0, CanGetReward = 1, GetRewarded = 2 };
    struct ActivityItemCxtData {
        std::int32_t idx = 0;
        std::string name, value;
        std::vector<vell::ui::RewardItemCxtData> rewardList;
        RewardStatus Status = RewardStatus::CanNotGetRward;
    };

    explicit LimitTimeActivityDetailViewCxtData(std::int64_t activityId);

    std::string title, activityName, activityTime, label1, label2, buttonLabel;
    std::vector<ActivityItemCxtData> activityItemList;
    vell::core::TimeCounter::Ptr timeCounter;
    // Also the suffix of the two property keys the model subscribes to, so it has to be set before
    // subscribing.
    std::int64_t activityID = 0;
    std::string activityImage;

    // The progress text of a goal: colour 6 below the target, else 24; none when either is no number.
    static std::string progressText(const vellGameData::TC_ACTIVITY_TYPE& type, const std::string& value,
                                    const std::string& target);
    // Claimable goals first, then goals not met, then claimed ones; equal states by id.
    static void sortGoals(std::vector<ActivityItemCxtData>& goals);

    using BaseWindowContextData::initData;
    // Would hide the base's initData overloads by its name, hence the using declaration above.
    void initData(std::int64_t activityId);
    void onChangeActivtyDataResp(const std::shared_ptr<moraline::UserActivityData>& current);
    void onActivtyDataChange(const std::shared_ptr<moraline::ActivityInfo>& current);
    // conditionId is the goal's id, as held in ActivityItemCxtData::idx.
    void GetActivitySelectedRewardReq(std::int32_t conditionId);
    void GetActivityRewardResp(const moraline::GetActivityRewardResp& reply);
    void dispose() override;
    const vell::core::MethodTable& eventMethods() const override;
};

class LimitTimeActivityView : public BaseActivityView {
  public:
    void SetWindowId() override;
    void InitWindowData() override;
    void InitWindow() override;
    void ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> data) override;
    void onDisplayUI() override;
    void DestroyWindow() override;
    void onClickItem(std::int64_t activityId);

    // Null when no context is set or it is of another kind, so callers test it before use.
    LimitTimeActivityViewCxtData* model() const {
        return dynamic_cast<LimitTimeActivityViewCxtData*>(contextData.get());
    }
};

class LimitTimeActivityDetailView : public BaseActivityView {
  public:
    void SetWindowId() override;
    void InitWindowData() override;
    void InitWindow() override;
    void ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> data) override;
    void onDisplayUI() override;
    void DestroyWindow() override;

    // Looked up on each call and not stored, so draw and click handlers that run late see the
    // current context or null.
    LimitTimeActivityDetailViewCxtData* model() const {
        return dynamic_cast<LimitTimeActivityDetailViewCxtData*>(contextData.get());
    }
};
