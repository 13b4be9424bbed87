// The launchers of the pet rooms, the rare adoption dialog, the handbook and the pet star-up windows.

#include <memory>

#include "engine/script/MethodHooks.h"
#include "game/heroes/PetAdoptViews.h"
#include "game/heroes/PetCottageCxtData.h"
#include "game/heroes/PetStarUpGradeView.h"
#include "ui/framework/UIMgr.h"

namespace vell::ui {

void UIMgr::showPetCottage(bool addNavData) {
    SCRIPT_HOOK(UIMgr, showPetCottage, addNavData);
    if (!checkUnLockSys(GameSystem::Pet, true)) return;
    auto model = std::make_shared<PetCottageCxtData>();
    model->initData();
    ShowWindow(ViewType::Pet, withModel(std::move(model)));
}

void UIMgr::showRarePetCottage(bool ignoreAddNavData) {
    SCRIPT_HOOK(UIMgr, showRarePetCottage, ignoreAddNavData);
    auto model = std::make_shared<RarePetCottageCxtData>();
    model->initData();
    ShowWindow(ViewType::RarePet, withModel(std::move(model)));
}

void UIMgr::showPetAdot() {
    SCRIPT_HOOK(UIMgr, showPetAdot);
    auto model = std::make_shared<PetAdoptCxtData>();
    model->initData();
    ShowWindow(ViewType::PetAdopt, withModel(std::move(model)));
}

void UIMgr::showPetIllustrated() {
    SCRIPT_HOOK(UIMgr, showPetIllustrated);
    auto model = std::make_shared<PetIllustratedCxtData>();
    model->initData();
    ShowWindow(ViewType::PetIllustrate, withModel(std::move(model)));
}

void UIMgr::showPetStarUpGrade(int64_t petId) {
    SCRIPT_HOOK(UIMgr, showPetStarUpGrade, petId);
    ShowWindow(ViewType::PetStarUpGrade, withModel(std::make_shared<PetUpGradeStarCxtData>(petId)));
}

void UIMgr::showPetStarUpGradeSuccess(int64_t petId) {
    SCRIPT_HOOK(UIMgr, showPetStarUpGradeSuccess, petId);
    ShowWindow(ViewType::PetStarUpGradeSuccess,
               withModel(std::make_shared<PetUpGradeSuccessStarCxtData>(petId)));
}

}  // namespace vell::ui
