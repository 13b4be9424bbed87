#include "game/activities/ActivitiesModule.h"

#include "content/tables/ListText.h"
#include "game/activities/ActivitiesLaunchers.h"
#include "game/activities/ActivityPopupMgr.h"
#include "game/activities/SevenDayLoginView.h"
#include "game/activities/UnLockActivityTopRewardView.h"
#include "game/activities/limited/LimitTimeActivityViews.h"
#include "game/activities/ranking/RankingActivityDetailView.h"
#include "game/activities/ranking/RankingActivityView.h"
#include "game/activities/ranks/GameRankViews.h"
#include "game/activities/ranks/HallRankViews.h"
#include "game/activities/ranks/HonorViews.h"
#include "game/activities/recharge/RechargeActivityView.h"
#include "game/activities/turntable/TurnTableView.h"
#include "model/ActivityDataMgr.h"
#include "model/AreaHooks.h"
#include "model/RankDataMgr.h"
#include "ui/framework/UIMgr.h"

using vell::ui::launch;
using vell::ui::UIMgr;
using vell::ui::ViewType;
using vell::ui::WindowArgs;

namespace {

void openBoard(UIMgr& ui, const WindowArgs& args) {
    if (!vell::ui::hasItems(args)) return showGameRankUI(ui, GameRankType::Local, SubRankType::Fashion);
    showGameRankUI(ui, static_cast<GameRankType>(vell::ui::argParsed(args, 0)),
                   static_cast<SubRankType>(vell::ui::argParsed(args, 1)));
}

void openWorship(UIMgr& ui, const WindowArgs& args) {
    showWorshipUI(ui, vell::ui::argMessage<moraline::WorshipPlayerData>(args, 0),
                  static_cast<GameRankType>(vell::ui::argParsed(args, 1)));
}

// Opened from the street's button: no pop-up follows it.
void openSevenDay(UIMgr& ui, const WindowArgs&) {
    showSevenDayLoginView(ui, nullptr);
}

// The activity whose premium track is unlocked, as a number or its text.
void openUnLockTopReward(UIMgr& ui, const WindowArgs& args) {
    showUnLockActivityTopRewardView(ui, vell::ui::argParsed(args, 0));
}

void openHallWorship(UIMgr& ui, const WindowArgs& args) {
    showHallWorshipView(ui, vell::ui::argValue<HallRankItemCxtData>(args, 0));
}

// An activity's window with the activity id first, as a number or its text.
template <void (*Launch)(UIMgr&, std::int64_t)>
void openActivity(UIMgr& ui, const WindowArgs& args) {
    const std::any& first = vell::ui::detail::argAt(args, 0);
    if (const auto* id = std::any_cast<std::int64_t>(&first)) return Launch(ui, *id);
    if (const auto* id = std::any_cast<std::int32_t>(&first)) return Launch(ui, *id);
    const auto text = vell::ui::argRef<std::string>(args, 0);
    const auto id = vell::content::parseInt64(text);
    if (!id) throw vell::ui::WindowArgError("activity id \"" + text + "\" is no number");
    Launch(ui, *id);
}

void openHallHistory(UIMgr& ui, const WindowArgs& args) {
    showHallHistoryRankView(ui, vell::ui::argParsed(args, 0));
}

// An honour tip: item id, status, then the screen point, the countdown and the horn display when
// given.
void openHonorTip(UIMgr& ui, const WindowArgs& args) {
    const auto count = vell::ui::hasItems(args) ? args->size() : 0;
    const auto point = count > 2 ? vell::ui::argValue<engine::ui::Vec2>(args, 2) : engine::ui::Vec2{};
    auto timer = count > 3 ? vell::ui::argRef<std::shared_ptr<vell::core::TimeCounter>>(args, 3) : nullptr;
    const std::int32_t horn = count > 4 ? vell::ui::argParsed(args, 4) : 0;
    showHonorDetailInfoView(ui, vell::ui::argParsed(args, 0), vell::ui::argParsed(args, 1), point.x, point.y,
                            std::move(timer), horn);
}

// By name: the launchers' own arguments; a script leaves records nil.
void sevenDay(UIMgr& ui, const WindowArgs& args) {
    showSevenDayLoginView(ui, vell::ui::argRef<std::function<void()>>(args, 0));
}

void hallWorship(UIMgr& ui, const WindowArgs& args) {
    showHallWorshipView(ui, vell::ui::argRecord<HallRankItemCxtData>(args, 0));
}

}  // namespace

