#pragma once
// The launchers of the area: each builds a show request (and view-model) and shows one window.

#include "ui/framework/UIMgr.h"

namespace moraline {
class WorshipPlayerData;
}  // namespace moraline
namespace vell::core {
class TimeCounter;
}  // namespace vell::core
enum class GameRankType : std::int32_t;
enum class SubRankType : std::int32_t;
struct HallRankItemCxtData;

namespace vell::ui {

// Destroys the leaderboard windows, and the hall of fame windows.
void DestroyRank(UIMgr& ui);
void DestroyHallRank(UIMgr& ui);
// Turntable and ranking launchers (game/activities/RankingsLaunchers.cpp)
// The turntable window; the leaderboard menu, one board window of a type (opened on its first
// tab) and the worship result; the hall of fame (feature 2700 must be open), one hall's worship
// window and its history.
void showTurnTableView(UIMgr& ui);
void showGameRankMain(UIMgr& ui);
void showGameRankUI(UIMgr& ui, GameRankType type, SubRankType subType);
void showWorshipUI(UIMgr& ui, const moraline::WorshipPlayerData& info, GameRankType type);
void showHallRankView(UIMgr& ui);
void showHallWorshipView(UIMgr& ui, const HallRankItemCxtData& record);
void showHallHistoryRankView(UIMgr& ui, int32_t type);
// The honour dialog; the tip of one title pointing at the screen point (x, y), with the title's
// countdown (none when not held); hornDisplay 1 draws the arrow the other way.
void showHonorDetailView(UIMgr& ui);
void showHonorDetailInfoView(UIMgr& ui, int32_t itemId, int32_t status, engine::runtime::Vec2 pos,
                             std::shared_ptr<core::TimeCounter> leftTime, int32_t hornDisplay);
// Activity list launchers (game/activities/ActivityListsLaunchers.cpp)
// The limited-time activities and one activity's goals; the ranking activities and one ranking's
// detail; the recharge activities (marking the kind read and its red dots for recomputing).
void showLimitTimeActivityView(UIMgr& ui);
void showLimitTimeActivityDetailView(UIMgr& ui, int64_t activityId);
void showRankingActivityView(UIMgr& ui);
void showRankingActivityDetailView(UIMgr& ui, int64_t activityId);
void showRechargeActivityView(UIMgr& ui);
// Seven-day and premium-track launchers (game/activities/ActivityPopupLaunchers.cpp)
// The seven-day login pop-up (callback runs when it closes); the premium track's unlock pop-up of
// an activity.
void showSevenDayLoginView(UIMgr& ui, std::function<void()> callback);
void showUnLockActivityTopRewardView(UIMgr& ui, int64_t id);

}  // namespace vell::ui
