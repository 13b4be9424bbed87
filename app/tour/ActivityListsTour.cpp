/*
 * Walks through three groups of activities in a fixed order: limited-time, recharge and ranking.
 * Each routine opens its window through a launcher, waits until the window's model holds data,
 * prints the drawn rows and leaves the windows again, the detail before the list it was opened
 * from. The limited-time part also claims a goal when one is claimable. Conditions look the window
 * up afresh on each check, because it may not exist yet when the wait begins. A failure ends the
 * current routine and keeps the later ones from starting.
 */
#include "app/tour/ActivityListsTour.h"

#include <string>

#include "app/tour/TourWindows.h"
#include "engine/ui/Controller.h"
#include "game/activities/ActivitiesLaunchers.h"
#include "game/activities/limited/LimitTimeActivityViews.h"
#include "game/activities/ranking/RankingActivityDetailView.h"
#include "game/activities/ranking/RankingActivityView.h"
#include "game/activities/recharge/RechargeActivityView.h"
#include "model/ActivityDataMgr.h"
#include "ui/bindings/activity/activityBindings.h"
#include "ui/framework/UIMgr.h"

namespace app {

namespace rt = engine::runtime;
using vell::ui::UIMgr;
using vell::ui::ViewType;

namespace {

// The activity type that limited prefers over the first row of the list.
constexpr std::int32_t kGoalsType = 96002;

// Gives a name for 0 to 2 and the bare number otherwise: 1 becomes "claimable", 3 becomes "status
// 3". The range test comes before the array is indexed.
std::string statusName(std::int32_t status) {
    static const char* const kNames[] = {"open", "claimable", "claimed"};
    return status >= 0 && status < 3 ? kNames[status] : "status " + std::to_string(status);
}

rt::Routine limited(TourContext& ctx, UIMgr& windows) {
    showLimitTimeActivityView(windows);
    bool met = false;
    // Being shown is not enough: the window can be open before its list has arrived, so the model
    // and a non-empty list are needed as well.
    std::function<bool()> listed = [] {
        auto* w = shown<LimitTimeActivityView>(ViewType::LimitTimeActivity);
        return w && w->model() && !w->model()->activityList.empty();
    };
    co_await TourContext::waitFor(listed, 5, met);
    // fail returns nothing, so it can stand in the co_return and the routine records its reason
    // and ends in one statement.
    if (!met) co_return ctx.fail("the limited-time list shows no activity");
    auto* list = shown<LimitTimeActivityView>(ViewType::LimitTimeActivity);
    if (auto* ui = list->getUI<Bnd::activity::UILimitTimeActivityView>())
        for (const auto& row : drawnRows(ui->list_limited)) ctx.say("limited-time activity \"" + row + "\"");
    // The opening week goals of the local server, else the first row.
    std::int64_t chosen = list->model()->activityList.front().activityId;
    // Without the data manager or a matching type the first row stays chosen. The loop does not
    // stop at a match, so of two matching rows the later one wins.
    if (auto* activities = ActivityDataMgr::getInstance())
        for (const auto& row : list->model()->activityList)
            if (const auto info = activities->getActivityInfo(row.activityId);
                info && info->type() == kGoalsType)
                chosen = row.activityId;
    // Calls the window's click handler with the activity's id instead of tapping the row, so the
    // row need not be on screen.
    list->onClickItem(chosen);
    std::function<bool()> goals = [] {
        auto* w = shown<LimitTimeActivityDetailView>(ViewType::LimitTimeActivityDetail);
        return w && w->model() && !w->model()->activityItemList.empty();
    };
    co_await TourContext::waitFor(goals, 5, met);
    if (!met) co_return ctx.fail("the limited-time detail lists no goal");
    auto* detail = shown<LimitTimeActivityDetailView>(ViewType::LimitTimeActivityDetail);
    std::int32_t claimable = 0;
    auto* detailUi = detail->getUI<Bnd::activity::UILimitTimeActivityDetailView>();
    const auto goalRows = drawnRows(detailUi ? detailUi->list_limited : nullptr);
    const auto& goalList = detail->model()->activityItemList;
    for (std::size_t i = 0; i < goalList.size(); ++i) {
        const auto& goal = goalList[i];
        ctx.say("goal \"" + (i < goalRows.size() ? goalRows[i] : std::string("<none>")) + "\" (" +
                statusName(static_cast<std::int32_t>(goal.Status)) + " in the activity data)");
        // Zero means that none has been found yet, so the first claimable goal is kept and later
        // ones are passed over.
        if (!claimable && goal.Status == LimitTimeActivityDetailViewCxtData::RewardStatus::CanGetReward)
            claimable = goal.idx;
    }
    // Having nothing to claim is no failure; the routine just goes on to close its windows.
    if (claimable) {
        detail->model()->GetActivitySelectedRewardReq(claimable);
        co_await readReward(ctx, "goal " + std::to_string(claimable) + " paid: ");
        if (ctx.failure) co_return;
    }
    // Looked up again, because the window may have changed while the reward was read; if it is no
    // longer shown there is nothing to leave.
    if ((detail = shown<LimitTimeActivityDetailView>(ViewType::LimitTimeActivityDetail)))
        co_await ctx.leave(*detail);
    if ((list = shown<LimitTimeActivityView>(ViewType::LimitTimeActivity))) co_await ctx.leave(*list);
}

// Goes through two tabs: tab 0 is the one the window opens on, and tab 1 is reached by tapping
// btn_rank.
rt::Routine recharge(TourContext& ctx, UIMgr& windows) {
    showRechargeActivityView(windows);
    for (int tab = 0; tab < 2; ++tab) {
        bool met = false;
        // Compares the selected tab as well as the data, so the tiers of tab 0 are not taken for
        // those of tab 1 right after the tap.
        std::function<bool()> tiers = [tab] {
            auto* w = shown<RechargeActivityView>(ViewType::RechargeActivity);
            auto* m = w ? w->model() : nullptr;
            return m && static_cast<int>(m->uiSelected) == tab && !m->activityCxtData.listData.empty();
        };
        if (tab > 0) {
            auto* w = shown<RechargeActivityView>(ViewType::RechargeActivity);
            auto* ui = w ? w->getUI<Bnd::activity::UIRechargeActivityView>() : nullptr;
            if (!ui || !ui->btn_rank) co_return ctx.fail("the recharge window has no tabs");
            // Ends without a message here, because tap records the reason for a miss itself.
            if (!ctx.tap(*ui->btn_rank)) co_return;
        }
        co_await TourContext::waitFor(tiers, 5, met);
        if (!met) co_return ctx.fail("recharge tab " + std::to_string(tab) + " lists no tier");
        auto* w = shown<RechargeActivityView>(ViewType::RechargeActivity);
        auto* ui = w->getUI<Bnd::activity::UIRechargeActivityView>();
        // Each tab draws into a list of its own: list_days for tab 0, list_reward for tab 1.
        for (const auto& tier : drawnRows(ui ? (tab == 0 ? ui->list_days : ui->list_reward) : nullptr))
            ctx.say("recharge tab " + std::to_string(tab) + " tier \"" + tier + "\"");
    }
    if (auto* w = shown<RechargeActivityView>(ViewType::RechargeActivity)) co_await ctx.leave(*w);
}

// Opens the first activity of the list and reads its leaderboard window; nothing is claimed here.
rt::Routine ranking(TourContext& ctx, UIMgr& windows) {
    showRankingActivityView(windows);
    bool met = false;
    std::function<bool()> listed = [] {
        auto* w = shown<RankingActivityView>(ViewType::RankingActivity);
        return w && w->model() && !w->model()->activityList.empty();
    };
    co_await TourContext::waitFor(listed, 5, met);
    if (!met) co_return ctx.fail("the ranking activities list shows no activity");
    auto* list = shown<RankingActivityView>(ViewType::RankingActivity);
    if (auto* ui = list->getUI<Bnd::activity::UIRankingActivityView>())
        for (const auto& row : drawnRows(ui->list_rush)) ctx.say("ranking activity \"" + row + "\"");
    list->onClickItem(list->model()->activityList.front().activityId);
    // Waits for ranks in the model, since the detail window can be on screen before its
    // leaderboard is filled.
    std::function<bool()> ranked = [] {
        auto* w = shown<RankingActivityDetailView>(ViewType::RankingActivityDetail);
        return w && w->model() && !w->model()->rankList.empty();
    };
    co_await TourContext::waitFor(ranked, 5, met);
    if (!met) co_return ctx.fail("the ranking detail shows no leaderboard");
    auto* rankUi = shown<RankingActivityDetailView>(ViewType::RankingActivityDetail)
                       ->getUI<Bnd::activity::UIRankingActivityDetailView>();
    // A detail window without its bound view skips these lines and does not fail the step.
    if (rankUi) {
        ctx.say("ranking \"" + textOf(rankUi->txt_title) + "\": " + textOf(rankUi->txt_label1) + ", " +
                textOf(rankUi->txt_label3));
        for (const auto& tier : drawnRows(rankUi->list_reward)) ctx.say("rank tier \"" + tier + "\"");
        for (const auto& point : drawnRows(rankUi->list_point)) ctx.say("score point \"" + point + "\"");
        ctx.say("own rank \"" + textOf(rankUi->bottomInfoMc) + "\"");
    }
    // The detail goes first because it was opened from the list, which is then looked up again
    // before it is left.
    if (auto* w = shown<RankingActivityDetailView>(ViewType::RankingActivityDetail)) co_await ctx.leave(*w);
    if ((list = shown<RankingActivityView>(ViewType::RankingActivity))) co_await ctx.leave(*list);
}

}  // namespace

// Checks for failure between the parts, so that the next one does not open over windows a failed
// part left behind.
rt::Routine activityLists(TourContext& ctx) {
    auto* windows = UIMgr::getInstance();
    if (!windows) co_return ctx.fail("no window manager");
    co_await limited(ctx, *windows);
    if (ctx.failure) co_return;
    co_await recharge(ctx, *windows);
    if (ctx.failure) co_return;
    co_await ranking(ctx, *windows);
}

}  // namespace app
