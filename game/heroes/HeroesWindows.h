#pragma once
// The windows of heroes and pets that have no screen yet.

#include "ui/framework/PlaceholderWindow.h"

VELL_PLACEHOLDER_WINDOW(PetCottageUIView, ::vell::ui::ViewType::Pet)
VELL_PLACEHOLDER_WINDOW(RarePetCottageUIView, ::vell::ui::ViewType::RarePet)
VELL_PLACEHOLDER_WINDOW(PetAdoptUIView, ::vell::ui::ViewType::PetAdopt)
VELL_PLACEHOLDER_WINDOW(PetStarUpGradeView, ::vell::ui::ViewType::PetStarUpGrade)
VELL_PLACEHOLDER_WINDOW(PetStarUpGradeSuccessView, ::vell::ui::ViewType::PetStarUpGradeSuccess)
VELL_PLACEHOLDER_WINDOW(PetIllustratedUIView, ::vell::ui::ViewType::PetIllustrate)
