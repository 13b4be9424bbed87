// The launchers of the union boss windows.

#include <memory>

#include "engine/script/MethodHooks.h"
#include "game/union/UnionLaunchers.h"
#include "game/union/boss/UnionDungeonCxtData.h"
#include "game/union/boss/UnionDungeonFightBossCxtData.h"
#include "game/union/boss/UnionDungeonFightResultViews.h"
#include "game/union/boss/UnionDungeonOpenCxtData.h"
#include "ui/framework/UIMgr.h"

namespace vell::ui {

// The model is built before the window is asked for, and its constructor already runs initData, so
// the list's text and its watch on the pushed bosses are set up by the time ShowWindow gets it.
void showUnionDungeonView(UIMgr& ui) {
    SCRIPT_HOOK_AS(UIMgr, showUnionDungeonView, ui);
    ui.ShowWindow(ViewType::UnionDungeon, withModel(std::make_shared<UnionDungeonCxtData>()));
}

void showUnionDungeonOpenView(UIMgr& ui, std::int32_t bossId) {
    SCRIPT_HOOK_AS(UIMgr, showUnionDungeonOpenView, ui, bossId);
    ui.ShowWindow(ViewType::UnionDungeonOpen, withModel(std::make_shared<UnionDungeonOpenCxtData>(bossId)));
}

void showUnionDungeonDmgRankView(UIMgr& ui, std::int32_t bossId) {
    SCRIPT_HOOK_AS(UIMgr, showUnionDungeonDmgRankView, ui, bossId);
    ui.ShowWindow(ViewType::UnionDungeonDmgRank,
                  withModel(std::make_shared<UnionDungeonDmgRankCxtData>(bossId)));
}

// The boss id reaches the window only through the model, whose constructor uses it at once to look
// up the boss row and its health.
void showUnionDungeonFightBossView(UIMgr& ui, std::int32_t bossId) {
    SCRIPT_HOOK_AS(UIMgr, showUnionDungeonFightBossView, ui, bossId);
    ui.ShowWindow(ViewType::UnionDungeonFightBoss,
                  withModel(std::make_shared<UnionDungeonFightBossCxtData>(bossId)));
}

void showUnionFightWin(UIMgr& ui, const std::vector<moraline::RewardMsg>& rewardList,
                       const std::string& bossName, const std::string& damage,
                       std::function<void()> callback) {
    SCRIPT_HOOK_AS(UIMgr, showUnionFightWin, ui, rewardList, bossName, damage, callback);
    // The model takes the damage before the boss name, the reverse of this function's own
    // parameters. Both are strings, so a swap would compile and show the two texts in each other's
    // place.
    auto model = std::make_shared<UnionDungeonFightWinCxtData>(rewardList, damage, bossName);
    // Set before ShowWindow, so the window never sees the model without its close callback.
    model->closeCallBack = std::move(callback);
    ui.ShowWindow(ViewType::UnionFightWin, withModel(model, true));
}

void showUnionFightLose(UIMgr& ui, const std::vector<moraline::RewardMsg>& rewardList,
                        const std::string& bossName, const std::string& damage,
                        std::function<void()> callback) {
    SCRIPT_HOOK_AS(UIMgr, showUnionFightLose, ui, rewardList, bossName, damage, callback);
    // Same argument order as for the win: damage first, then name. The two launchers differ in the
    // model type and the view they open.
    auto model = std::make_shared<UnionDungeonFightLoseCxtData>(rewardList, damage, bossName);
    model->closeCallBack = std::move(callback);
    ui.ShowWindow(ViewType::UnionFightLose, withModel(model, true));
}

}  // namespace vell::ui
