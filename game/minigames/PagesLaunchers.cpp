// The launchers of the mini-games' activity pages, rankings, reward tracks and reward pool.

#include <memory>

#include "engine/script/MethodHooks.h"
#include "game/minigames/MinigamesLaunchers.h"
#include "game/minigames/pages/ActivityMainPage.h"
#include "game/minigames/pages/PawHutScreens.h"
#include "game/minigames/pages/RankListScreen.h"
#include "game/minigames/pages/RankRewardScreen.h"
#include "game/minigames/pages/RewardTrackScreen.h"
#include "game/minigames/pages/SpecialRewardDialog.h"
#include "ui/framework/UIMgr.h"
#include "ui/framework/WindowData.h"

namespace vell::ui {

// Builds a fresh model on each call and hands it to the window manager, so nothing from an earlier
// opening is carried over by the launcher. The other launchers here follow the same pattern and
// differ only in view type, model class and arguments.
void showMergeActiveMainView(UIMgr& ui) {
    // The hook comes before any work and lists the launcher's arguments after its name. The
    // launchers that take a `type` pass it here too, so a new parameter has to be added in both
    // places.
    SCRIPT_HOOK_AS(UIMgr, showMergeActiveMainView, ui);
    ui.ShowWindow(ViewType::MergeMain, withModel(std::make_shared<MergeActiveMainCxtData>()));
}

// The view type is `ProjectMain` although the function and the model say `ProjectRunawayMain`;
// search by the enumerator to find the window.
void showProjectRunawayMainView(UIMgr& ui) {
    SCRIPT_HOOK_AS(UIMgr, showProjectRunawayMainView, ui);
    ui.ShowWindow(ViewType::ProjectMain, withModel(std::make_shared<ProjectRunawayMainCxtData>()));
}

void showPetOfParadiseView(UIMgr& ui) {
    SCRIPT_HOOK_AS(UIMgr, showPetOfParadiseView, ui);
    ui.ShowWindow(ViewType::PetOfParadise, withModel(std::make_shared<PetOfParadiseViewCxtData>()));
}

// The three ranking launchers take no argument, while the three ranking list launchers need a
// `type` for their model.
void showPetParadiseRankView(UIMgr& ui) {
    SCRIPT_HOOK_AS(UIMgr, showPetParadiseRankView, ui);
    ui.ShowWindow(ViewType::PetParadiseRank, withModel(std::make_shared<PetParadiseRankViewCxtData>()));
}

void showMergeRankView(UIMgr& ui) {
    SCRIPT_HOOK_AS(UIMgr, showMergeRankView, ui);
    ui.ShowWindow(ViewType::MergeRank, withModel(std::make_shared<MergeRankViewCxtData>()));
}

void showProjectRankView(UIMgr& ui) {
    SCRIPT_HOOK_AS(UIMgr, showProjectRankView, ui);
    ui.ShowWindow(ViewType::ProjectRank, withModel(std::make_shared<ProjectRankCxtData>()));
}

// `type` goes unchanged into the model's constructor; no range is checked here, so the caller must
// pass a value the model accepts.
void showPetParadiseRankListView(UIMgr& ui, int32_t type) {
    SCRIPT_HOOK_AS(UIMgr, showPetParadiseRankListView, ui, type);
    ui.ShowWindow(ViewType::PetParadiseRankList,
                  withModel(std::make_shared<PetParadiseRankListViewCxtData>(type)));
}

void showMergeRankListView(UIMgr& ui, int32_t type) {
    SCRIPT_HOOK_AS(UIMgr, showMergeRankListView, ui, type);
    ui.ShowWindow(ViewType::MergeRankList, withModel(std::make_shared<MergeRankListViewCxtData>(type)));
}

void showProjectRankListView(UIMgr& ui, int32_t type) {
    SCRIPT_HOOK_AS(UIMgr, showProjectRankListView, ui, type);
    ui.ShowWindow(ViewType::ProjectRankList, withModel(std::make_shared<ProjectRankListCxtData>(type)));
}

// The reward track launchers each create their own model class, so the three games share no track
// state through these calls.
void showMergeActiveRewardView(UIMgr& ui) {
    SCRIPT_HOOK_AS(UIMgr, showMergeActiveRewardView, ui);
    ui.ShowWindow(ViewType::MergeActiveReward, withModel(std::make_shared<MergeActiveRewardCxtData>()));
}

void showPetParadiseActiveRewardView(UIMgr& ui) {
    SCRIPT_HOOK_AS(UIMgr, showPetParadiseActiveRewardView, ui);
    ui.ShowWindow(ViewType::PetParadiseActiveReward,
                  withModel(std::make_shared<PetParadiseActiveRewardCxtData>()));
}

void showProjectActiveRewardView(UIMgr& ui) {
    SCRIPT_HOOK_AS(UIMgr, showProjectActiveRewardView, ui);
    ui.ShowWindow(ViewType::ProjectActiveReward, withModel(std::make_shared<ProjectActiveRewardCxtData>()));
}

// Like the ranking lists, this dialog is told by `type` what to show, and the value is fixed when
// the model is built.
void showPetSpecialRewardView(UIMgr& ui, int32_t type) {
    SCRIPT_HOOK_AS(UIMgr, showPetSpecialRewardView, ui, type);
    ui.ShowWindow(ViewType::PetSpecialReward, withModel(std::make_shared<PetSpecialRewardViewCxtData>(type)));
}

void showPetParadiseBearPawHutView(UIMgr& ui) {
    SCRIPT_HOOK_AS(UIMgr, showPetParadiseBearPawHutView, ui);
    ui.ShowWindow(ViewType::PetParadiseBearPawHut,
                  withModel(std::make_shared<PetParadiseBearPawHutCxtData>()));
}

// The enumerator is the shorter `PetParadiseBearReset`, not the function's name without its
// prefix.
void showPetParadiseBearResetRewardView(UIMgr& ui) {
    SCRIPT_HOOK_AS(UIMgr, showPetParadiseBearResetRewardView, ui);
    ui.ShowWindow(ViewType::PetParadiseBearReset,
                  withModel(std::make_shared<PetParadiseBearResetRewardCxtData>()));
}

// This launcher has no `View` suffix, unlike its neighbours, and the name in the hook has to
// follow it exactly.
void showPetParadiseBearRewardLvUp(UIMgr& ui) {
    SCRIPT_HOOK_AS(UIMgr, showPetParadiseBearRewardLvUp, ui);
    ui.ShowWindow(ViewType::PetParadiseBearRewardLvUp,
                  withModel(std::make_shared<PetParadiseBearRewardLvUpCxtData>()));
}

void showPetParadiseRewardUpSuccessView(UIMgr& ui) {
    SCRIPT_HOOK_AS(UIMgr, showPetParadiseRewardUpSuccessView, ui);
    ui.ShowWindow(ViewType::PetParadiseRewardUpSuccess,
                  withModel(std::make_shared<PetParadiseRewardUpSuccessCxtData>()));
}

}  // namespace vell::ui
