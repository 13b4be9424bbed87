#include "game/minigames/MinigamesModule.h"

#include "game/activities/ActivityDataMgr.h"
#include "game/minigames/brick/BrickEffects.h"
#include "game/minigames/brick/PetOfParadiseGameView.h"
#include "game/minigames/merge/GameMainMergeView.h"
#include "game/minigames/merge/MergeDialogViews.h"
#include "game/minigames/pages/ActivityMainPage.h"
#include "game/minigames/pages/GameOverDialog.h"
#include "game/minigames/pages/PawHutScreens.h"
#include "game/minigames/pages/RankListScreen.h"
#include "game/minigames/pages/RankRewardScreen.h"
#include "game/minigames/pages/RewardTrackScreen.h"
#include "game/minigames/pages/SpecialRewardDialog.h"
#include "game/minigames/pages/StrengthDialog.h"
#include "ui/framework/UIMgr.h"
#include "ui/framework/WindowArgs.h"

using vell::ui::launch;
using vell::ui::UIMgr;
using vell::ui::ViewType;
using vell::ui::WindowArgs;

namespace {

std::int32_t firstArg(const WindowArgs& args) {
    return vell::ui::hasItems(args) ? vell::ui::argParsed(args, 0) : 0;
}

void openMergeChooseHero(UIMgr& ui, const WindowArgs& args) {
    ui.showMergeChooseHeroView(firstArg(args));
}

void openMergePiece(UIMgr& ui, const WindowArgs& args) {
    ui.showMergePieceInfoView(firstArg(args));
}

// A ranking list of the type given, the single ranking (4) without one.
template <void (UIMgr::*Launch)(std::int32_t)>
void openRankList(UIMgr& ui, const WindowArgs& args) {
    (ui.*Launch)(vell::ui::hasItems(args) ? vell::ui::argParsed(args, 0) : minipages::kSingleRank);
}

// The special reward of the activity type given, the brick game's without one.
void openSpecialReward(UIMgr& ui, const WindowArgs& args) {
    ui.showPetSpecialRewardView(vell::ui::hasItems(args) ? vell::ui::argParsed(args, 0)
                                                         : ActivityDataMgr::kPetParadiseGame);
}

}  // namespace

