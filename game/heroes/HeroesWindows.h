#pragma once
// The windows of heroes and pets that have no screen yet.

#include "ui/framework/PlaceholderWindow.h"

VELL_PLACEHOLDER_WINDOW(HeroStarUpGradeView, ::vell::ui::ViewType::HeroStarUpGrade)
VELL_PLACEHOLDER_WINDOW(HeroStarUpGradeSucView, ::vell::ui::ViewType::HeroStarUpGradeSuccess)
VELL_PLACEHOLDER_WINDOW(HeroHaloView, ::vell::ui::ViewType::HeroHalo)
VELL_PLACEHOLDER_WINDOW(HeroIntimacyGiveToView, ::vell::ui::ViewType::HeroIntimacyGiveTo)
VELL_PLACEHOLDER_WINDOW(HeroTalentView, ::vell::ui::ViewType::HeroTalent)
VELL_PLACEHOLDER_WINDOW(PetCottageUIView, ::vell::ui::ViewType::Pet)
VELL_PLACEHOLDER_WINDOW(RarePetCottageUIView, ::vell::ui::ViewType::RarePet)
VELL_PLACEHOLDER_WINDOW(PetAdoptUIView, ::vell::ui::ViewType::PetAdopt)
VELL_PLACEHOLDER_WINDOW(PetStarUpGradeView, ::vell::ui::ViewType::PetStarUpGrade)
VELL_PLACEHOLDER_WINDOW(PetStarUpGradeSuccessView, ::vell::ui::ViewType::PetStarUpGradeSuccess)
VELL_PLACEHOLDER_WINDOW(PetIllustratedUIView, ::vell::ui::ViewType::PetIllustrate)
VELL_PLACEHOLDER_WINDOW(HeroSkillsLevelUpView, ::vell::ui::ViewType::HeroSkillLevelUp)
VELL_PLACEHOLDER_WINDOW(HeroPetEquipView, ::vell::ui::ViewType::HeroPetEquip)
VELL_PLACEHOLDER_WINDOW(HeroPetPutOffTipsView, ::vell::ui::ViewType::HeroPetPutOffTips)
