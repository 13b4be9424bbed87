// The launchers of the heroes area's windows.

#include <memory>

#include "engine/script/MethodHooks.h"
#include "game/heroes/HeroViewCxtData.h"
#include "game/heroes/PetDialogCxtData.h"
#include "game/heroes/SelectNumForHeroViewCxtData.h"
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

void UIMgr::showHeroList() {
    SCRIPT_HOOK(UIMgr, showHeroList);
    ShowWindowData data;
    data.contextData = std::make_shared<HeroViewCxtData>();
    ShowWindow(ViewType::Hero, std::move(data));
}

void UIMgr::showMainHero() {
    SCRIPT_HOOK(UIMgr, showMainHero);
    showHeroList();
}

void UIMgr::showHeroInfoView(int32_t heroId, HeroSortType sortType) {
    SCRIPT_HOOK(UIMgr, showHeroInfoView, heroId, sortType);
    // The info window is not built yet: it opens on its own.
    ShowWindow(ViewType::HeroInfo, ShowWindowData{});
}

void UIMgr::showSelectNumForHeroView(const HeroUseItemCxtData& itemData, int32_t heroId) {
    SCRIPT_HOOK(UIMgr, showSelectNumForHeroView, itemData, heroId);
    ShowWindowData data;
    data.contextData = std::make_shared<SelectNumForHeroViewCxtData>(itemData, heroId);
    ShowWindow(ViewType::SelectNumForHero, std::move(data));
}

}  // namespace vell::ui