const vell::ui::FeatureModule& minigamesModule() {
    static const vell::ui::FeatureModule module{
        .name = "minigames",
        .windows =
            {
                VELL_WINDOW_ROW(PetOfParadiseView, ViewType::PetOfParadise),
                VELL_WINDOW_ROW(PetParadiseRankView, ViewType::PetParadiseRank),
                VELL_WINDOW_ROW(PetParadiseRankListView, ViewType::PetParadiseRankList),
                VELL_WINDOW_ROW(PetSpecialRewardView, ViewType::PetSpecialReward),
                VELL_WINDOW_ROW(PetOfParadiseGameView, ViewType::PetOfParadiseGame),
                VELL_WINDOW_ROW(PetParadiseActiveRewardView, ViewType::PetParadiseActiveReward),
                VELL_WINDOW_ROW(PetParadiseCanNotMoveView, ViewType::PetParadiseCanNotMove),
                VELL_WINDOW_ROW(PetParadiseGetStrengthView, ViewType::PetParadiseGetStrength),
                VELL_WINDOW_ROW(PetParadiseBearPawHutView, ViewType::PetParadiseBearPawHut),
                VELL_WINDOW_ROW(PetParadiseBearResetRewardView, ViewType::PetParadiseBearReset),
                VELL_WINDOW_ROW(PetParadiseBearRewardLvUpView, ViewType::PetParadiseBearRewardLvUp),
                VELL_WINDOW_ROW(PetParadiseRewardUpSuccessView, ViewType::PetParadiseRewardUpSuccess),
                VELL_WINDOW_ROW(MergeGetNewComposeView, ViewType::MergeGetNewCompose),
                VELL_WINDOW_ROW(MergeCanNotMoveView, ViewType::MergeCanNotMove),
                VELL_WINDOW_ROW(MergeGetStrengthView, ViewType::MergeGetStrength),
                VELL_WINDOW_ROW(MergePieceInfoView, ViewType::MergePiece),
                VELL_WINDOW_ROW(MergeChooseHeroView, ViewType::MergeChooseHero),
                VELL_WINDOW_ROW(MergeActiveRewardView, ViewType::MergeActiveReward),
                VELL_WINDOW_ROW(MergeRankView, ViewType::MergeRank),
                VELL_WINDOW_ROW(MergeRankListView, ViewType::MergeRankList),
                VELL_WINDOW_ROW(MergeActiveMainView, ViewType::MergeMain),
                VELL_WINDOW_ROW(GameMainMergeView, ViewType::GameMainMerge),
                VELL_WINDOW_ROW(ProjectRunawayMainView, ViewType::ProjectMain),
                VELL_WINDOW_ROW(ProjectActiveRewardView, ViewType::ProjectActiveReward),
                VELL_WINDOW_ROW(ProjectRankListView, ViewType::ProjectRankList),
                VELL_WINDOW_ROW(ProjectRankView, ViewType::ProjectRank),
                VELL_WINDOW_ROW(ProjectGameView, ViewType::ProjectGame),
            },
        .launchers =
            {
                {"showGameMainMergeView", launch<&UIMgr::showGameMainMergeView>},
                {"showProjectGameView", launch<&UIMgr::showProjectGameView>},
                {"showPetOfParadiseGameView", launch<&UIMgr::showPetOfParadiseGameView>},
                {"showMergeActiveMainView", launch<&UIMgr::showMergeActiveMainView>},
                {"showProjectRunawayMainView", launch<&UIMgr::showProjectRunawayMainView>},
                {"showPetOfParadiseView", launch<&UIMgr::showPetOfParadiseView>},
                {"showPetParadiseRankView", launch<&UIMgr::showPetParadiseRankView>},
                {"showMergeRankView", launch<&UIMgr::showMergeRankView>},
                {"showProjectRankView", launch<&UIMgr::showProjectRankView>},
                {"showPetParadiseRankListView", openRankList<&UIMgr::showPetParadiseRankListView>},
                {"showMergeRankListView", openRankList<&UIMgr::showMergeRankListView>},
                {"showProjectRankListView", openRankList<&UIMgr::showProjectRankListView>},
                {"showMergeActiveRewardView", launch<&UIMgr::showMergeActiveRewardView>},
                {"showPetParadiseActiveRewardView", launch<&UIMgr::showPetParadiseActiveRewardView>},
                {"showProjectActiveRewardView", launch<&UIMgr::showProjectActiveRewardView>},
                {"showPetSpecialRewardView", openSpecialReward},
                {"showPetParadiseBearPawHutView", launch<&UIMgr::showPetParadiseBearPawHutView>},
                {"showPetParadiseBearResetRewardView", launch<&UIMgr::showPetParadiseBearResetRewardView>},
                {"showPetParadiseBearRewardLvUp", launch<&UIMgr::showPetParadiseBearRewardLvUp>},
                {"showPetParadiseRewardUpSuccessView", launch<&UIMgr::showPetParadiseRewardUpSuccessView>},
            },
        .dispatch =
            {
                {ViewType::GameMainMerge, launch<&UIMgr::showGameMainMergeView>},
                {ViewType::MergeChooseHero, openMergeChooseHero},
                {ViewType::MergePiece, openMergePiece},
                {ViewType::ProjectGame, launch<&UIMgr::showProjectGameView>},
                {ViewType::PetOfParadiseGame, launch<&UIMgr::showPetOfParadiseGameView>},
                {ViewType::MergeMain, launch<&UIMgr::showMergeActiveMainView>},
                {ViewType::ProjectMain, launch<&UIMgr::showProjectRunawayMainView>},
                {ViewType::PetOfParadise, launch<&UIMgr::showPetOfParadiseView>},
                {ViewType::PetParadiseRank, launch<&UIMgr::showPetParadiseRankView>},
                {ViewType::MergeRank, launch<&UIMgr::showMergeRankView>},
                {ViewType::ProjectRank, launch<&UIMgr::showProjectRankView>},
                {ViewType::PetParadiseRankList, openRankList<&UIMgr::showPetParadiseRankListView>},
                {ViewType::MergeRankList, openRankList<&UIMgr::showMergeRankListView>},
                {ViewType::ProjectRankList, openRankList<&UIMgr::showProjectRankListView>},
                {ViewType::MergeActiveReward, launch<&UIMgr::showMergeActiveRewardView>},
                {ViewType::PetParadiseActiveReward, launch<&UIMgr::showPetParadiseActiveRewardView>},
                {ViewType::ProjectActiveReward, launch<&UIMgr::showProjectActiveRewardView>},
                {ViewType::PetSpecialReward, openSpecialReward},
                {ViewType::PetParadiseBearPawHut, launch<&UIMgr::showPetParadiseBearPawHutView>},
                {ViewType::PetParadiseBearReset, launch<&UIMgr::showPetParadiseBearResetRewardView>},
                {ViewType::PetParadiseBearRewardLvUp, launch<&UIMgr::showPetParadiseBearRewardLvUp>},
                {ViewType::PetParadiseRewardUpSuccess, launch<&UIMgr::showPetParadiseRewardUpSuccessView>},
            },
        .effects =
            {
                vell::ui::effectRow<CandyClearEffect>(vell::ui::EffectType::CandyClear),
                vell::ui::effectRow<ClearColorEffect>(vell::ui::EffectType::ClearColor),
                vell::ui::effectRow<BigFlashEffect>(vell::ui::EffectType::BigFlash),
            },
    };
    return module;
}
