/*
 * Describes the arena and dungeon area to the UI framework as one table of windows, launchers,
 * data managers, a component and effects. The small functions above the table turn a WindowArgs
 * list into typed calls, reading each argument by its position. Requests by name use the launchers
 * section and requests by view type the dispatch section; both lead to the same show functions,
 * but some entries need different adapters because their arguments differ. The table is built on
 * the first call of arenaModule and shared by later calls.
 */
#include "game/arena/ArenaModule.h"

#include <functional>
#include <memory>

#include "core/DebugTool.h"
#include "game/arena/ArenaLaunchers.h"
#include "game/arena/dungeon/Bloodbar.h"
#include "game/arena/dungeon/DungeonBossFightUIView.h"
#include "game/arena/dungeon/DungeonFightEffects.h"
#include "game/arena/dungeon/DungeonFightUIView.h"
#include "game/arena/dungeon/DungeonUIView.h"
#include "game/arena/dungeon/FightResultViews.h"
#include "game/arena/dungeon/HistoryReplay.h"
#include "game/arena/dungeon/RewardPreview.h"
#include "game/arena/pvp/ArenaBuyTempBuffView.h"
#include "game/arena/pvp/ArenaCompetitiveGainView.h"
#include "game/arena/pvp/ArenaDataMgr.h"
#include "game/arena/pvp/ArenaEnterRoundView.h"
#include "game/arena/pvp/ArenaFightView.h"
#include "game/arena/pvp/ArenaHomeView.h"
#include "game/arena/pvp/ArenaMatchView.h"
#include "game/arena/pvp/ArenaPursuitView.h"
#include "game/arena/pvp/ArenaRankUIView.h"
#include "game/arena/pvp/ArenaResultDialogs.h"
#include "game/arena/pvp/ArenaTreasureBoxAward.h"
#include "game/arena/pvp/ArenaVisitorInfoView.h"
#include "game/items/ExtendRewardData.h"
#include "game/tasks/TasksLaunchers.h"
#include "model/DungeonDataMgr.h"
#include "ui/framework/EffectMgr.h"
#include "ui/framework/LauncherForms.h"
#include "ui/framework/UIMgr.h"

using vell::ui::launch;
using vell::ui::UIMgr;
using vell::ui::ViewType;
using vell::ui::WindowArgs;

