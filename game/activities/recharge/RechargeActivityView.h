/*
 * Declares the model and the window behind the recharge activities. The model holds a list of
 * activity records, one more record of the same shape, the selected tab and the red point states;
 * the window reaches it through model(). A tab is a UIType in the interface and a numeric activity
 * type in the data, and typeOf leads from the first to the second. A claim is split in two:
 * GetActivitySelectedRewardReq takes a condition id, and GetActivityRewardResp takes the reply in
 * a separate call.
 */
#pragma once
// The recharge activities in one window of three tabs (daily, accumulated, consecutive days): each
// tab lists its activity's reward tiers with the player's progress, a claim for a reached tier and
// the way to the recharge window.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "content/tables/TC_ACTIVITY_TYPE.pb.h"
#include "core/TimeCounter.h"
#include "model/BaseActivityView.h"
#include "model/RedPointSys.h"
#include "net/messages/activities.pb.h"
#include "ui/framework/BaseWindowContextData.h"
#include "ui/framework/GameTool.h"

class ReChargeActivityViewCxtData : public vell::ui::BaseWindowContextData {
  public:
    // These types run in the order of the UIType values but are different numbers: Daily is 0 as a
    // tab, while the daily type is 40001. Casting a tab to an integer therefore never yields a
    // type.
    static constexpr std::int32_t kDailyType = 40001;
    static constexpr std::int32_t kAccumulatedType = 40002;
    static constexpr std::int32_t kDaysType = 40003;
    static constexpr std::int32_t kTimeOut = 10001;
    static constexpr std::int32_t kNotAvailable = 10002;
    static constexpr std::int32_t kClosed = 10003;

    enum class UIType : std::int32_t { Daily = 0, Accumulated = 1, AccumulatedDay = 2 };

    struct ActivityItemCxtData {
        std::int32_t id = 0;
        std::string name, value;
        std::int32_t status = 0;
        float progress = 0;
        std::string txt_expLabel;
        std::int32_t sort = 0;
        std::int32_t type = 0;
        std::vector<vell::ui::RewardItemCxtData> itemList;
    };
    struct ActivityCxtData {
        std::string name;
        std::int64_t activityId = 0;
        std::string statusLabel;
        std::int32_t leftTime = 0;
        vell::core::TimeCounter::Ptr leftTimer;
        std::string timeLabel, thumb;
        std::vector<ActivityItemCxtData> listData;
    };

    ReChargeActivityViewCxtData();

    std::string title, descript1, descript2, descript3, buttonLabel1, buttonLabel2, tabName1, tabName2,
        tabName3;
    UIType uiSelected = UIType::Daily;
    std::vector<ActivityCxtData> activityList;
    std::vector<RedPointStatus> activityRedPoints;
    ActivityCxtData activityCxtData;
    std::string timeLabel;
    std::int64_t activityId = 0;

    // Static like tiers below, so both can be called without a model instance.
    static std::int32_t typeOf(UIType tab);
    // The listed tiers of a record with the player's progress, in display order. A tier is listed
    // from the progress in its paramList[1] on.
    static std::vector<ActivityItemCxtData> tiers(const moraline::ActivityInfo& info,
                                                  const moraline::UserActivityData& user,
                                                  const vellGameData::TC_ACTIVITY_TYPE* type);

    void initData() override;
    void updata(UIType tab);
    void onActivtyDataChange(const std::shared_ptr<moraline::ActivityInfo>& current, bool first);
    void onActivityChanged(const std::shared_ptr<moraline::UserActivityData>& current);
    void GetActivitySelectedRewardReq(std::int32_t conditionId);
    void GetActivityRewardResp(const moraline::GetActivityRewardResp& reply);
    void dispose() override;
    const vell::core::MethodTable& eventMethods() const override;

  private:
    void unsubscribe();
};

class RechargeActivityView : public BaseActivityView {
  public:
    void SetWindowId() override;
    void InitWindowData() override;
    void InitWindow() override;
    void ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> data) override;
    void onDisplayUI() override;

    // Null while contextData is empty or holds another kind of model, so check the result before
    // use. The pointer doesn't own the model: contextData does, and replacing it can leave an
    // older pointer dangling.
    ReChargeActivityViewCxtData* model() const {
        return dynamic_cast<ReChargeActivityViewCxtData*>(contextData.get());
    }
};
