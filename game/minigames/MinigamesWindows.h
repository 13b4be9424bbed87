/*
 * Ties window names to view types through one macro, so each of these mini-game screens has a
 * window entry under its own `ViewType`. The launchers in PagesLaunchers.cpp open the same view
 * types through `UIMgr::ShowWindow`, so a type changed here must also be changed there.
 */
#pragma once
// The windows of mini-games that have no screen yet.

#include "ui/framework/PlaceholderWindow.h"

// The window name and the enumerator are separate arguments and need not match:
// `MergeActiveMainView` goes with `MergeMain`, and `PetParadiseBearResetRewardView` with
// `PetParadiseBearReset`. The leading `::` makes the enum resolve from the global namespace
// wherever the macro expands.
VELL_PLACEHOLDER_WINDOW(PetOfParadiseView, ::vell::ui::ViewType::PetOfParadise)
VELL_PLACEHOLDER_WINDOW(PetParadiseRankView, ::vell::ui::ViewType::PetParadiseRank)
VELL_PLACEHOLDER_WINDOW(PetParadiseRankListView, ::vell::ui::ViewType::PetParadiseRankList)
VELL_PLACEHOLDER_WINDOW(PetSpecialRewardView, ::vell::ui::ViewType::PetSpecialReward)
VELL_PLACEHOLDER_WINDOW(PetParadiseActiveRewardView, ::vell::ui::ViewType::PetParadiseActiveReward)
VELL_PLACEHOLDER_WINDOW(PetParadiseBearPawHutView, ::vell::ui::ViewType::PetParadiseBearPawHut)
VELL_PLACEHOLDER_WINDOW(PetParadiseBearResetRewardView, ::vell::ui::ViewType::PetParadiseBearReset)
VELL_PLACEHOLDER_WINDOW(PetParadiseBearRewardLvUpView, ::vell::ui::ViewType::PetParadiseBearRewardLvUp)
VELL_PLACEHOLDER_WINDOW(PetParadiseRewardUpSuccessView, ::vell::ui::ViewType::PetParadiseRewardUpSuccess)
VELL_PLACEHOLDER_WINDOW(MergeActiveRewardView, ::vell::ui::ViewType::MergeActiveReward)
VELL_PLACEHOLDER_WINDOW(MergeRankView, ::vell::ui::ViewType::MergeRank)
VELL_PLACEHOLDER_WINDOW(MergeRankListView, ::vell::ui::ViewType::MergeRankList)
VELL_PLACEHOLDER_WINDOW(MergeActiveMainView, ::vell::ui::ViewType::MergeMain)
VELL_PLACEHOLDER_WINDOW(ProjectRunawayMainView, ::vell::ui::ViewType::ProjectMain)
VELL_PLACEHOLDER_WINDOW(ProjectActiveRewardView, ::vell::ui::ViewType::ProjectActiveReward)
VELL_PLACEHOLDER_WINDOW(ProjectRankListView, ::vell::ui::ViewType::ProjectRankList)
VELL_PLACEHOLDER_WINDOW(ProjectRankView, ::vell::ui::ViewType::ProjectRank)
