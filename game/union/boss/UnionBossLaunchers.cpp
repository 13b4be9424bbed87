// The launchers of the union boss windows.

#include <memory>

#include "engine/script/MethodHooks.h"
#include "game/union/boss/UnionDungeonCxtData.h"
#include "game/union/boss/UnionDungeonFightBossCxtData.h"
#include "game/union/boss/UnionDungeonFightResultViews.h"
#include "game/union/boss/UnionDungeonOpenCxtData.h"
#include "ui/framework/UIMgr.h"

namespace vell::ui {

void UIMgr::showUnionDungeonView() {
    SCRIPT_HOOK(UIMgr, showUnionDungeonView);
    ShowWindow(ViewType::UnionDungeon, withModel(std::make_shared<UnionDungeonCxtData>()));
}

void UIMgr::showUnionDungeonOpenView(std::int32_t bossId) {
    SCRIPT_HOOK(UIMgr, showUnionDungeonOpenView, bossId);
    ShowWindow(ViewType::UnionDungeonOpen, withModel(std::make_shared<UnionDungeonOpenCxtData>(bossId)));
}

void UIMgr::showUnionDungeonDmgRankView(std::int32_t bossId) {
    SCRIPT_HOOK(UIMgr, showUnionDungeonDmgRankView, bossId);
    ShowWindow(ViewType::UnionDungeonDmgRank,
               withModel(std::make_shared<UnionDungeonDmgRankCxtData>(bossId)));
}

void UIMgr::showUnionDungeonFightBossView(std::int32_t bossId) {
    SCRIPT_HOOK(UIMgr, showUnionDungeonFightBossView, bossId);
    ShowWindow(ViewType::UnionDungeonFightBoss,
               withModel(std::make_shared<UnionDungeonFightBossCxtData>(bossId)));
}

void UIMgr::showUnionFightWin(const std::vector<moraline::RewardMsg>& rewardList, const std::string& bossName,
                              const std::string& damage, std::function<void()> callback) {
    SCRIPT_HOOK(UIMgr, showUnionFightWin, rewardList, bossName, damage, callback);
    auto model = std::make_shared<UnionDungeonFightWinCxtData>(rewardList, damage, bossName);
    model->closeCallBack = std::move(callback);
    ShowWindow(ViewType::UnionFightWin, withModel(model, true));
}

void UIMgr::showUnionFightLose(const std::vector<moraline::RewardMsg>& rewardList,
                               const std::string& bossName, const std::string& damage,
                               std::function<void()> callback) {
    SCRIPT_HOOK(UIMgr, showUnionFightLose, rewardList, bossName, damage, callback);
    auto model = std::make_shared<UnionDungeonFightLoseCxtData>(rewardList, damage, bossName);
    model->closeCallBack = std::move(callback);
    ShowWindow(ViewType::UnionFightLose, withModel(model, true));
}

}  // namespace vell::ui
