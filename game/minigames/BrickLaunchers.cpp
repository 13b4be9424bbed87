// The launchers of the brick game's windows.

#include <memory>

#include "engine/script/MethodHooks.h"
#include "game/minigames/brick/TurSquareGameViewCxtData.h"
#include "game/minigames/pages/GameOverDialog.h"
#include "game/minigames/pages/StrengthDialog.h"
#include "ui/framework/UIMgr.h"

namespace vell::ui {

void UIMgr::showPetOfParadiseGameView() {
    SCRIPT_HOOK(UIMgr, showPetOfParadiseGameView);
    ShowWindow(ViewType::PetOfParadiseGame, {.contextData = std::make_shared<TurSquareGameViewCxtData>()});
}

void UIMgr::showPetParadiseCanNotMoveView(int32_t rank, int32_t score, int32_t historyScore, int32_t curScore,
                                          std::function<void()> callback) {
    SCRIPT_HOOK(UIMgr, showPetParadiseCanNotMoveView, rank, score, historyScore, curScore, callback);
    ShowWindow(ViewType::PetParadiseCanNotMove,
               {.contextData = std::make_shared<PetParadiseCanNotMoveCxtData>(
                    rank, score, historyScore, curScore, std::move(callback))});
}

void UIMgr::showPetParadiseGetStrengthView(const std::vector<GamePropCxtData>& list, int32_t power) {
    SCRIPT_HOOK(UIMgr, showPetParadiseGetStrengthView, list, power);
    ShowWindow(ViewType::PetParadiseGetStrength,
               {.contextData = std::make_shared<PetParadiseGetStrengthCxtData>(list, power)});
}

}  // namespace vell::ui
