// The launchers of the limited-time, ranking and recharge activities.

#include <memory>

#include "engine/script/MethodHooks.h"
#include "game/activities/ActivitiesLaunchers.h"
#include "game/activities/limited/LimitTimeActivityViews.h"
#include "game/activities/ranking/RankingActivityDetailView.h"
#include "game/activities/ranking/RankingActivityView.h"
#include "game/activities/recharge/RechargeActivityView.h"
#include "model/ActivityDataMgr.h"
#include "model/RedPointSys.h"
#include "ui/framework/UIMgr.h"

namespace vell::ui {

void showLimitTimeActivityView(UIMgr& ui) {
    SCRIPT_HOOK_AS(UIMgr, showLimitTimeActivityView, ui);
    // A new view-model is made for each call, so no state is carried over from an earlier showing.
    ui.ShowWindow(ViewType::LimitTimeActivity, withModel(std::make_shared<LimitTimeActivityViewCxtData>()));
}

void showLimitTimeActivityDetailView(UIMgr& ui, int64_t activityId) {
    SCRIPT_HOOK_AS(UIMgr, showLimitTimeActivityDetailView, ui, activityId);
    // The activity id travels only inside the view-model; the window request has no separate field
    // for it here.
    ui.ShowWindow(ViewType::LimitTimeActivityDetail,
                  withModel(std::make_shared<LimitTimeActivityDetailViewCxtData>(activityId)));
}

void showRankingActivityView(UIMgr& ui) {
    SCRIPT_HOOK_AS(UIMgr, showRankingActivityView, ui);
    ui.ShowWindow(ViewType::RankingActivity, withModel(std::make_shared<RankingActivityViewCxtData>()));
}

void showRankingActivityDetailView(UIMgr& ui, int64_t activityId) {
    SCRIPT_HOOK_AS(UIMgr, showRankingActivityDetailView, ui, activityId);
    // Built like the limited-time detail, but with the ranking model; the id is passed on without
    // checking that such an activity exists.
    ui.ShowWindow(ViewType::RankingActivityDetail,
                  withModel(std::make_shared<RankingActivityDetailViewCxtData>(activityId)));
}

void showRechargeActivityView(UIMgr& ui) {
    SCRIPT_HOOK_AS(UIMgr, showRechargeActivityView, ui);
    ui.ShowWindow(ViewType::RechargeActivity, withModel(std::make_shared<ReChargeActivityViewCxtData>()));
    // Opening the window is what counts as reading: the mark is stored under the activity type's
    // name, not under single activity ids.
    RedPointSys::setRead(std::string(ActivityDataMgr::nameOf(ActivityType::Recharge)));
    // Queues the type so that its red dots are worked out again after the mark above. Without the
    // manager the window still opens and only this step is skipped.
    if (auto* activities = ActivityDataMgr::getInstance())
        activities->addRedPointActivity(ActivityType::Recharge);
}

}  // namespace vell::ui
