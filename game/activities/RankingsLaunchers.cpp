// The launchers of the turntable, the leaderboards and the hall of fame.

#include <memory>

#include "engine/script/MethodHooks.h"
#include "game/activities/ActivityDataMgr.h"
#include "game/activities/ranks/GameRankViews.h"
#include "game/activities/ranks/HallRankViews.h"
#include "game/activities/ranks/HonorViews.h"
#include "game/activities/turntable/TurnTableViewCxtData.h"
#include "game/tasks/RedPointSys.h"
#include "ui/framework/UIMgr.h"

namespace vell::ui {

void UIMgr::showTurnTableView() {
    SCRIPT_HOOK(UIMgr, showTurnTableView);
    ShowWindow(ViewType::TurnTable, withModel(std::make_shared<TurnTableViewCxtData>()));
    RedPointSys::setRead(std::string(ActivityDataMgr::nameOf(ActivityType::TurnTable)));
    if (auto* activities = ActivityDataMgr::getInstance())
        activities->addRedPointActivity(ActivityType::TurnTable);
}

void UIMgr::showGameRankMain() {
    SCRIPT_HOOK(UIMgr, showGameRankMain);
    ShowWindow(ViewType::GameRankMain, withModel(std::make_shared<GameRankMainCxtData>()));
}

void UIMgr::showGameRankUI(GameRankType type, SubRankType subType) {
    SCRIPT_HOOK(UIMgr, showGameRankUI, type, subType);
    ShowWindow(ViewType::GameRankUI, withModel(std::make_shared<GameRankViewCxtData>(type, subType)));
}

void UIMgr::showWorshipUI(const moraline::WorshipPlayerData& info, GameRankType type) {
    SCRIPT_HOOK(UIMgr, showWorshipUI, info, type);
    ShowWindow(ViewType::WorshipUI, withModel(std::make_shared<RankWorshipCxtData>(info, type)));
}

void UIMgr::showHallRankView() {
    SCRIPT_HOOK(UIMgr, showHallRankView);
    if (!checkUnLockSys(GameSystem::HallRank, true)) return;
    ShowWindow(ViewType::HallRank, withModel(std::make_shared<HallRankViewCxtData>()));
}

void UIMgr::showHallWorshipView(const HallRankItemCxtData& record) {
    SCRIPT_HOOK(UIMgr, showHallWorshipView, record);
    ShowWindow(ViewType::HallWorship, withModel(std::make_shared<HallWorshipCxtData>(record)));
}

void UIMgr::showHallHistoryRankView(int32_t type) {
    SCRIPT_HOOK(UIMgr, showHallHistoryRankView, type);
    ShowWindow(ViewType::HallHistoryRank, withModel(std::make_shared<HallRankUICxtData>(type)));
}

void UIMgr::showHonorDetailView() {
    SCRIPT_HOOK(UIMgr, showHonorDetailView);
    ShowWindow(ViewType::MainRolerMile, withModel(std::make_shared<HonorDetailCxtData>()));
}

void UIMgr::showHonorDetailInfoView(int32_t itemId, int32_t status, float x, float y,
                                    std::shared_ptr<core::TimeCounter> leftTime, int32_t hornDisplay) {
    SCRIPT_HOOK(UIMgr, showHonorDetailInfoView, itemId, status, x, y, leftTime, hornDisplay);
    auto model = std::make_shared<ItemInfoViewCxtData>(itemId, status, std::move(leftTime), hornDisplay);
    model->pos = {x, y};
    ShowWindow(ViewType::HonorDetail, withModel(std::move(model), true));
}

}  // namespace vell::ui
