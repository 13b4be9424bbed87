// The launchers of the mini-games' activity pages, rankings, reward tracks and reward pool.

#include <memory>

#include "engine/script/MethodHooks.h"
#include "game/minigames/pages/ActivityMainPage.h"
#include "game/minigames/pages/PawHutScreens.h"
#include "game/minigames/pages/RankListScreen.h"
#include "game/minigames/pages/RankRewardScreen.h"
#include "game/minigames/pages/RewardTrackScreen.h"
#include "game/minigames/pages/SpecialRewardDialog.h"
#include "ui/framework/UIMgr.h"
#include "ui/framework/WindowData.h"

namespace vell::ui {

void UIMgr::showMergeActiveMainView() {
    SCRIPT_HOOK(UIMgr, showMergeActiveMainView);
    ShowWindow(ViewType::MergeMain, withModel(std::make_shared<MergeActiveMainCxtData>()));
}

void UIMgr::showProjectRunawayMainView() {
    SCRIPT_HOOK(UIMgr, showProjectRunawayMainView);
    ShowWindow(ViewType::ProjectMain, withModel(std::make_shared<ProjectRunawayMainCxtData>()));
}

void UIMgr::showPetOfParadiseView() {
    SCRIPT_HOOK(UIMgr, showPetOfParadiseView);
    ShowWindow(ViewType::PetOfParadise, withModel(std::make_shared<PetOfParadiseViewCxtData>()));
}

void UIMgr::showPetParadiseRankView() {
    SCRIPT_HOOK(UIMgr, showPetParadiseRankView);
    ShowWindow(ViewType::PetParadiseRank, withModel(std::make_shared<PetParadiseRankViewCxtData>()));
}

void UIMgr::showMergeRankView() {
    SCRIPT_HOOK(UIMgr, showMergeRankView);
    ShowWindow(ViewType::MergeRank, withModel(std::make_shared<MergeRankViewCxtData>()));
}

void UIMgr::showProjectRankView() {
    SCRIPT_HOOK(UIMgr, showProjectRankView);
    ShowWindow(ViewType::ProjectRank, withModel(std::make_shared<ProjectRankCxtData>()));
}

void UIMgr::showPetParadiseRankListView(int32_t type) {
    SCRIPT_HOOK(UIMgr, showPetParadiseRankListView, type);
    ShowWindow(ViewType::PetParadiseRankList,
               withModel(std::make_shared<PetParadiseRankListViewCxtData>(type)));
}

void UIMgr::showMergeRankListView(int32_t type) {
    SCRIPT_HOOK(UIMgr, showMergeRankListView, type);
    ShowWindow(ViewType::MergeRankList, withModel(std::make_shared<MergeRankListViewCxtData>(type)));
}

void UIMgr::showProjectRankListView(int32_t type) {
    SCRIPT_HOOK(UIMgr, showProjectRankListView, type);
    ShowWindow(ViewType::ProjectRankList, withModel(std::make_shared<ProjectRankListCxtData>(type)));
}

void UIMgr::showMergeActiveRewardView() {
    SCRIPT_HOOK(UIMgr, showMergeActiveRewardView);
    ShowWindow(ViewType::MergeActiveReward, withModel(std::make_shared<MergeActiveRewardCxtData>()));
}

void UIMgr::showPetParadiseActiveRewardView() {
    SCRIPT_HOOK(UIMgr, showPetParadiseActiveRewardView);
    ShowWindow(ViewType::PetParadiseActiveReward,
               withModel(std::make_shared<PetParadiseActiveRewardCxtData>()));
}

void UIMgr::showProjectActiveRewardView() {
    SCRIPT_HOOK(UIMgr, showProjectActiveRewardView);
    ShowWindow(ViewType::ProjectActiveReward, withModel(std::make_shared<ProjectActiveRewardCxtData>()));
}

void UIMgr::showPetSpecialRewardView(int32_t type) {
    SCRIPT_HOOK(UIMgr, showPetSpecialRewardView, type);
    ShowWindow(ViewType::PetSpecialReward, withModel(std::make_shared<PetSpecialRewardViewCxtData>(type)));
}

void UIMgr::showPetParadiseBearPawHutView() {
    SCRIPT_HOOK(UIMgr, showPetParadiseBearPawHutView);
    ShowWindow(ViewType::PetParadiseBearPawHut, withModel(std::make_shared<PetParadiseBearPawHutCxtData>()));
}

void UIMgr::showPetParadiseBearResetRewardView() {
    SCRIPT_HOOK(UIMgr, showPetParadiseBearResetRewardView);
    ShowWindow(ViewType::PetParadiseBearReset,
               withModel(std::make_shared<PetParadiseBearResetRewardCxtData>()));
}

void UIMgr::showPetParadiseBearRewardLvUp() {
    SCRIPT_HOOK(UIMgr, showPetParadiseBearRewardLvUp);
    ShowWindow(ViewType::PetParadiseBearRewardLvUp,
               withModel(std::make_shared<PetParadiseBearRewardLvUpCxtData>()));
}

void UIMgr::showPetParadiseRewardUpSuccessView() {
    SCRIPT_HOOK(UIMgr, showPetParadiseRewardUpSuccessView);
    ShowWindow(ViewType::PetParadiseRewardUpSuccess,
               withModel(std::make_shared<PetParadiseRewardUpSuccessCxtData>()));
}

}  // namespace vell::ui