namespace {

void openArenaRank(UIMgr& ui, const WindowArgs& args) {
    // The launchers live in vell::ui but are called here without a qualifier: the compiler finds
    // them through the UIMgr argument, whose namespace it searches as well. Position 0 holds the
    // board family and position 1 the sub-type, for requests by name and by view type alike.
    showArenaRankUIView(ui, vell::ui::argValue<GameRankType>(args, 0),
                        vell::ui::argValue<SubRankType>(args, 1));
}

void openArenaPursuit(UIMgr& ui, const WindowArgs& args) {
    // The defender id is read with argWide because the launcher takes an int64_t; an id such as
    // 5000000000 would not fit the 32-bit reads used for the other numbers.
    showArenaPursuitView(ui, vell::ui::argValue<ArenaFigthtType>(args, 0), vell::ui::argWide(args, 1));
}

void openChallengeSuccess(UIMgr& ui, const WindowArgs& args) {
    // Positions 0 and 1 are the arena score and the chance count, and position 2 is the callback.
    // Both numbers have the same type, so a swapped pair would still compile.
    showArenaChallengeSuccess(ui, vell::ui::argValue<int32_t>(args, 0), vell::ui::argValue<int32_t>(args, 1),
                              vell::ui::argRef<std::function<void()>>(args, 2));
}

// The stage's type decides the fight window: 2 a normal stage, any other a boss stage.
void openDungeonFight(UIMgr& ui, const WindowArgs& args) {
    // Position 0 is a stage id that serves only to choose the window. Neither launcher below
    // receives it, so the fight window has to learn its stage in another way. An id without a row
    // opens nothing, since there is no stage type to choose by.
    const auto* row = DungeonDataMgr::getDungeonDataT(vell::ui::argValue<int32_t>(args, 0));
    if (!row) {
        vell::core::DebugTool::LogError("DungeoFight: no stage row");
        return;
    }
    if (row->stage_type() == 2)
        showDungeonFight(ui);
    else
        showDungeonBossFight(ui);
}

void openReward(UIMgr& ui, const WindowArgs& args) {
    // The caller supplies a finished view-model as a shared pointer; unlike the arena launchers,
    // no context is built from single values on this path.
    showRewardView(ui, vell::ui::argRef<std::shared_ptr<RewardPreViewCxtData>>(args, 0));
}

// Reached by view type only: the table below has neither a window row nor a named launcher for the
// story player, although its dispatch entry is kept here.
void openPlotPlayer(UIMgr& ui, const WindowArgs& args) {
    showPlotPlayer(ui, vell::ui::argValue<int32_t>(args, 0), vell::ui::argValue<bool>(args, 1));
}

using vell::ui::argRef;
using vell::ui::argValue;
using Done = std::function<void()>;

void openBattleWin(UIMgr& ui, const WindowArgs& args) {
    // Positions 0 to 3 are experience, score, item id and item count, in the launcher's own order,
    // and the callback comes last at position 4.
    showArenaBattleWin(ui, argValue<int32_t>(args, 0), argValue<int32_t>(args, 1), argValue<int32_t>(args, 2),
                       argValue<int32_t>(args, 3), argRef<Done>(args, 4));
}

void openBattleFailed(UIMgr& ui, const WindowArgs& args) {
    // The callback sits at position 1 here because a defeat has just one number before it, the
    // arena score.
    showArenaBattleFailed(ui, argValue<int32_t>(args, 0), argRef<Done>(args, 1));
}

void openEndOfBattleWin(UIMgr& ui, const WindowArgs& args) {
    // Three numbers in the order shop count, score, hero number. The launcher takes no callback,
    // so none is read.
    showArenaEndOfBattleWin(ui, argValue<int32_t>(args, 0), argValue<int32_t>(args, 1),
                            argValue<int32_t>(args, 2));
}

void openEndOfBattleFailed(UIMgr& ui, const WindowArgs& args) {
    showArenaEndOfBattleFailed(ui, argValue<int32_t>(args, 0));
}

void openTreasureBox(UIMgr& ui, const WindowArgs& args) {
    // Position 0 is the hero number and position 1 the callback that the launcher moves into its
    // view-model.
    showArenaTreasureBoxAward(ui, argValue<int32_t>(args, 0), argRef<Done>(args, 1));
}

void openArenaFight(UIMgr& ui, const WindowArgs& args) {
    showArenaFight(ui, argValue<int32_t>(args, 0));
}

// Used for requests by view type, which ignore any arguments and open the shop without a close
// callback. Requests by name go through buyBuff instead, which forwards one.
void openBuyBuff(UIMgr& ui, const WindowArgs&) {
    showArenBuyView(ui, nullptr);
}

// By name: the launchers' own arguments; a script leaves lists nil.
void arenaHome(UIMgr& ui, const WindowArgs& args) {
    // Only a request by name can set ignoreAddNavData. The dispatch entry for ArenaHome passes
    // false, so opening it by view type keeps normal navigation.
    showArenaHome(ui, argValue<bool>(args, 0));
}

void buyBuff(UIMgr& ui, const WindowArgs& args) {
    // Position 0 is the callback that the launcher stores as the model's closeCallBack.
    showArenBuyView(ui, argRef<Done>(args, 0));
}

void pursuit(UIMgr& ui, const WindowArgs& args) {
    // Reads the same positions as openArenaPursuit, which serves requests by view type, so a
    // change to the argument order has to be made in both.
    showArenaPursuitView(ui, argValue<ArenaFigthtType>(args, 0), vell::ui::argWide(args, 1));
}

void fightResultWin(UIMgr& ui, const WindowArgs& args) {
    // Rewards come from position 0, extra rewards from position 1 and the callback from position
    // 2. The two lists have different element types, so each needs its own argList type.
    showFightResultWin(ui, vell::ui::argList<moraline::RewardMsg>(args, 0),
                       vell::ui::argList<ExtendRewardData>(args, 1), argRef<Done>(args, 2));
}

void fightResultLose(UIMgr& ui, const WindowArgs& args) {
    // Position 1 is handed over unconverted because the launcher takes it as std::any: its content
    // may be an advice list or a damage text, so no single type can be named here.
    showFightResultLose(ui, argValue<FightType>(args, 0), vell::ui::detail::argAt(args, 1),
                        argRef<Done>(args, 2));
}

}  // namespace

