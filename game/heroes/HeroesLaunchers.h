#pragma once
// The launchers of the area: each builds a show request (and view-model) and shows one window.

#include "ui/framework/UIMgr.h"

namespace moraline {
class ActivityInfo;
}  // namespace moraline
namespace vellGameData {
class TC_ITEM;
}  // namespace vellGameData
enum class HeroSortType : int32_t;
enum class RewardWindowType : int32_t;
struct HeroUseItemCxtData;
struct BagItemHeroCxtData;

namespace vell::ui {

// Destroys the hero windows, and the pet rooms.
void DestroyHero(UIMgr& ui);
void DestroyPet(UIMgr& ui);
// Launchers that do nothing, for scripts to replace.
void showUpLevelIntimacy(UIMgr& ui, int32_t heroId);
void showDriverSeat(UIMgr& ui, int32_t heroId);
// Heroes launchers (game/heroes/HeroesLaunchers.cpp)
// The pet detail dialog and the new-pet pop-up of a pet number.
void showPetDetail(UIMgr& ui, int32_t petNo);
void showGetNewPet(UIMgr& ui, int32_t petNo);
// The hero list (both open it with a new view-model); the info window of an owned hero, stepping
// through the heroes in the list's order; the count dialog of using an item on a hero.
void showHeroList(UIMgr& ui);
void showMainHero(UIMgr& ui);
void showHeroInfoView(UIMgr& ui, int32_t heroId);
void showHeroInfoView(UIMgr& ui, int32_t heroId, HeroSortType sortType);
void showSelectNumForHeroView(UIMgr& ui, const HeroUseItemCxtData& itemData, int32_t heroId);
// The hero detail dialog; the dispatch window of a shop's hero slot (hero 0: an empty slot); the
// new-hero pop-up (no back-stack entry; the callback runs when it closes); the halo inclusion
// pop-up of a halo id.
void showHeroDetailInfo(UIMgr& ui, int32_t heroId);
void showHeroDispatchView(UIMgr& ui, int32_t buildeId, int32_t pos, int32_t heroId);
void showGetNewHeroView(UIMgr& ui, int32_t heroId, RewardWindowType type, std::function<void()> callback);
void showSuccessfulInclusionView(UIMgr& ui, int32_t heroId, const moraline::ActivityInfo& info);
// Using a bag item (its TC_ITEM.item_type) on one of the heroes of its record.
void showHeroItemUseView(UIMgr& ui, const BagItemHeroCxtData& itemData, int32_t itemType);
// Pet launchers (game/heroes/PetLaunchers.cpp)
// The pet room (when the pet feature is open) and the rare pet room; the rare adoption dialog; the
// handbook; the star-up window of a held pet and its result card.
void showPetCottage(UIMgr& ui, bool addNavData);
void showRarePetCottage(UIMgr& ui, bool ignoreAddNavData);
void showPetAdot(UIMgr& ui);
void showPetIllustrated(UIMgr& ui);
void showPetStarUpGrade(UIMgr& ui, int64_t petId);
void showPetStarUpGradeSuccess(UIMgr& ui, int64_t petId);
// Hero growth launchers (game/heroes/HeroGrowthLaunchers.cpp)
// The talent window of a hero's slot (no back-stack entry); the star-up window and its success
// pop-up; the halo dialog; the intimacy-skill level-up dialog (an unlock text for a locked skill);
// the intimacy gift dialog; the pet equip window of a slot and the pet take-off tip.
void showHeroTalentView(UIMgr& ui, int32_t heroId, int32_t pos, int32_t talentId);
void showHeroStarUpGrade(UIMgr& ui, int32_t heroId);
void showHeroStarUpGradeSuccess(UIMgr& ui, int32_t heroId, int32_t preLv, int32_t curLv);
void showHeroHaloView(UIMgr& ui, int32_t heroId);
void showHeroSkillLevelUp(UIMgr& ui, int32_t heroId, int32_t skillId,
                          const std::optional<std::string>& unLoclDesc);
void showHeroIntimacyGiveToView(UIMgr& ui, int32_t heroId);
void showHeroPetEquipView(UIMgr& ui, int32_t heroId, int32_t pos);
void showHeroPetPutOffTipView(UIMgr& ui, int64_t petId);
// The limited recruitment of an activity type; the hero preview by condition, or with a text of
// how to obtain the hero in place of its status line.
void showLimitedRecruitmentView(UIMgr& ui, int32_t activityType);
void showLimitedRecruitHeroDetailView(UIMgr& ui, int32_t heroId, int32_t type);
void showLimitedRecruitHeroDetailView(UIMgr& ui, int32_t heroId, const std::string& descript);

}  // namespace vell::ui
