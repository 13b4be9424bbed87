#pragma once
// The detail window of one ranking activity: its period, phase and countdowns, and three pages: the
// rank-reward tiers with the player's rank, score and rank claim, the leaderboard of players or
// unions, and the score track with a normal and a senior reward per threshold.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/TimeCounter.h"
#include "model/ActivityPageRules.h"
#include "model/BaseActivityView.h"
#include "net/messages/activities.pb.h"
#include "ui/bindings/activity/activityBindings.h"
#include "ui/framework/BaseWindowContextData.h"

class RankingActivityDetailViewCxtData : public vell::ui::BaseWindowContextData {
  public:
    static constexpr std::int32_t kFashionRanking = 10001;
    static constexpr std::int32_t kUnionRanking = 10006;
    static constexpr std::int32_t kNotAvailable = 10002;
    static constexpr std::int32_t kClosed = 10003;

    enum class RewardStatus : std::int32_t { CanNotGetRward = 0, CanGetReward = 1, GetRewarded = 2 };
    using RankingRewardCxtData = minipages::RankTier;
    using SelectedRewardCxtData = minipages::TrackRow;
    using SelectedProgressCxtData = minipages::TrackPoint;
    struct RankingCxtData {
        std::int64_t userId = 0;
        std::string frameId;
        std::int32_t idx = 0;
        std::string name, levelName;
        std::int32_t rank = 0;
        std::string icon, vipLevel, score;
        std::vector<std::int32_t> titles;
    };

    explicit RankingActivityDetailViewCxtData(std::int64_t activityId);

    std::string title, descript, activityTime, label1, label2, label3, label4, label5, label6, label7, label8,
        label9, label10, buttonLabel1, buttonLabel2, buttonLabel3, buttonLabel4, buttonLabel6, buttonLabel5;
    std::vector<RankingRewardCxtData> rankRewardList;
    std::vector<RankingCxtData> rankList;
    std::vector<SelectedRewardCxtData> selectedRewardList;
    std::vector<SelectedProgressCxtData> selectedProgressList;
    std::string myScore, myPaiMing;
    std::int32_t rankNum = 0;
    std::string getLabel;
    vell::core::TimeCounter::Ptr timeCounter1, timeCounter2;
    std::int64_t activityID = 0;
    std::int32_t reward_amount = 200;
    RewardStatus canGetReward = RewardStatus::CanNotGetRward;
    std::int32_t uiSelected = 0;
    bool canEnd = false;
    std::string activityImage;
    bool redPoint1 = false, redPoint2 = false;
    bool hasSelecteReward = false, isFashionRanking = false, isUnionRanking = false;
    std::string FashionRankingLabel, FashionRankingValue;
    bool buyTopReward = false;
    std::int32_t status = 0;

    // The page text of a tier: "first" or "first-last".
    static std::string tierName(const moraline::ActivityConditionInfo& tier);
    // The player's rank on the detail: "9999+" from 10000 on, `none` for 0.
    static std::string rankText(std::int32_t rank, const std::string& none);

    using BaseWindowContextData::initData;
    void initData(std::int64_t activityId);
    void updata(std::int32_t index);
    // The leaderboard page: asks the server for a fresh rank list.
    void initRankData();
    void initRankRewardData();
    // The phase and the rank claim from the player's record (none: the stored one).
    void initData(const moraline::UserActivityData* user);
    void initSelectedRewardData(const moraline::UserActivityData* user);
    void onChangeActivtyDataResp(const std::shared_ptr<moraline::UserActivityData>& current);
    void onActivtyDataChange(const std::shared_ptr<moraline::ActivityInfo>& last,
                             const std::shared_ptr<moraline::ActivityInfo>& current);

    void ReqActivityRankData();
    void GetActivityRankRewardReq();
    void GetActivitySelectedRewardReq(std::int32_t conditionId);
    void ShowUserDataReq(std::int64_t userId, std::int64_t serverId);
    void RespActivityRankData(const moraline::RespActivityRankData& reply);
    void GetActivityRewardResp(const moraline::GetActivityRewardResp& reply);

    void dispose() override;
    const vell::core::MethodTable& eventMethods() const override;

  private:
    std::shared_ptr<moraline::ActivityInfo> activity() const;
};

class RankingActivityDetailView : public BaseActivityView {
  public:
    // The window's binding, taken on show.
    engine::runtime::Weak<Bnd::activity::UIRankingActivityDetailView> _ui;

    void SetWindowId() override;
    void InitWindowData() override;
    void InitWindow() override;
    void ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> data) override;
    void onDisplayUI() override;
    void DestroyWindow() override;
    // A score row's senior button: a claim once the senior track is bought, else the unlock window.
    void clickContinue(std::int32_t conditionId);
    void clickGet(std::int32_t conditionId);
    // A leaderboard row: the player's card.
    void rankItemClickEvent(std::int64_t userId);
    void openUnlock();

    RankingActivityDetailViewCxtData* model() const {
        return dynamic_cast<RankingActivityDetailViewCxtData*>(contextData.get());
    }
};