const vell::ui::FeatureModule& activitiesModule() {
    static const vell::ui::FeatureModule module{
        .name = "activities",
        .windows =
            {
                VELL_WINDOW_ROW(GameRankMainView, ViewType::GameRankMain),
                VELL_WINDOW_ROW(GameRankView, ViewType::GameRankUI),
                VELL_WINDOW_ROW(RankWorshipView, ViewType::WorshipUI),
                VELL_WINDOW_ROW(RankingActivityView, ViewType::RankingActivity),
                VELL_WINDOW_ROW(RankingActivityDetailView, ViewType::RankingActivityDetail),
                VELL_WINDOW_ROW(UnLockActivityTopRewardView, ViewType::UnLockActivityTopReward),
                VELL_WINDOW_ROW(LimitTimeActivityView, ViewType::LimitTimeActivity),
                VELL_WINDOW_ROW(LimitTimeActivityDetailView, ViewType::LimitTimeActivityDetail),
                VELL_WINDOW_ROW(RechargeActivityView, ViewType::RechargeActivity),
                VELL_WINDOW_ROW(HallRankUIView, ViewType::HallRank),
                VELL_WINDOW_ROW(HallWorshipUIView, ViewType::HallWorship),
                VELL_WINDOW_ROW(HallHistoryRankUIView, ViewType::HallHistoryRank),
                VELL_WINDOW_ROW(TurnTableView, ViewType::TurnTable),
                VELL_WINDOW_ROW(HonorDetailView, ViewType::MainRolerMile),
                VELL_WINDOW_ROW(HonorDetailInfoView, ViewType::HonorDetail),
                VELL_WINDOW_ROW(SevenDayLoginView, ViewType::SevenDay),
            },
        .launchers =
            {
                {"showTurnTableView", launch<&vell::ui::showTurnTableView>},
                {"showGameRankMain", launch<&vell::ui::showGameRankMain>},
                {"showHallRankView", launch<&vell::ui::showHallRankView>},
                {"showHonorDetailView", launch<&vell::ui::showHonorDetailView>},
                {"showLimitTimeActivityView", launch<&vell::ui::showLimitTimeActivityView>},
                {"showRankingActivityView", launch<&vell::ui::showRankingActivityView>},
                {"showRechargeActivityView", launch<&vell::ui::showRechargeActivityView>},
                {"showSevenDayLoginView", sevenDay},
                {"showUnLockActivityTopRewardView", openUnLockTopReward},
                {"showGameRankUI", openBoard},
                {"showWorshipUI", openWorship},
                {"showHallWorshipView", hallWorship},
                {"showHallHistoryRankView", openHallHistory},
                {"showHonorDetailInfoView", openHonorTip},
                {"showLimitTimeActivityDetailView", openActivity<&vell::ui::showLimitTimeActivityDetailView>},
                {"showRankingActivityDetailView", openActivity<&vell::ui::showRankingActivityDetailView>},
            },
        .dispatch =
            {
                {ViewType::TurnTable, launch<&vell::ui::showTurnTableView>},
                {ViewType::GameRankMain, launch<&vell::ui::showGameRankMain>},
                {ViewType::GameRankUI, openBoard},
                {ViewType::WorshipUI, openWorship},
                {ViewType::HallRank, launch<&vell::ui::showHallRankView>},
                {ViewType::HallWorship, openHallWorship},
                {ViewType::HallHistoryRank, openHallHistory},
                {ViewType::MainRolerMile, launch<&vell::ui::showHonorDetailView>},
                {ViewType::HonorDetail, openHonorTip},
                {ViewType::LimitTimeActivity, launch<&vell::ui::showLimitTimeActivityView>},
                {ViewType::LimitTimeActivityDetail, openActivity<&vell::ui::showLimitTimeActivityDetailView>},
                {ViewType::RankingActivity, launch<&vell::ui::showRankingActivityView>},
                {ViewType::RankingActivityDetail, openActivity<&vell::ui::showRankingActivityDetailView>},
                {ViewType::RechargeActivity, launch<&vell::ui::showRechargeActivityView>},
                {ViewType::SevenDay, openSevenDay},
                {ViewType::UnLockActivityTopReward, openUnLockTopReward},
            },
        .managers =
            {
                VELL_MANAGER_ROW(RankDataMgr),
                VELL_MANAGER_ROW(ActivityDataMgr),
                VELL_MANAGER_ROW(ActivityPopupMgr),
            },
        .hooks =
            [](vell::ui::FeatureHooks&) {
                AreaHooks::current().startLoginPopups = [] {
                    if (auto* popups = ActivityPopupMgr::getInstance()) popups->startCheck();
                };
            },
    };
    return module;
}
