/*
 * Registers the mini-games with the UI framework through four tables: windows, launchers called by
 * name, openers chosen by ViewType, and effects. The small functions ahead of the tables are
 * adapters that unpack a WindowArgs array and call a typed launcher. The by-name and by-id routes
 * end in the same launchers but read their arguments differently, so a launcher reached both ways
 * with an argument has an adapter for each. Launchers that take only the UIMgr go through launch
 * and need no adapter here. minigamesModule builds the tables once and hands out a reference to
 * them.
 */
#include "game/minigames/MinigamesModule.h"

#include "game/minigames/MinigamesLaunchers.h"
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
#include "model/ActivityDataMgr.h"
#include "ui/framework/LauncherForms.h"
#include "ui/framework/UIMgr.h"
#include "ui/framework/WindowArgs.h"

using vell::ui::launch;
using vell::ui::UIMgr;
using vell::ui::ViewType;
using vell::ui::WindowArgs;

namespace {

// By id: the hero, the piece, the ranking list type and the activity type as the array's first value.
void openMergeChooseHero(UIMgr& ui, const WindowArgs& args) {
    // Found without vell::ui in front because the type of the ui argument lives in that namespace.
    // The table rows below pass launchers as template arguments, where this lookup doesn't apply,
    // so they spell the namespace out.
    showMergeChooseHeroView(ui, vell::ui::argValue<std::int32_t>(args, 0));
}

// Expects the piece's item id as a number in position 0; mergePiece is the by-name counterpart and
// also accepts a missing value or text.
void openMergePiece(UIMgr& ui, const WindowArgs& args) {
    showMergePieceInfoView(ui, vell::ui::argValue<std::int32_t>(args, 0));
}

// Launch is fixed at compile time, so each ranking list gets a plain function of the same shape as
// openMergePiece, and one body serves all three lists.
template <void (*Launch)(UIMgr&, std::int32_t)>
void openRankList(UIMgr& ui, const WindowArgs& args) {
    // Read as a ConditionType and converted to the launcher's int32 by the call. No default is
    // chosen here, unlike in rankList, which falls back to the single ranking.
    Launch(ui, vell::ui::argValue<minipages::ConditionType>(args, 0));
}

void openSpecialReward(UIMgr& ui, const WindowArgs& args) {
    // Read as an ActivitySubType, which the call converts to the launcher's int32; specialReward
    // does the same job by name and adds a default.
    showPetSpecialRewardView(ui, vell::ui::argValue<ActivitySubType>(args, 0));
}

// By name the first argument may be left out or given as its text.
std::int32_t firstArg(const WindowArgs& args) {
    // hasItems is asked before position 0 is parsed, so the parse runs only when there is
    // something to read. No arguments give 0, while 12 or its text "12" gives 12.
    return vell::ui::hasItems(args) ? vell::ui::argParsed(args, 0) : 0;
}

// Called by name without an argument, this still opens the hero choice, and the view-model
// receives heroId 0.
void mergeChooseHero(UIMgr& ui, const WindowArgs& args) {
    showMergeChooseHeroView(ui, firstArg(args));
}

// A missing argument likewise reaches the piece card as itemId 0.
void mergePiece(UIMgr& ui, const WindowArgs& args) {
    showMergePieceInfoView(ui, firstArg(args));
}

// A ranking list of the type given, the single ranking (4) without one.
template <void (*Launch)(UIMgr&, std::int32_t)>
void rankList(UIMgr& ui, const WindowArgs& args) {
    // Has its own default instead of using firstArg, which would turn a missing type into 0,
    // neither of the two list types. A call without arguments opens the single ranking, and one
    // with "3" opens the total ranking.
    Launch(ui,
           vell::ui::hasItems(args) ? vell::ui::argParsed(args, 0) : minipages::ConditionType::Single_Rank);
}

// The special reward of the activity type given, the brick game's without one.
void specialReward(UIMgr& ui, const WindowArgs& args) {
    // Skips firstArg for the same reason: its 0 would take the place of the brick game's activity
    // type.
    showPetSpecialRewardView(
        ui, vell::ui::hasItems(args) ? vell::ui::argParsed(args, 0) : ActivitySubType::PetParadise);
}

// By name: the launchers' own arguments; a script leaves lists nil.
template <void (*Launch)(UIMgr&, std::int32_t, std::int32_t, std::int32_t, std::int32_t,
                         std::function<void()>)>
void canNotMove(UIMgr& ui, const WindowArgs& args) {
    using vell::ui::argValue;
    // Positions 0 to 3 are rank, score, historyScore and curScore, and position 4 is the callback.
    // The four numbers share one type, so a swapped pair would still compile; 2, 900, 1500, 900
    // means rank 2, score 900, historyScore 1500 and curScore 900.
    Launch(ui, argValue<std::int32_t>(args, 0), argValue<std::int32_t>(args, 1),
           argValue<std::int32_t>(args, 2), argValue<std::int32_t>(args, 3),
           vell::ui::argRef<std::function<void()>>(args, 4));
}

// Serves the strength dialogs of both games. A launcher whose signature drifts from the one
// written here no longer fits as the template argument, so the mismatch shows up at compile time.
template <void (*Launch)(UIMgr&, const std::vector<GamePropCxtData>&, std::int32_t)>
void getStrength(UIMgr& ui, const WindowArgs& args) {
    // The power is read from position 1 even when the list is nil, so a script has to keep the
    // first place for the list.
    Launch(ui, vell::ui::argList<GamePropCxtData>(args, 0), vell::ui::argValue<std::int32_t>(args, 1));
}

// Written as a plain function because only the merge game has a launcher of this form.
void newCompose(UIMgr& ui, const WindowArgs& args) {
    // MinigamesLaunchers.h only forward-declares RewardMsg, and building a list of them needs the
    // full type, which comes in through another of the includes above.
    showMergeGetNewComposeView(ui, vell::ui::argList<moraline::RewardMsg>(args, 0),
                               vell::ui::argValue<std::int32_t>(args, 1));
}

}  // namespace

