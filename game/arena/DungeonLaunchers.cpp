// The launchers of the dungeon's windows.

#include <memory>

#include "engine/script/MethodHooks.h"
#include "game/arena/ArenaLaunchers.h"
#include "game/arena/dungeon/DungeonFightBossCxtData.h"
#include "game/arena/dungeon/DungeonFightCxtData.h"
#include "game/arena/dungeon/DungeonUIView.h"
#include "game/arena/dungeon/FightResultViews.h"
#include "game/arena/dungeon/HistoryReplay.h"
#include "game/arena/dungeon/RewardPreview.h"
#include "ui/framework/UIMgr.h"

namespace vell::ui {

void showDungeon(UIMgr& ui) {
    SCRIPT_HOOK_AS(UIMgr, showDungeon, ui);
    ui.ShowWindow(ViewType::Dungeon, withModel(std::make_shared<DungeonViewCxtData>()));
}

void showDungeonFight(UIMgr& ui) {
    SCRIPT_HOOK_AS(UIMgr, showDungeonFight, ui);
    ui.ShowWindow(ViewType::DungeoFight, withModel(std::make_shared<DungeonFightCxtData>()));
}

void showDungeonBossFight(UIMgr& ui) {
    SCRIPT_HOOK_AS(UIMgr, showDungeonBossFight, ui);
    ui.ShowWindow(ViewType::DungeoBossFight, withModel(std::make_shared<DungeonFightBossCxtData>()));
}

void showFightResultWin(UIMgr& ui, const std::vector<moraline::RewardMsg>& rewardList,
                        const std::vector<ExtendRewardData>& extendList, std::function<void()> callback) {
    SCRIPT_HOOK_AS(UIMgr, showFightResultWin, ui, rewardList, extendList, callback);
    auto model = std::make_shared<FightResultWinViewCxtData>(rewardList, extendList);
    model->closeCallBack = std::move(callback);
    ui.ShowWindow(ViewType::FightResultWin, withModel(std::move(model), true));
}

void showFightResultLose(UIMgr& ui, FightType type, std::any param, std::function<void()> callback) {
    SCRIPT_HOOK_AS(UIMgr, showFightResultLose, ui, type, param, callback);
    auto model = std::make_shared<FightResultLoseViewCxtData>(type, std::move(param));
    model->closeCallBack = std::move(callback);
    auto data = withModel(std::move(model), true);
    data.executeNavLogic = false;
    ui.ShowWindow(ViewType::FightResultLose, std::move(data));
}

void showHistoryReplayView(UIMgr& ui) {
    SCRIPT_HOOK_AS(UIMgr, showHistoryReplayView, ui);
    ui.ShowWindow(ViewType::HistoryReplay, withModel(std::make_shared<HistoryReplayCxtData>()));
}

void showRewardView(UIMgr& ui, std::shared_ptr<RewardPreViewCxtData> contextData) {
    SCRIPT_HOOK_AS(UIMgr, showRewardView, ui, contextData);
    ui.ShowWindow(ViewType::Reward, withModel(std::move(contextData)));
}

}  // namespace vell::ui
