#pragma once
// The mini-game activity main pages: dates and daily hours, the status with its live countdown, a
// preview of the top four of the single or total ranking with the player's rank and score, and the
// buttons into the game, the rankings, the reward track, the reward pool and the help. One family;
// the members differ in what their member row lists.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/TimeCounter.h"
#include "model/ActivityPageRules.h"
#include "model/BaseActivityView.h"
#include "ui/framework/BaseWindowContextData.h"
#include "ui/framework/UIMgr.h"
#include "ui/framework/ViewType.h"

struct MainPageMember {
    vell::ui::ViewType id;
    std::int32_t activityType;
    const char* titleKey;
    const char* background;
    std::int32_t helpId;
    bool redDots;
    bool brick;    // subscribes on every enable, asks again when shown again, has the reward pool
    bool project;  // own rank shown for 1..9999 only, "0" before the first answer
    void (*enter)(vell::ui::UIMgr&);
    void (*reward)(vell::ui::UIMgr&);
    void (*rank)(vell::ui::UIMgr&);
};

extern const MainPageMember kMergeMainPage;
extern const MainPageMember kProjectMainPage;
extern const MainPageMember kBrickMainPage;

class ActivityMainCxtData : public vell::ui::BaseWindowContextData {
  public:
    using ActivityStatus = minipages::PageStatus;
    using rankData = minipages::RankRow;

    explicit ActivityMainCxtData(const MainPageMember& member);

    std::string txt_title, txt_rank, txt_playerName, txt_grscore, txt_wdscore, txt_myRank, txt_time,
        txt_addRank, txt_singleRank;
    std::string txt_cd;
    std::string timeStr;
    std::string myRank, myScore;
    std::vector<rankData> rankList;
    vell::core::TimeCounter::Ptr leftTimer;
    ActivityStatus status = ActivityStatus::Waiting;
    std::int64_t activityID = 0;
    std::string bgImage;
    std::string isBuyReward = "0";
    std::string activeRedPoint, rankRedPoint;
    std::int32_t curRankType = minipages::ConditionType::Single_Rank;

    const MainPageMember& member() const { return member_; }

    void initData() override;
    void OnUIEnable() override;
    void getRankList(std::int32_t type);
    void refreshRank();
    void onActivityDataChange();
    void onActivityChange(const std::shared_ptr<moraline::UserActivityData>& current);
    void updata();
    void RespActivityRankData(const moraline::RespActivityRankData& answer);
    void dispose() override;

    const vell::core::MethodTable& eventMethods() const override;

  private:
    void subscribe();
    const MainPageMember& member_;
};

class MergeActiveMainCxtData : public ActivityMainCxtData {
  public:
    MergeActiveMainCxtData() : ActivityMainCxtData(kMergeMainPage) {}
};
class ProjectRunawayMainCxtData : public ActivityMainCxtData {
  public:
    ProjectRunawayMainCxtData() : ActivityMainCxtData(kProjectMainPage) {}
};
class PetOfParadiseViewCxtData : public ActivityMainCxtData {
  public:
    PetOfParadiseViewCxtData() : ActivityMainCxtData(kBrickMainPage) {}
};

class ActivityMainView : public BaseActivityView {
  public:
    // `shownToday` is the page class's flag of the run: the special reward was brought up.
    ActivityMainView(const MainPageMember& member, bool& (*shownToday)())
        : member_(member), todayShowSpecReward_(shownToday) {}

    void SetWindowId() override;
    void InitWindowData() override;
    void InitWindow() override;
    void ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> data) override;
    void onRankChange();
    void onDisplayUI() override;
    void endTimerCount();
    void onBatchUpdate() override;

    ActivityMainCxtData* model() const { return dynamic_cast<ActivityMainCxtData*>(contextData.get()); }

  private:
    const MainPageMember& member_;
    bool& (*todayShowSpecReward_)();
};

// Each page's flag lasts for the run: the special reward comes up at most once per run.
class MergeActiveMainView : public ActivityMainView {
  public:
    static bool& todayShowSpecReward();
    MergeActiveMainView() : ActivityMainView(kMergeMainPage, &todayShowSpecReward) {}
};
class ProjectRunawayMainView : public ActivityMainView {
  public:
    static bool& todayShowSpecReward();
    ProjectRunawayMainView() : ActivityMainView(kProjectMainPage, &todayShowSpecReward) {}
};
class PetOfParadiseView : public ActivityMainView {
  public:
    static bool& todayShowSpecReward();
    PetOfParadiseView() : ActivityMainView(kBrickMainPage, &todayShowSpecReward) {}
};
