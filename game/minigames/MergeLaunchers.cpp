// The launchers of the merge game's windows.

#include <memory>

#include "engine/script/MethodHooks.h"
#include "game/minigames/merge/GameMainMergeCxtData.h"
#include "game/minigames/merge/MergeDialogCxtData.h"
#include "game/minigames/pages/GameOverDialog.h"
#include "game/minigames/pages/StrengthDialog.h"
#include "ui/framework/UIMgr.h"

namespace vell::ui {

void UIMgr::showGameMainMergeView() {
    SCRIPT_HOOK(UIMgr, showGameMainMergeView);
    ShowWindow(ViewType::GameMainMerge, {.contextData = std::make_shared<GameMainMergeCxtData>()});
}

void UIMgr::showMergeChooseHeroView(int32_t heroId) {
    SCRIPT_HOOK(UIMgr, showMergeChooseHeroView, heroId);
    ShowWindow(ViewType::MergeChooseHero, {.contextData = std::make_shared<MergeChooseViewCxtData>(heroId)});
}

void UIMgr::showMergePieceInfoView(int32_t itemId) {
    SCRIPT_HOOK(UIMgr, showMergePieceInfoView, itemId);
    ShowWindow(ViewType::MergePiece, {.contextData = std::make_shared<MergePieceInfoViewCxtData>(itemId)});
}

void UIMgr::showMergeGetNewComposeView(const std::vector<moraline::RewardMsg>& itemData, int32_t itemid) {
    SCRIPT_HOOK(UIMgr, showMergeGetNewComposeView, itemData, itemid);
    ShowWindow(ViewType::MergeGetNewCompose,
               {.contextData = std::make_shared<MergeGetNewComposeCxtData>(itemData, itemid)});
}

void UIMgr::showProjectGameView() {
    SCRIPT_HOOK(UIMgr, showProjectGameView);
    ShowWindow(ViewType::ProjectGame, {.contextData = std::make_shared<ProjectGameCxtData>()});
}

void UIMgr::showMergeCanNotMoveView(int32_t rank, int32_t score, int32_t historyScore, int32_t curScore,
                                    std::function<void()> callback) {
    SCRIPT_HOOK(UIMgr, showMergeCanNotMoveView, rank, score, historyScore, curScore, callback);
    ShowWindow(ViewType::MergeCanNotMove, {.contextData = std::make_shared<MergeCanNotMoveCxtData>(
                                               rank, score, historyScore, curScore, std::move(callback))});
}

void UIMgr::showMergeGetStrengthView(const std::vector<GamePropCxtData>& list, int32_t power) {
    SCRIPT_HOOK(UIMgr, showMergeGetStrengthView, list, power);
    ShowWindow(ViewType::MergeGetStrength,
               {.contextData = std::make_shared<MergeGetStrengthCxtData>(list, power)});
}

}  // namespace vell::ui
