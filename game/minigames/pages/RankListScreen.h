/*
 * A RankListMember constant ties each context to its view, so the derived classes hold no logic of
 * their own. The context does the requests and keeps the rows, and the view reads them from
 * contextData when it draws.
 */
#pragma once
// The full ranking list of a mini-game activity: the single and the total ranking in two tabs, the
// rows the server returns (medals for the first three, head icon, name, score) and the player's own
// rank, name and score. One family of three members.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "net/messages/activities.pb.h"
#include "ui/framework/BaseWindowContextData.h"
#include "ui/framework/ViewType.h"
#include "ui/widgets/BasicMotionUIView.h"

struct RankListMember {
    vell::ui::ViewType id;
    std::int32_t activityType;
};

// Contexts and views keep references to these objects, so they must live as long as the program
// does.
extern const RankListMember kBrickRankList;
extern const RankListMember kMergeRankList;
extern const RankListMember kProjectRankList;

class RankListCxtData : public vell::ui::BaseWindowContextData {
  public:
    // One row of the list. The reply handler fills it by position, so reordering the fields would
    // silently put values of the same type in the wrong place.
    struct RankingCxtData {
        std::int64_t userId = 0;
        // Position in the received list, counted from 1; rank below is the place the server
        // reports.
        std::int32_t idx = 0;
        std::int32_t rank = 0;
        std::string name;
        // Head icon and frame ids as text, turned into numbers when the row is drawn.
        std::string icon;
        std::string frame;
        std::string score;
    };

    RankListCxtData(const RankListMember& member, std::int32_t type);

    std::string txt_title, txt_singleRank, txt_addRank, txt_title1, txt_title2, txt_title3;
    std::string txt_idx, txt_name, txt_value;
    // 0 when no activity of the member's type was found.
    std::int64_t activityID = 0;
    // The open tab: 0 for the single ranking, 1 for the total.
    std::int32_t uiSelected = 0;
    // The type given to initData. updata does not change it, so after a tab switch uiSelected is
    // the one to ask.
    std::int32_t curType = 4;
    std::vector<RankingCxtData> RankList;

    using BaseWindowContextData::initData;
    void initData(std::int32_t type);
    void updata(std::int32_t index);
    void ReqActivityRankData(std::int32_t type);
    void RespActivityRankData(const moraline::RespActivityRankData& reply);
    void dispose() override;

    const vell::core::MethodTable& eventMethods() const override;

  private:
    // A reference, so the member passed in must outlive the context.
    const RankListMember& member_;
};

class PetParadiseRankListViewCxtData : public RankListCxtData {
  public:
    explicit PetParadiseRankListViewCxtData(std::int32_t type) : RankListCxtData(kBrickRankList, type) {}
};
class MergeRankListViewCxtData : public RankListCxtData {
  public:
    explicit MergeRankListViewCxtData(std::int32_t type) : RankListCxtData(kMergeRankList, type) {}
};
class ProjectRankListCxtData : public RankListCxtData {
  public:
    explicit ProjectRankListCxtData(std::int32_t type) : RankListCxtData(kProjectRankList, type) {}
};

class RankListView : public vell::ui::BasicMotionUIView {
  public:
    explicit RankListView(const RankListMember& member) : member_(member) {}
    // Shared with whoever opened the window; the view disposes it on destruction.
    std::shared_ptr<RankListCxtData> contextData;

    void SetWindowId() override;
    void InitWindow() override;
    void InitWindowData() override;
    void ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> data) override;
    void DestroyWindow() override;
    void onDisplayUI() override;
    // Passes the page controller's index on to the context.
    void onTypeChanged();

  private:
    const RankListMember& member_;
};

class PetParadiseRankListView : public RankListView {
  public:
    PetParadiseRankListView() : RankListView(kBrickRankList) {}
};
class MergeRankListView : public RankListView {
  public:
    MergeRankListView() : RankListView(kMergeRankList) {}
};
class ProjectRankListView : public RankListView {
  public:
    ProjectRankListView() : RankListView(kProjectRankList) {}
};
