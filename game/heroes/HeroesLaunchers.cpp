// The launchers of the heroes area's windows.

#include <memory>

#include "engine/script/MethodHooks.h"
#include "game/heroes/PetDialogCxtData.h"
#include "ui/framework/UIMgr.h"

namespace vell::ui {

void UIMgr::showPetDetail(int32_t petNo) {
    SCRIPT_HOOK(UIMgr, showPetDetail, petNo);
    ShowWindowData data;
    data.contextData = std::make_shared<PetDetailCxtData>(petNo);
    ShowWindow(ViewType::PetDetail, std::move(data));
}

void UIMgr::showGetNewPet(int32_t petNo) {
    SCRIPT_HOOK(UIMgr, showGetNewPet, petNo);
    ShowWindowData data;
    data.contextData = std::make_shared<Reward_GePetCxtData>(petNo);
    ShowWindow(ViewType::GetNewPet, std::move(data));
}

}  // namespace vell::ui
