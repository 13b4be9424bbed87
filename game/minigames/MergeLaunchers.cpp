// The launchers of the merge game's windows.

#include <memory>

#include "engine/script/MethodHooks.h"
#include "game/minigames/MinigamesLaunchers.h"
#include "game/minigames/merge/GameMainMergeCxtData.h"
#include "game/minigames/merge/MergeDialogCxtData.h"
#include "game/minigames/pages/GameOverDialog.h"
#include "game/minigames/pages/StrengthDialog.h"
#include "ui/framework/UIMgr.h"

namespace vell::ui {

// Takes no start data, so the view-model is default-constructed, anew on each call.
void showGameMainMergeView(UIMgr& ui) {
    SCRIPT_HOOK_AS(UIMgr, showGameMainMergeView, ui);
    ui.ShowWindow(ViewType::GameMainMerge, {.contextData = std::make_shared<GameMainMergeCxtData>()});
}

// heroId goes to the view-model as it comes. The by-name and by-id routes in minigamesModule both
// lead here, and the by-name one sends 0 when no argument is given.
void showMergeChooseHeroView(UIMgr& ui, int32_t heroId) {
    SCRIPT_HOOK_AS(UIMgr, showMergeChooseHeroView, ui, heroId);
    ui.ShowWindow(ViewType::MergeChooseHero,
                  {.contextData = std::make_shared<MergeChooseViewCxtData>(heroId)});
}

void showMergePieceInfoView(UIMgr& ui, int32_t itemId) {
    SCRIPT_HOOK_AS(UIMgr, showMergePieceInfoView, ui, itemId);
    // The window's key is MergePiece although the launcher and view-model say MergePieceInfo; the
    // window and dispatch rows in minigamesModule use the same key.
    ui.ShowWindow(ViewType::MergePiece, {.contextData = std::make_shared<MergePieceInfoViewCxtData>(itemId)});
}

// Reached by name through newCompose, which reads itemData at position 0 and itemid at 1, so a
// change to this parameter order must be made there too.
void showMergeGetNewComposeView(UIMgr& ui, const std::vector<moraline::RewardMsg>& itemData, int32_t itemid) {
    SCRIPT_HOOK_AS(UIMgr, showMergeGetNewComposeView, ui, itemData, itemid);
    ui.ShowWindow(ViewType::MergeGetNewCompose,
                  {.contextData = std::make_shared<MergeGetNewComposeCxtData>(itemData, itemid)});
}

void showProjectGameView(UIMgr& ui) {
    SCRIPT_HOOK_AS(UIMgr, showProjectGameView, ui);
    ui.ShowWindow(ViewType::ProjectGame, {.contextData = std::make_shared<ProjectGameCxtData>()});
}

void showMergeCanNotMoveView(UIMgr& ui, int32_t rank, int32_t score, int32_t historyScore, int32_t curScore,
                             std::function<void()> callback) {
    SCRIPT_HOOK_AS(UIMgr, showMergeCanNotMoveView, ui, rank, score, historyScore, curScore, callback);
    // std::move stays in this last statement because the hook above also takes callback. The
    // parameter is this function's own object, so nothing else is emptied by the move.
    ui.ShowWindow(ViewType::MergeCanNotMove, {.contextData = std::make_shared<MergeCanNotMoveCxtData>(
                                                  rank, score, historyScore, curScore, std::move(callback))});
}

// Keeps the same signature as showPetParadiseGetStrengthView, since getStrength in the module
// takes either one as its template argument.
void showMergeGetStrengthView(UIMgr& ui, const std::vector<GamePropCxtData>& list, int32_t power) {
    SCRIPT_HOOK_AS(UIMgr, showMergeGetStrengthView, ui, list, power);
    ui.ShowWindow(ViewType::MergeGetStrength,
                  {.contextData = std::make_shared<MergeGetStrengthCxtData>(list, power)});
}

}  // namespace vell::ui
