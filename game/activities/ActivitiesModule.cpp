#include "game/activities/ActivitiesModule.h"

#include "game/activities/ActivitiesWindows.h"
#include "game/activities/ActivityDataMgr.h"
#include "game/activities/ActivityPopupMgr.h"
#include "game/activities/RankDataMgr.h"

using vell::ui::ViewType;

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
                VELL_WINDOW_ROW(SevenDayLoginView, ViewType::SevenDay),
            },
        .managers =
            {
                VELL_MANAGER_ROW(RankDataMgr),
                VELL_MANAGER_ROW(ActivityDataMgr),
                VELL_MANAGER_ROW(ActivityPopupMgr),
            },
    };
    return module;
}
