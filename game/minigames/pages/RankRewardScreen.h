#pragma once
// The rank reward screen of a mini-game activity: the player's place and score in the single and the
// total ranking, each ranking's reward tiers, the dates and daily window, a status line with the
// claim button and the way into the full ranking list. One family of three members.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/ActivityPageRules.h"
#include "ui/framework/BaseWindowContextData.h"
#include "ui/framework/UIMgr.h"
#include "ui/framework/ViewType.h"
#include "ui/widgets/BasicMotionUIView.h"

struct RankRewardMember {
    vell::ui::ViewType id;
    std::int32_t activityType;
    const char* themeKey;
    bool brick;  // rules text per tab, red dots, subscription renewed on enable
    bool copy;   // the merge copy's texts, reward_amount and status rule
    void (*list)(vell::ui::UIMgr&, int32_t);
};

extern const RankRewardMember kBrickRankReward;
extern const RankRewardMember kMergeRankReward;
extern const RankRewardMember kProjectRankReward;

class RankRewardCxtData : public vell::ui::BaseWindowContextData {
  public:
    using ActivityStatus = minipages::RankStatus;
    using RewardTypeStatusData = minipages::TabStatus;
    using RankingRewardCxtData = minipages::RankTier;

    explicit RankRewardCxtData(const RankRewardMember& member);

    std::string txt_title, txt_single, txt_add, txt_rank, txt_score;
    std::string txt_rankNum;
    std::int32_t rankNum = 0;
    std::string txt_scoreNum;
    std::string txt_theme, txt_date, txt_time, txt_role, txt_alreadyGet;
    std::string txt_cbbd, txt_lqjl;
    std::vector<RankingRewardCxtData> singleTiers, totalTiers;
    std::int64_t activityID = 0;
    std::int32_t uiSelected = 0;
    ActivityStatus curStatus = ActivityStatus::NotBegin;
    std::int32_t reward_amount = 200;
    RewardTypeStatusData singleStatus, rankStatus;
    std::string rankPoint, singlePoint;

    const RankRewardMember& member() const { return member_; }
    // The selected tab's ranking type: 4 single, 3 total.
    std::int32_t selectedType() const {
        return uiSelected == 1 ? minipages::ConditionType::Total_Rank : minipages::ConditionType::Single_Rank;
    }

    void initData() override;
    void OnUIEnable() override;
    void dispose() override;
    void updata(std::int32_t index);
    void onActivityChange(const std::shared_ptr<moraline::UserActivityData>& current);
    void initMainData(const moraline::UserActivityData* userActivity);
    void ReqActivityRankData(std::int32_t type);
    void RespActivityRankData(const moraline::RespActivityRankData& reply);
    void GetActivityRankRewardReq(std::int32_t type);
    void GetActivityRewardResp(const moraline::GetActivityRewardResp& reply);

    const vell::core::MethodTable& eventMethods() const override;

  private:
    void subscribe();
    const RankRewardMember& member_;
};

class PetParadiseRankViewCxtData : public RankRewardCxtData {
  public:
    PetParadiseRankViewCxtData() : RankRewardCxtData(kBrickRankReward) {}
};
class MergeRankViewCxtData : public RankRewardCxtData {
  public:
    MergeRankViewCxtData() : RankRewardCxtData(kMergeRankReward) {}
};
class ProjectRankCxtData : public RankRewardCxtData {
  public:
    ProjectRankCxtData() : RankRewardCxtData(kProjectRankReward) {}
};

class RankRewardView : public vell::ui::BasicMotionUIView {
  public:
    explicit RankRewardView(const RankRewardMember& member) : member_(member) {}
    std::shared_ptr<RankRewardCxtData> contextData;

    void SetWindowId() override;
    void InitWindow() override;
    void InitWindowData() override;
    void ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> data) override;
    void DestroyWindow() override;
    void onDisplayUI() override;
    void onTypeChanged();

  private:
    const RankRewardMember& member_;
};

class PetParadiseRankView : public RankRewardView {
  public:
    PetParadiseRankView() : RankRewardView(kBrickRankReward) {}
};
class MergeRankView : public RankRewardView {
  public:
    MergeRankView() : RankRewardView(kMergeRankReward) {}
};
class ProjectRankView : public RankRewardView {
  public:
    ProjectRankView() : RankRewardView(kProjectRankReward) {}
};
