// The launchers of the pet rooms, the rare adoption dialog, the handbook and the pet star-up windows.

#include <memory>

#include "engine/script/MethodHooks.h"
#include "game/heroes/HeroesLaunchers.h"
#include "game/heroes/PetAdoptViews.h"
#include "game/heroes/PetCottageCxtData.h"
#include "game/heroes/PetStarUpGradeView.h"
#include "ui/framework/UIMgr.h"

namespace vell::ui {

// The unlock check comes first, so no model is built for a window that will not open. The other
// launchers here make no such check themselves.
void showPetCottage(UIMgr& ui, bool addNavData) {
    SCRIPT_HOOK_AS(UIMgr, showPetCottage, ui, addNavData);
    if (!ui.checkUnLockSys(GameSystem::Pet, true)) return;
    auto model = std::make_shared<PetCottageCxtData>();
    // The constructor takes no arguments, so the data comes from this separate call, which has to
    // precede handing the model to ShowWindow.
    model->initData();
    ui.ShowWindow(ViewType::Pet, withModel(std::move(model)));
}

void showRarePetCottage(UIMgr& ui, bool ignoreAddNavData) {
    SCRIPT_HOOK_AS(UIMgr, showRarePetCottage, ui, ignoreAddNavData);
    auto model = std::make_shared<RarePetCottageCxtData>();
    model->initData();
    ui.ShowWindow(ViewType::RarePet, withModel(std::move(model)));
}

void showPetAdot(UIMgr& ui) {
    SCRIPT_HOOK_AS(UIMgr, showPetAdot, ui);
    auto model = std::make_shared<PetAdoptCxtData>();
    model->initData();
    ui.ShowWindow(ViewType::PetAdopt, withModel(std::move(model)));
}

void showPetIllustrated(UIMgr& ui) {
    SCRIPT_HOOK_AS(UIMgr, showPetIllustrated, ui);
    auto model = std::make_shared<PetIllustratedCxtData>();
    model->initData();
    ui.ShowWindow(ViewType::PetIllustrate, withModel(std::move(model)));
}

// No initData call is needed here: the model's constructor runs it and subscribes to the record.
// petId names one held pet, not a pet number as in the detail dialog.
void showPetStarUpGrade(UIMgr& ui, int64_t petId) {
    SCRIPT_HOOK_AS(UIMgr, showPetStarUpGrade, ui, petId);
    ui.ShowWindow(ViewType::PetStarUpGrade, withModel(std::make_shared<PetUpGradeStarCxtData>(petId)));
}

// Builds a model with its own subscription, so the card reads the pet's current record and does
// not depend on the star-up window's model.
void showPetStarUpGradeSuccess(UIMgr& ui, int64_t petId) {
    SCRIPT_HOOK_AS(UIMgr, showPetStarUpGradeSuccess, ui, petId);
    ui.ShowWindow(ViewType::PetStarUpGradeSuccess,
                  withModel(std::make_shared<PetUpGradeSuccessStarCxtData>(petId)));
}

}  // namespace vell::ui
