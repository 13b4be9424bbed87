// The launchers of the dungeon's windows.

#include <memory>

#include "engine/script/MethodHooks.h"
#include "game/arena/dungeon/DungeonFightBossCxtData.h"
#include "game/arena/dungeon/DungeonFightCxtData.h"
#include "game/arena/dungeon/DungeonUIView.h"
#include "game/arena/dungeon/FightResultViews.h"
#include "game/arena/dungeon/HistoryReplay.h"
#include "game/arena/dungeon/RewardPreview.h"
#include "ui/framework/UIMgr.h"

namespace vell::ui {

void UIMgr::showDungeon() {
    SCRIPT_HOOK(UIMgr, showDungeon);
    ShowWindow(ViewType::Dungeon, withModel(std::make_shared<DungeonViewCxtData>()));
}

void UIMgr::showDungeonFight() {
    SCRIPT_HOOK(UIMgr, showDungeonFight);
    ShowWindow(ViewType::DungeoFight, withModel(std::make_shared<DungeonFightCxtData>()));
}

void UIMgr::showDungeonBossFight() {
    SCRIPT_HOOK(UIMgr, showDungeonBossFight);
    ShowWindow(ViewType::DungeoBossFight, withModel(std::make_shared<DungeonFightBossCxtData>()));
}

void UIMgr::showFightResultWin(const std::vector<moraline::RewardMsg>& rewardList,
                               const std::vector<ExtendRewardData>& extendList,
                               std::function<void()> callback) {
    SCRIPT_HOOK(UIMgr, showFightResultWin, rewardList, extendList, callback);
    auto model = std::make_shared<FightResultWinViewCxtData>(rewardList, extendList);
    model->closeCallBack = std::move(callback);
    ShowWindow(ViewType::FightResultWin, withModel(std::move(model), true));
}

void UIMgr::showFightResultLose(FightType type, std::any param, std::function<void()> callback) {
    SCRIPT_HOOK(UIMgr, showFightResultLose, type, param, callback);
    auto model = std::make_shared<FightResultLoseViewCxtData>(type, std::move(param));
    model->closeCallBack = std::move(callback);
    auto data = withModel(std::move(model), true);
    data.executeNavLogic = false;
    ShowWindow(ViewType::FightResultLose, std::move(data));
}

void UIMgr::showHistoryReplayView() {
    SCRIPT_HOOK(UIMgr, showHistoryReplayView);
    ShowWindow(ViewType::HistoryReplay, withModel(std::make_shared<HistoryReplayCxtData>()));
}

void UIMgr::showRewardView(std::shared_ptr<RewardPreViewCxtData> contextData) {
    SCRIPT_HOOK(UIMgr, showRewardView, contextData);
    ShowWindow(ViewType::Reward, withModel(std::move(contextData)));
}

}  // namespace vell::ui
