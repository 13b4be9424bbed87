// The launchers of the turntable, the leaderboards and the hall of fame.

#include <memory>

#include "engine/script/MethodHooks.h"
#include "game/activities/ActivitiesLaunchers.h"
#include "game/activities/ranks/GameRankViews.h"
#include "game/activities/ranks/HallRankViews.h"
#include "game/activities/ranks/HonorViews.h"
#include "game/activities/turntable/TurnTableViewCxtData.h"
#include "model/ActivityDataMgr.h"
#include "model/RedPointSys.h"
#include "ui/framework/UIMgr.h"

namespace vell::ui {

// Opening the turntable counts as having seen it: once the window is requested, the red point
// stored under the activity's name is marked read, and the activity manager, if there is one, is
// given the same type.
void showTurnTableView(UIMgr& ui) {
    SCRIPT_HOOK_AS(UIMgr, showTurnTableView, ui);
    ui.ShowWindow(ViewType::TurnTable, withModel(std::make_shared<TurnTableViewCxtData>()));
    RedPointSys::setRead(std::string(ActivityDataMgr::nameOf(ActivityType::TurnTable)));
    if (auto* activities = ActivityDataMgr::getInstance())
        activities->addRedPointActivity(ActivityType::TurnTable);
}

void showGameRankMain(UIMgr& ui) {
    SCRIPT_HOOK_AS(UIMgr, showGameRankMain, ui);
    ui.ShowWindow(ViewType::GameRankMain, withModel(std::make_shared<GameRankMainCxtData>()));
}

// The board and its sub-board are fixed in the model when the window opens, so showing another
// pair through here means a new model.
void showGameRankUI(UIMgr& ui, GameRankType type, SubRankType subType) {
    SCRIPT_HOOK_AS(UIMgr, showGameRankUI, ui, type, subType);
    ui.ShowWindow(ViewType::GameRankUI, withModel(std::make_shared<GameRankViewCxtData>(type, subType)));
}

void showWorshipUI(UIMgr& ui, const moraline::WorshipPlayerData& info, GameRankType type) {
    SCRIPT_HOOK_AS(UIMgr, showWorshipUI, ui, info, type);
    ui.ShowWindow(ViewType::WorshipUI, withModel(std::make_shared<RankWorshipCxtData>(info, type)));
}

void showHallRankView(UIMgr& ui) {
    SCRIPT_HOOK_AS(UIMgr, showHallRankView, ui);
    // While the hall system is locked the function returns before a model is built, so nothing is
    // opened. The worship and history launchers below make no such check themselves.
    if (!ui.checkUnLockSys(GameSystem::HallRank, true)) return;
    ui.ShowWindow(ViewType::HallRank, withModel(std::make_shared<HallRankViewCxtData>()));
}

void showHallWorshipView(UIMgr& ui, const HallRankItemCxtData& record) {
    SCRIPT_HOOK_AS(UIMgr, showHallWorshipView, ui, record);
    ui.ShowWindow(ViewType::HallWorship, withModel(std::make_shared<HallWorshipCxtData>(record)));
}

void showHallHistoryRankView(UIMgr& ui, int32_t type) {
    SCRIPT_HOOK_AS(UIMgr, showHallHistoryRankView, ui, type);
    ui.ShowWindow(ViewType::HallHistoryRank, withModel(std::make_shared<HallRankUICxtData>(type)));
}

// Opens the MainRolerMile window; the HonorDetail type belongs to showHonorDetailInfoView below.
// Go by the view type and not by the function's name when looking for or closing either window.
void showHonorDetailView(UIMgr& ui) {
    SCRIPT_HOOK_AS(UIMgr, showHonorDetailView, ui);
    ui.ShowWindow(ViewType::MainRolerMile, withModel(std::make_shared<HonorDetailCxtData>()));
}

void showHonorDetailInfoView(UIMgr& ui, int32_t itemId, int32_t status, engine::runtime::Vec2 pos,
                             std::shared_ptr<core::TimeCounter> leftTime, int32_t hornDisplay) {
    SCRIPT_HOOK_AS(UIMgr, showHonorDetailInfoView, ui, itemId, status, pos, leftTime, hornDisplay);
    // leftTime is given away here and is null afterwards, so the hook line above has to come
    // first.
    auto model = std::make_shared<ItemInfoViewCxtData>(itemId, status, std::move(leftTime), hornDisplay);
    // The position is not a constructor argument, so it is set before the model is handed over;
    // the window then has it from its first drawing.
    model->pos = pos;
    ui.ShowWindow(ViewType::HonorDetail, withModel(std::move(model), true));
}

// Takes down the main board, the single board and the worship window in one call, whichever of
// them was opened last. The hall of fame's windows are separate types and have their own function
// below.
void DestroyRank(UIMgr& ui) {
    SCRIPT_HOOK_AS(UIMgr, DestroyRank, ui);
    ui.DestroyWindow({ViewType::GameRankMain, ViewType::GameRankUI, ViewType::WorshipUI});
}
// Names the hall's types, not the leaderboard's: HallWorship and WorshipUI are different windows,
// so neither function closes the other's worship window.
void DestroyHallRank(UIMgr& ui) {
    SCRIPT_HOOK_AS(UIMgr, DestroyHallRank, ui);
    ui.DestroyWindow({ViewType::HallRank, ViewType::HallWorship});
}

}  // namespace vell::ui
