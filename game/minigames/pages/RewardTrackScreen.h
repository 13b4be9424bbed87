#pragma once
// The reward track of a mini-game activity: one row per score threshold with its normal and top
// reward and their claim states, a column of progress points beside the rows, the countdown to the
// end of play or of the reward period, the top track's buy button and the claims. One family.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/TimeCounter.h"
#include "model/ActivityPageRules.h"
#include "model/BaseActivityView.h"
#include "model/RedPointSys.h"
#include "ui/framework/BaseWindowContextData.h"
#include "ui/framework/ViewType.h"

namespace Bnd::common {
class UICompetitionItemMc;
class UIPointItem;
class UISelectedRewardItem;
}  // namespace Bnd::common

struct RewardTrackMember {
    vell::ui::ViewType id;
    std::int32_t activityType;
    std::optional<RedPointType> redDot;
    bool renewOnEnable;
};

extern const RewardTrackMember kMergeRewardTrack;
extern const RewardTrackMember kBrickRewardTrack;
extern const RewardTrackMember kProjectRewardTrack;

class RewardTrackCxtData : public vell::ui::BaseWindowContextData {
  public:
    using SelectedRewardCxtData = minipages::TrackRow;
    using SelectedProgressCxtData = minipages::TrackPoint;

    explicit RewardTrackCxtData(const RewardTrackMember& member);

    std::string title, txt_score, txt_reward, txt_SeniorReward, txt_tips, txt_limitName1, txt_limitStatus;
    std::string loader_bg;
    std::string buttonLabel;
    std::int64_t activityID = 0;
    std::int32_t status = 0;
    bool buyTopReward = false;
    vell::core::TimeCounter::Ptr timeCounter;
    std::vector<SelectedRewardCxtData> selectedRewardList;
    std::vector<SelectedProgressCxtData> selectedProgressList;
    bool redPoint = false;

    void initData() override;
    void OnUIEnable() override;
    void onActivityChange(const std::shared_ptr<moraline::UserActivityData>& current);
    // The countdown to the end of play, or of the reward period.
    void initTimer(const moraline::UserActivityData& info);
    void initSelectedRewardData(const moraline::UserActivityData* userActivityData);
    void GetActivitySelectedRewardReq(std::int32_t conditionId);
    void GetActivityRewardResp(const moraline::GetActivityRewardResp& info);
    void dispose() override;

    const vell::core::MethodTable& eventMethods() const override;

  private:
    void subscribe();
    const RewardTrackMember& member_;
};

class MergeActiveRewardCxtData : public RewardTrackCxtData {
  public:
    MergeActiveRewardCxtData() : RewardTrackCxtData(kMergeRewardTrack) {}
};
class PetParadiseActiveRewardCxtData : public RewardTrackCxtData {
  public:
    PetParadiseActiveRewardCxtData() : RewardTrackCxtData(kBrickRewardTrack) {}
};
class ProjectActiveRewardCxtData : public RewardTrackCxtData {
  public:
    ProjectActiveRewardCxtData() : RewardTrackCxtData(kProjectRewardTrack) {}
};

class RewardTrackView : public BaseActivityView {
  public:
    explicit RewardTrackView(const RewardTrackMember& member) : member_(member) {}

    void SetWindowId() override;
    void InitWindowData() override;
    void InitWindow() override;
    void ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> data) override;
    void onDisplayUI() override;
    // The renderers of the rows, the points and a row's two reward lists.
    void onRenderInRank(std::int32_t index, Bnd::common::UISelectedRewardItem* item,
                        const RewardTrackCxtData::SelectedRewardCxtData& row);
    void onRenderProgress(std::int32_t index, Bnd::common::UIPointItem* item,
                          const RewardTrackCxtData::SelectedProgressCxtData& point);
    void onRenderNormalReward(std::int32_t index, Bnd::common::UICompetitionItemMc* cell,
                              const vell::ui::SelectedItemCxtData& item);
    void onRenderTopReward(std::int32_t index, Bnd::common::UICompetitionItemMc* cell,
                           const vell::ui::SelectedItemCxtData& item);
    void onClickGet(std::int32_t conditionId);
    void onClickContinue(std::int32_t conditionId);
    // The window that sells the top track.
    void openUnlock();

    RewardTrackCxtData* model() const { return dynamic_cast<RewardTrackCxtData*>(contextData.get()); }

  private:
    const RewardTrackMember& member_;
};

class MergeActiveRewardView : public RewardTrackView {
  public:
    MergeActiveRewardView() : RewardTrackView(kMergeRewardTrack) {}
};
class PetParadiseActiveRewardView : public RewardTrackView {
  public:
    PetParadiseActiveRewardView() : RewardTrackView(kBrickRewardTrack) {}
};
class ProjectActiveRewardView : public RewardTrackView {
  public:
    ProjectActiveRewardView() : RewardTrackView(kProjectRewardTrack) {}
};
