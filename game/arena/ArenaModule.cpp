#include "game/arena/ArenaModule.h"

#include "game/arena/ArenaDataMgr.h"
#include "game/arena/ArenaWindows.h"
#include "game/arena/DungeonDataMgr.h"

using vell::ui::ViewType;

const vell::ui::FeatureModule& arenaModule() {
    static const vell::ui::FeatureModule module{
        .name = "arena",
        .windows =
            {
                VELL_WINDOW_ROW(DungeonUIView, ViewType::Dungeon),
                VELL_WINDOW_ROW(HistoryReplayerUIView, ViewType::HistoryReplay),
                VELL_WINDOW_ROW(PlotPlayerView, ViewType::PlotPlayer),
                VELL_WINDOW_ROW(DungeonFightUIView, ViewType::DungeoFight),
                VELL_WINDOW_ROW(DungeonBossFightUIView, ViewType::DungeoBossFight),
                VELL_WINDOW_ROW(FightResultWinView, ViewType::FightResultWin),
                VELL_WINDOW_ROW(FightResultLoseView, ViewType::FightResultLose),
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
        .managers =
            {
                VELL_MANAGER_ROW(DungeonDataMgr),
                VELL_MANAGER_ROW(ArenaDataMgr),
            },
    };
    return module;
}