// The launchers and dispatch sections are not mirror images. The fight result windows can be
// opened by name but have no dispatch entry, while the story player has only a dispatch entry. The
// normal dungeon fight differs too: by name it opens directly, by view type openDungeonFight first
// looks up the stage and may choose the boss window. When adding a window, decide on its row, its
// name and its view type entry separately.
const vell::ui::FeatureModule& arenaModule() {
    // A function-local static is initialised once, even when threads race to the first call, and
    // the returned reference stays valid until static destruction at exit. The designated
    // initialisers have to follow the order in which FeatureModule declares its members. Launchers
    // that need only the UIMgr are wrapped with launch; those with further parameters go through
    // an adapter from above.
    static const vell::ui::FeatureModule module{
        .name = "arena",
        .windows =
            {
                VELL_WINDOW_ROW(DungeonUIView, ViewType::Dungeon),
                VELL_WINDOW_ROW(HistoryReplayerUIView, ViewType::HistoryReplay),
                VELL_WINDOW_ROW(DungeonFightUIView, ViewType::DungeoFight),
                VELL_WINDOW_ROW(DungeonBossFightUIView, ViewType::DungeoBossFight),
                VELL_WINDOW_ROW(FightResultWinView, ViewType::FightResultWin),
                VELL_WINDOW_ROW(FightResultLoseView, ViewType::FightResultLose),
                VELL_WINDOW_ROW(RewardPreViewUIView, ViewType::Reward),
                VELL_WINDOW_ROW(ArenaBattleWinView, ViewType::ArenaBattleWin),
                VELL_WINDOW_ROW(ArenaBattleFailedView, ViewType::ArenaBattleFailed),
                VELL_WINDOW_ROW(ArenaChallengeSuccessView, ViewType::ArenaChallengeSuccess),
                VELL_WINDOW_ROW(ArenaEndOfBattleWinView, ViewType::ArenaEndOfBattleWin),
                VELL_WINDOW_ROW(ArenaEndOfBattleFailedView, ViewType::ArenaEndOfBattleFailed),
                VELL_WINDOW_ROW(ArenaTreasureBoxAwardView, ViewType::ArenaTreasureBoxAward),
                VELL_WINDOW_ROW(ArenaVisitorInfoView, ViewType::ArenaVisitorInfo),
                VELL_WINDOW_ROW(ArenaCompetitiveGainView, ViewType::ArenaCompetitiveGain),
                VELL_WINDOW_ROW(ArenaHomeView, ViewType::ArenaHome),
                VELL_WINDOW_ROW(ArenaPursuitView, ViewType::ArenaPursuit),
                VELL_WINDOW_ROW(ArenaMatchView, ViewType::ArenaMatch),
                VELL_WINDOW_ROW(ArenaEnterRoundView, ViewType::ArenaEnterRound),
                VELL_WINDOW_ROW(ArenaFightView, ViewType::ArenaFight),
                VELL_WINDOW_ROW(ArenaRankUIView, ViewType::ArenaRankUI),
                VELL_WINDOW_ROW(ArenaBuyTempBuffView, ViewType::ArenaBuyBuff),
            },
        .launchers =
            {
                VELL_LAUNCHER(showArenaEnterRound, launch<&vell::ui::showArenaEnterRound>),
                VELL_LAUNCHER(showArenaFindPlayer, launch<&vell::ui::showArenaFindPlayer>),
                VELL_LAUNCHER(showDungeon, launch<&vell::ui::showDungeon>),
                VELL_LAUNCHER(showHistoryReplayView, launch<&vell::ui::showHistoryReplayView>),
                VELL_LAUNCHER(showArenaHome, arenaHome),
                VELL_LAUNCHER(showArenaFight, openArenaFight),
                VELL_LAUNCHER(showArenBuyView, buyBuff),
                VELL_LAUNCHER(showArenaRankUIView, openArenaRank),
                VELL_LAUNCHER(showArenaPursuitView, pursuit),
                VELL_LAUNCHER(showArenaVisitorInfoView, launch<&vell::ui::showArenaVisitorInfoView>),
                VELL_LAUNCHER(showArenaCompetitiveGainView, launch<&vell::ui::showArenaCompetitiveGainView>),
                VELL_LAUNCHER(showArenaBattleWin, openBattleWin),
                VELL_LAUNCHER(showArenaBattleFailed, openBattleFailed),
                VELL_LAUNCHER(showArenaChallengeSuccess, openChallengeSuccess),
                VELL_LAUNCHER(showArenaEndOfBattleWin, openEndOfBattleWin),
                VELL_LAUNCHER(showArenaEndOfBattleFailed, openEndOfBattleFailed),
                VELL_LAUNCHER(showArenaTreasureBoxAward, openTreasureBox),
                VELL_LAUNCHER(showDungeonFight, launch<&vell::ui::showDungeonFight>),
                VELL_LAUNCHER(showDungeonBossFight, launch<&vell::ui::showDungeonBossFight>),
                VELL_LAUNCHER(showRewardView, openReward),
                VELL_LAUNCHER(showFightResultWin, fightResultWin),
                VELL_LAUNCHER(showFightResultLose, fightResultLose),
            },
        .dispatch =
            {
                {ViewType::ArenaHome, [](UIMgr& ui, const WindowArgs&) { showArenaHome(ui, false); }},
                {ViewType::ArenaEnterRound, launch<&vell::ui::showArenaEnterRound>},
                {ViewType::ArenaMatch, launch<&vell::ui::showArenaFindPlayer>},
                {ViewType::ArenaRankUI, openArenaRank},
                {ViewType::ArenaPursuit, openArenaPursuit},
                {ViewType::ArenaVisitorInfo, launch<&vell::ui::showArenaVisitorInfoView>},
                {ViewType::ArenaCompetitiveGain, launch<&vell::ui::showArenaCompetitiveGainView>},
                {ViewType::ArenaChallengeSuccess, openChallengeSuccess},
                {ViewType::Dungeon, launch<&vell::ui::showDungeon>},
                {ViewType::HistoryReplay, launch<&vell::ui::showHistoryReplayView>},
                {ViewType::Reward, openReward},
                {ViewType::PlotPlayer, openPlotPlayer},
                {ViewType::DungeoFight, openDungeonFight},
                {ViewType::DungeoBossFight, launch<&vell::ui::showDungeonBossFight>},
                {ViewType::ArenaBattleWin, openBattleWin},
                {ViewType::ArenaBattleFailed, openBattleFailed},
                {ViewType::ArenaEndOfBattleWin, openEndOfBattleWin},
                {ViewType::ArenaEndOfBattleFailed, openEndOfBattleFailed},
                {ViewType::ArenaTreasureBoxAward, openTreasureBox},
                {ViewType::ArenaFight, openArenaFight},
                {ViewType::ArenaBuyBuff, openBuyBuff},
            },
        .managers =
            {
                VELL_MANAGER_ROW(DungeonDataMgr),
                VELL_MANAGER_ROW(ArenaDataMgr),
            },
        .components =
            {
                vell::ui::componentRow<Bloodbar>(Bnd::fight::UIBloodbar::URL),
            },
        .effects =
            {
                vell::ui::effectRow<ArenaFightBulletEffect>(vell::ui::EffectType::ArenaFightBullet),
                vell::ui::effectRow<DungeonFightBulletEffect>(vell::ui::EffectType::DungeonFightBullet),
                vell::ui::effectRow<DungeonBossFightBulletEffect>(
                    vell::ui::EffectType::DungeonBossFightBullet),
            },
    };
    return module;
}
