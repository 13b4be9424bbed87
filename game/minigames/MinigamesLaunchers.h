#pragma once
// The launchers of the area: each builds a show request (and view-model) and shows one window.

#include "ui/framework/UIMgr.h"

namespace moraline {
class RewardMsg;
}  // namespace moraline
struct GamePropCxtData;

namespace vell::ui {

// Merge launchers (game/minigames/MergeLaunchers.cpp)
// The merge game, its hero choice, piece-level card, new-level announcement and empty dialog; the
// game-over and strength dialogs it opens.
void showGameMainMergeView(UIMgr& ui);
void showMergeChooseHeroView(UIMgr& ui, int32_t heroId);
void showMergePieceInfoView(UIMgr& ui, int32_t itemId);
void showMergeGetNewComposeView(UIMgr& ui, const std::vector<moraline::RewardMsg>& itemData, int32_t itemid);
void showProjectGameView(UIMgr& ui);
void showMergeCanNotMoveView(UIMgr& ui, int32_t rank, int32_t score, int32_t historyScore, int32_t curScore,
                             std::function<void()> callback);
void showMergeGetStrengthView(UIMgr& ui, const std::vector<GamePropCxtData>& list, int32_t power);
// Brick launchers (game/minigames/BrickLaunchers.cpp)
// The brick game, its game-over dialog and its strength dialog.
void showPetOfParadiseGameView(UIMgr& ui);
void showPetParadiseCanNotMoveView(UIMgr& ui, int32_t rank, int32_t score, int32_t historyScore,
                                   int32_t curScore, std::function<void()> callback);
void showPetParadiseGetStrengthView(UIMgr& ui, const std::vector<GamePropCxtData>& list, int32_t power);
// Mini-game page launchers (game/minigames/PagesLaunchers.cpp)
// The activity main pages, the rank reward screens, the ranking lists (type 4 single, 3 total),
// the reward tracks, the special reward dialog of an activity type, and the brick game's reward
// pool page with its reset, upgrade and upgrade-success dialogs.
void showMergeActiveMainView(UIMgr& ui);
void showProjectRunawayMainView(UIMgr& ui);
void showPetOfParadiseView(UIMgr& ui);
void showPetParadiseRankView(UIMgr& ui);
void showMergeRankView(UIMgr& ui);
void showProjectRankView(UIMgr& ui);
void showPetParadiseRankListView(UIMgr& ui, int32_t type);
void showMergeRankListView(UIMgr& ui, int32_t type);
void showProjectRankListView(UIMgr& ui, int32_t type);
void showMergeActiveRewardView(UIMgr& ui);
void showPetParadiseActiveRewardView(UIMgr& ui);
void showProjectActiveRewardView(UIMgr& ui);
void showPetSpecialRewardView(UIMgr& ui, int32_t type);
void showPetParadiseBearPawHutView(UIMgr& ui);
void showPetParadiseBearResetRewardView(UIMgr& ui);
void showPetParadiseBearRewardLvUp(UIMgr& ui);
void showPetParadiseRewardUpSuccessView(UIMgr& ui);

}  // namespace vell::ui
