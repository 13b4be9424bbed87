#include "game/heroes/HeroesModule.h"

#include "game/heroes/HeroDataMgr.h"
#include "game/heroes/HeroesWindows.h"
#include "game/heroes/PetDataMgr.h"

using vell::ui::ViewType;

const vell::ui::FeatureModule& heroesModule() {
    static const vell::ui::FeatureModule module{
        .name = "heroes",
        .windows =
            {
                VELL_WINDOW_ROW(HeroUIView, ViewType::Hero),
                VELL_WINDOW_ROW(HeroStarUpGradeView, ViewType::HeroStarUpGrade),
                VELL_WINDOW_ROW(HeroStarUpGradeSucView, ViewType::HeroStarUpGradeSuccess),
                VELL_WINDOW_ROW(HeroInfoView, ViewType::HeroInfo),
                VELL_WINDOW_ROW(HeroDetailInfoView, ViewType::HeroDetailInfo),
                VELL_WINDOW_ROW(HeroHaloView, ViewType::HeroHalo),
                VELL_WINDOW_ROW(HeroDispatchView, ViewType::HeroDispatch),
                VELL_WINDOW_ROW(HeroIntimacyGiveToView, ViewType::HeroIntimacyGiveTo),
                VELL_WINDOW_ROW(HeroTalentView, ViewType::HeroTalent),
                VELL_WINDOW_ROW(PetCottageUIView, ViewType::Pet),
                VELL_WINDOW_ROW(RarePetCottageUIView, ViewType::RarePet),
                VELL_WINDOW_ROW(GetNewPetUIView, ViewType::GetNewPet),
                VELL_WINDOW_ROW(PetAdoptUIView, ViewType::PetAdopt),
                VELL_WINDOW_ROW(PetStarUpGradeView, ViewType::PetStarUpGrade),
                VELL_WINDOW_ROW(PetStarUpGradeSuccessView, ViewType::PetStarUpGradeSuccess),
                VELL_WINDOW_ROW(PetIllustratedUIView, ViewType::PetIllustrate),
                VELL_WINDOW_ROW(PetDetailUIView, ViewType::PetDetail),
                VELL_WINDOW_ROW(HeroSkillsLevelUpView, ViewType::HeroSkillLevelUp),
                VELL_WINDOW_ROW(HeroPetEquipView, ViewType::HeroPetEquip),
                VELL_WINDOW_ROW(RewardGetNewHeroView, ViewType::RewardGetNewHero),
                VELL_WINDOW_ROW(HeroItemUseView, ViewType::HeroItemUse),
                VELL_WINDOW_ROW(SelectNumForHeroView, ViewType::SelectNumForHero),
                VELL_WINDOW_ROW(HeroPetPutOffTipsView, ViewType::HeroPetPutOffTips),
            },
        .managers =
            {
                VELL_MANAGER_ROW(HeroDataMgr),
                VELL_MANAGER_ROW(PetDataMgr),
            },
    };
    return module;
}
