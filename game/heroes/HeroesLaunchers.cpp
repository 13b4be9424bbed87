// The launchers of the heroes area's windows.

#include <memory>

#include "engine/script/MethodHooks.h"
#include "game/heroes/HeroDialogs.h"
#include "game/heroes/HeroDispatchView.h"
#include "game/heroes/HeroInfoViewCxtData.h"
#include "game/heroes/HeroItemUseViewCxtData.h"
#include "game/heroes/HeroViewCxtData.h"
#include "game/heroes/PetDialogCxtData.h"
#include "game/heroes/SelectNumForHeroViewCxtData.h"
#include "ui/framework/UIMgr.h"

namespace vell::ui {

void UIMgr::showPetDetail(int32_t petNo) {
    SCRIPT_HOOK(UIMgr, showPetDetail, petNo);
    ShowWindow(ViewType::PetDetail, withModel(std::make_shared<PetDetailCxtData>(petNo)));
}

void UIMgr::showGetNewPet(int32_t petNo) {
    SCRIPT_HOOK(UIMgr, showGetNewPet, petNo);
    ShowWindow(ViewType::GetNewPet, withModel(std::make_shared<Reward_GePetCxtData>(petNo)));
}

void UIMgr::showHeroList() {
    SCRIPT_HOOK(UIMgr, showHeroList);
    ShowWindow(ViewType::Hero, withModel(std::make_shared<HeroViewCxtData>()));
}

void UIMgr::showMainHero() {
    SCRIPT_HOOK(UIMgr, showMainHero);
    showHeroList();
}

void UIMgr::showHeroInfoView(int32_t heroId, HeroSortType sortType) {
    SCRIPT_HOOK(UIMgr, showHeroInfoView, heroId, sortType);
    ShowWindow(ViewType::HeroInfo, withModel(std::make_shared<HeroInfoViewCxtData>(heroId, sortType)));
}

void UIMgr::showSelectNumForHeroView(const HeroUseItemCxtData& itemData, int32_t heroId) {
    SCRIPT_HOOK(UIMgr, showSelectNumForHeroView, itemData, heroId);
    ShowWindow(ViewType::SelectNumForHero,
               withModel(std::make_shared<SelectNumForHeroViewCxtData>(itemData, heroId)));
}

void UIMgr::showHeroDetailInfo(int32_t heroId) {
    SCRIPT_HOOK(UIMgr, showHeroDetailInfo, heroId);
    ShowWindow(ViewType::HeroDetailInfo, withModel(std::make_shared<HeroDetailInfoCxtData>(heroId)));
}

void UIMgr::showHeroDispatchView(int32_t buildeId, int32_t pos, int32_t heroId) {
    SCRIPT_HOOK(UIMgr, showHeroDispatchView, buildeId, pos, heroId);
    ShowWindow(ViewType::HeroDispatch,
               withModel(std::make_shared<HeroDispatchViewCxtData>(buildeId, pos, heroId)));
}

void UIMgr::showGetNewHeroView(int32_t heroId, RewardWindowType type, std::function<void()> callback) {
    SCRIPT_HOOK(UIMgr, showGetNewHeroView, heroId, type, callback);
    auto data = withModel(std::make_shared<RewardGetNewHeroCxtData>(heroId, type, std::move(callback)));
    data.ignoreAddNavData = true;
    ShowWindow(ViewType::RewardGetNewHero, std::move(data));
}

void UIMgr::showSuccessfulInclusionView(int32_t heroId, const moraline::ActivityInfo& info) {
    SCRIPT_HOOK(UIMgr, showSuccessfulInclusionView, heroId, info);
    ShowWindow(ViewType::SuccessfulInclusion,
               withModel(std::make_shared<SuccessfulInclusionCxtData>(heroId, info)));
}

void UIMgr::showHeroItemUseView(const BagItemHeroCxtData& itemData, int32_t itemType) {
    SCRIPT_HOOK(UIMgr, showHeroItemUseView, itemData, itemType);
    ShowWindow(ViewType::HeroItemUse, withModel(std::make_shared<HeroItemUseViewCxtData>(
                                          itemData, static_cast<vellGameData::ItemType>(itemType))));
}

}  // namespace vell::ui
