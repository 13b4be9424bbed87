// The launchers of the heroes area's windows.

#include "game/heroes/HeroesLaunchers.h"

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

// The hook comes before the view-model is built, an order the other hooked launchers here keep
// too, so the hook sees the raw arguments.
void showPetDetail(UIMgr& ui, int32_t petNo) {
    SCRIPT_HOOK_AS(UIMgr, showPetDetail, ui, petNo);
    ui.ShowWindow(ViewType::PetDetail, withModel(std::make_shared<PetDetailCxtData>(petNo)));
}

void showGetNewPet(UIMgr& ui, int32_t petNo) {
    SCRIPT_HOOK_AS(UIMgr, showGetNewPet, ui, petNo);
    ui.ShowWindow(ViewType::GetNewPet, withModel(std::make_shared<Reward_GePetCxtData>(petNo)));
}

// A new view-model for each opening also means a new owned/total count, since HeroViewCxtData
// computes it in its constructor. HeroUIView::ShowWindow disposes of the model it replaces.
void showHeroList(UIMgr& ui) {
    SCRIPT_HOOK_AS(UIMgr, showHeroList, ui);
    ui.ShowWindow(ViewType::Hero, withModel(std::make_shared<HeroViewCxtData>()));
}

// Goes through showHeroList instead of repeating its body, so a call passes both hooks.
void showMainHero(UIMgr& ui) {
    SCRIPT_HOOK_AS(UIMgr, showMainHero, ui);
    showHeroList(ui);
}

// Has no hook of its own; the call reaches the one in the three-argument overload, with Default as
// the order.
void showHeroInfoView(UIMgr& ui, int32_t heroId) {
    showHeroInfoView(ui, heroId, HeroSortType::Default);
}

void showHeroInfoView(UIMgr& ui, int32_t heroId, HeroSortType sortType) {
    SCRIPT_HOOK_AS(UIMgr, showHeroInfoView, ui, heroId, sortType);
    ui.ShowWindow(ViewType::HeroInfo, withModel(std::make_shared<HeroInfoViewCxtData>(heroId, sortType)));
}

void showSelectNumForHeroView(UIMgr& ui, const HeroUseItemCxtData& itemData, int32_t heroId) {
    SCRIPT_HOOK_AS(UIMgr, showSelectNumForHeroView, ui, itemData, heroId);
    ui.ShowWindow(ViewType::SelectNumForHero,
                  withModel(std::make_shared<SelectNumForHeroViewCxtData>(itemData, heroId)));
}

void showHeroDetailInfo(UIMgr& ui, int32_t heroId) {
    SCRIPT_HOOK_AS(UIMgr, showHeroDetailInfo, ui, heroId);
    ui.ShowWindow(ViewType::HeroDetailInfo, withModel(std::make_shared<HeroDetailInfoCxtData>(heroId)));
}

// The three numbers share one type, so swapping two of them in a call still compiles; the order is
// building, position, hero, the same as in the view-model's constructor.
void showHeroDispatchView(UIMgr& ui, int32_t buildeId, int32_t pos, int32_t heroId) {
    SCRIPT_HOOK_AS(UIMgr, showHeroDispatchView, ui, buildeId, pos, heroId);
    ui.ShowWindow(ViewType::HeroDispatch,
                  withModel(std::make_shared<HeroDispatchViewCxtData>(buildeId, pos, heroId)));
}

void showGetNewHeroView(UIMgr& ui, int32_t heroId, RewardWindowType type, std::function<void()> callback) {
    SCRIPT_HOOK_AS(UIMgr, showGetNewHeroView, ui, heroId, type, callback);
    // The callback is moved into the view-model, so it must not be used after this line; the hook
    // above reads it while it is still whole.
    auto data = withModel(std::make_shared<RewardGetNewHeroCxtData>(heroId, type, std::move(callback)));
    // The request is kept in a local so that this flag can be set before ShowWindow takes it over.
    data.ignoreAddNavData = true;
    ui.ShowWindow(ViewType::RewardGetNewHero, std::move(data));
}

void showSuccessfulInclusionView(UIMgr& ui, int32_t heroId, const moraline::ActivityInfo& info) {
    SCRIPT_HOOK_AS(UIMgr, showSuccessfulInclusionView, ui, heroId, info);
    ui.ShowWindow(ViewType::SuccessfulInclusion,
                  withModel(std::make_shared<SuccessfulInclusionCxtData>(heroId, info)));
}

// The type arrives as a plain integer and is cast without a range check, so the caller must pass a
// valid ItemType value.
void showHeroItemUseView(UIMgr& ui, const BagItemHeroCxtData& itemData, int32_t itemType) {
    SCRIPT_HOOK_AS(UIMgr, showHeroItemUseView, ui, itemData, itemType);
    ui.ShowWindow(ViewType::HeroItemUse, withModel(std::make_shared<HeroItemUseViewCxtData>(
                                             itemData, static_cast<vellGameData::ItemType>(itemType))));
}

// The body is the hook alone, so without a script the call has no effect.
void showUpLevelIntimacy(UIMgr& ui, int32_t heroId) {
    SCRIPT_HOOK_AS(UIMgr, showUpLevelIntimacy, ui, heroId);
}
void showDriverSeat(UIMgr& ui, int32_t heroId) {
    SCRIPT_HOOK_AS(UIMgr, showDriverSeat, ui, heroId);
}
// HeroUIView::back calls this, so leaving the list also closes an info or pet equip window. The
// detail, dispatch and item-use windows are not in the set and stay as they are.
void DestroyHero(UIMgr& ui) {
    SCRIPT_HOOK_AS(UIMgr, DestroyHero, ui);
    ui.DestroyWindow({ViewType::Hero, ViewType::HeroInfo, ViewType::HeroPetEquip});
}
// Covers both the ordinary and the rare pet room, whichever of them was opened.
void DestroyPet(UIMgr& ui) {
    SCRIPT_HOOK_AS(UIMgr, DestroyPet, ui);
    ui.DestroyWindow({ViewType::Pet, ViewType::RarePet});
}

}  // namespace vell::ui