// The module is built on the first call and lives until the program ends, so callers may keep the
// reference; later calls return the same object. C++ makes the initialization of such a local
// static thread-safe.
const vell::ui::FeatureModule& minigamesModule() {
    // A new window needs a row under windows and one under launchers, plus a dispatch row if it is
    // to open by id. The two game-over dialogs, the two strength dialogs and the new-level
    // announcement have no dispatch row; they take a callback or a list and are reached by name or
    // by a direct call. A launcher with parameters needs one of the adapters above, as launch is
    // used here only for those without. The fields must stay in the order FeatureModule declares
    // them, which C++ requires of designated initializers.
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
                VELL_LAUNCHER(showGameMainMergeView, launch<&vell::ui::showGameMainMergeView>),
                VELL_LAUNCHER(showProjectGameView, launch<&vell::ui::showProjectGameView>),
                VELL_LAUNCHER(showPetOfParadiseGameView, launch<&vell::ui::showPetOfParadiseGameView>),
                VELL_LAUNCHER(showMergeActiveMainView, launch<&vell::ui::showMergeActiveMainView>),
                VELL_LAUNCHER(showProjectRunawayMainView, launch<&vell::ui::showProjectRunawayMainView>),
                VELL_LAUNCHER(showPetOfParadiseView, launch<&vell::ui::showPetOfParadiseView>),
                VELL_LAUNCHER(showPetParadiseRankView, launch<&vell::ui::showPetParadiseRankView>),
                VELL_LAUNCHER(showMergeRankView, launch<&vell::ui::showMergeRankView>),
                VELL_LAUNCHER(showProjectRankView, launch<&vell::ui::showProjectRankView>),
                VELL_LAUNCHER(showPetParadiseRankListView, rankList<&vell::ui::showPetParadiseRankListView>),
                VELL_LAUNCHER(showMergeRankListView, rankList<&vell::ui::showMergeRankListView>),
                VELL_LAUNCHER(showProjectRankListView, rankList<&vell::ui::showProjectRankListView>),
                VELL_LAUNCHER(showMergeActiveRewardView, launch<&vell::ui::showMergeActiveRewardView>),
                VELL_LAUNCHER(showPetParadiseActiveRewardView,
                              launch<&vell::ui::showPetParadiseActiveRewardView>),
                VELL_LAUNCHER(showProjectActiveRewardView, launch<&vell::ui::showProjectActiveRewardView>),
                VELL_LAUNCHER(showPetSpecialRewardView, specialReward),
                VELL_LAUNCHER(showPetParadiseBearPawHutView,
                              launch<&vell::ui::showPetParadiseBearPawHutView>),
                VELL_LAUNCHER(showPetParadiseBearResetRewardView,
                              launch<&vell::ui::showPetParadiseBearResetRewardView>),
                VELL_LAUNCHER(showPetParadiseBearRewardLvUp,
                              launch<&vell::ui::showPetParadiseBearRewardLvUp>),
                VELL_LAUNCHER(showPetParadiseRewardUpSuccessView,
                              launch<&vell::ui::showPetParadiseRewardUpSuccessView>),
                VELL_LAUNCHER(showMergeChooseHeroView, mergeChooseHero),
                VELL_LAUNCHER(showMergePieceInfoView, mergePiece),
                VELL_LAUNCHER(showMergeCanNotMoveView, canNotMove<&vell::ui::showMergeCanNotMoveView>),
                VELL_LAUNCHER(showPetParadiseCanNotMoveView,
                              canNotMove<&vell::ui::showPetParadiseCanNotMoveView>),
                VELL_LAUNCHER(showMergeGetStrengthView, getStrength<&vell::ui::showMergeGetStrengthView>),
                VELL_LAUNCHER(showPetParadiseGetStrengthView,
                              getStrength<&vell::ui::showPetParadiseGetStrengthView>),
                VELL_LAUNCHER(showMergeGetNewComposeView, newCompose),
            },
        .dispatch =
            {
                {ViewType::GameMainMerge, launch<&vell::ui::showGameMainMergeView>},
                {ViewType::MergeChooseHero, openMergeChooseHero},
                {ViewType::MergePiece, openMergePiece},
                {ViewType::ProjectGame, launch<&vell::ui::showProjectGameView>},
                {ViewType::PetOfParadiseGame, launch<&vell::ui::showPetOfParadiseGameView>},
                {ViewType::MergeMain, launch<&vell::ui::showMergeActiveMainView>},
                {ViewType::ProjectMain, launch<&vell::ui::showProjectRunawayMainView>},
                {ViewType::PetOfParadise, launch<&vell::ui::showPetOfParadiseView>},
                {ViewType::PetParadiseRank, launch<&vell::ui::showPetParadiseRankView>},
                {ViewType::MergeRank, launch<&vell::ui::showMergeRankView>},
                {ViewType::ProjectRank, launch<&vell::ui::showProjectRankView>},
                {ViewType::PetParadiseRankList, openRankList<&vell::ui::showPetParadiseRankListView>},
                {ViewType::MergeRankList, openRankList<&vell::ui::showMergeRankListView>},
                {ViewType::ProjectRankList, openRankList<&vell::ui::showProjectRankListView>},
                {ViewType::MergeActiveReward, launch<&vell::ui::showMergeActiveRewardView>},
                {ViewType::PetParadiseActiveReward, launch<&vell::ui::showPetParadiseActiveRewardView>},
                {ViewType::ProjectActiveReward, launch<&vell::ui::showProjectActiveRewardView>},
                {ViewType::PetSpecialReward, openSpecialReward},
                {ViewType::PetParadiseBearPawHut, launch<&vell::ui::showPetParadiseBearPawHutView>},
                {ViewType::PetParadiseBearReset, launch<&vell::ui::showPetParadiseBearResetRewardView>},
                {ViewType::PetParadiseBearRewardLvUp, launch<&vell::ui::showPetParadiseBearRewardLvUp>},
                {ViewType::PetParadiseRewardUpSuccess, launch<&vell::ui::showPetParadiseRewardUpSuccessView>},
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
