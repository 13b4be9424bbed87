// The launchers of the brick game's windows.

#include <memory>

#include "engine/script/MethodHooks.h"
#include "game/minigames/MinigamesLaunchers.h"
#include "game/minigames/brick/TurSquareGameViewCxtData.h"
#include "game/minigames/pages/GameOverDialog.h"
#include "game/minigames/pages/StrengthDialog.h"
#include "ui/framework/UIMgr.h"

namespace vell::ui {

// A new view-model is made on each call, so none of its own fields carry over from an earlier
// showing.
void showPetOfParadiseGameView(UIMgr& ui) {
    SCRIPT_HOOK_AS(UIMgr, showPetOfParadiseGameView, ui);
    ui.ShowWindow(ViewType::PetOfParadiseGame, {.contextData = std::make_shared<TurSquareGameViewCxtData>()});
}

void showPetParadiseCanNotMoveView(UIMgr& ui, int32_t rank, int32_t score, int32_t historyScore,
                                   int32_t curScore, std::function<void()> callback) {
    SCRIPT_HOOK_AS(UIMgr, showPetParadiseCanNotMoveView, ui, rank, score, historyScore, curScore, callback);
    // The callback is moved only here, after the hook line has used it; moving it sooner would
    // leave the hook with a function whose content is unspecified.
    ui.ShowWindow(ViewType::PetParadiseCanNotMove,
                  {.contextData = std::make_shared<PetParadiseCanNotMoveCxtData>(
                       rank, score, historyScore, curScore, std::move(callback))});
}

// The list stays const all the way to the view-model's constructor, so the caller's cards can be
// read or copied there but not moved out.
void showPetParadiseGetStrengthView(UIMgr& ui, const std::vector<GamePropCxtData>& list, int32_t power) {
    SCRIPT_HOOK_AS(UIMgr, showPetParadiseGetStrengthView, ui, list, power);
    ui.ShowWindow(ViewType::PetParadiseGetStrength,
                  {.contextData = std::make_shared<PetParadiseGetStrengthCxtData>(list, power)});
}

}  // namespace vell::ui
