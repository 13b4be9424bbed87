// The launchers of the limited-time, ranking and recharge activities.

#include <memory>

#include "engine/script/MethodHooks.h"
#include "game/activities/ActivityDataMgr.h"
#include "game/activities/limited/LimitTimeActivityViews.h"
#include "game/activities/ranking/RankingActivityDetailView.h"
#include "game/activities/ranking/RankingActivityView.h"
#include "game/activities/recharge/RechargeActivityView.h"
#include "game/tasks/RedPointSys.h"
#include "ui/framework/UIMgr.h"

namespace vell::ui {

void UIMgr::showLimitTimeActivityView() {
    SCRIPT_HOOK(UIMgr, showLimitTimeActivityView);
    ShowWindow(ViewType::LimitTimeActivity, withModel(std::make_shared<LimitTimeActivityViewCxtData>()));
}

void UIMgr::showLimitTimeActivityDetailView(int64_t activityId) {
    SCRIPT_HOOK(UIMgr, showLimitTimeActivityDetailView, activityId);
    ShowWindow(ViewType::LimitTimeActivityDetail,
               withModel(std::make_shared<LimitTimeActivityDetailViewCxtData>(activityId)));
}

void UIMgr::showRankingActivityView() {
    SCRIPT_HOOK(UIMgr, showRankingActivityView);
    ShowWindow(ViewType::RankingActivity, withModel(std::make_shared<RankingActivityViewCxtData>()));
}

void UIMgr::showRankingActivityDetailView(int64_t activityId) {
    SCRIPT_HOOK(UIMgr, showRankingActivityDetailView, activityId);
    ShowWindow(ViewType::RankingActivityDetail,
               withModel(std::make_shared<RankingActivityDetailViewCxtData>(activityId)));
}

void UIMgr::showRechargeActivityView() {
    SCRIPT_HOOK(UIMgr, showRechargeActivityView);
    ShowWindow(ViewType::RechargeActivity, withModel(std::make_shared<ReChargeActivityViewCxtData>()));
    RedPointSys::setRead(std::string(ActivityDataMgr::nameOf(ActivityType::Recharge)));
    if (auto* activities = ActivityDataMgr::getInstance())
        activities->addRedPointActivity(ActivityType::Recharge);
}

}  // namespace vell::ui
