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
#include "game/base/DungeonDataMgr.h"
#include "game/tasks/TasksLaunchers.h"
#include "ui/framework/EffectMgr.h"
#include "ui/framework/UIMgr.h"

using vell::ui::launch;
using vell::ui::UIMgr;
using vell::ui::ViewType;
using vell::ui::WindowArgs;

namespace {

void openArenaRank(UIMgr& ui, const WindowArgs& args) {
    showArenaRankUIView(ui, vell::ui::argValue<GameRankType>(args, 0),
                        vell::ui::argValue<SubRankType>(args, 1));
}

void openArenaPursuit(UIMgr& ui, const WindowArgs& args) {
    showArenaPursuitView(ui, vell::ui::argValue<ArenaFigthtType>(args, 0),
                         vell::ui::argValue<int64_t>(args, 1));
}

void openChallengeSuccess(UIMgr& ui, const WindowArgs& args) {
    showArenaChallengeSuccess(ui, vell::ui::argValue<int32_t>(args, 0), vell::ui::argValue<int32_t>(args, 1),
                              vell::ui::argRef<std::function<void()>>(args, 2));
}

// The stage's type decides the fight window: 2 a normal stage, any other a boss stage.
void openDungeonFight(UIMgr& ui, const WindowArgs& args) {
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
    showRewardView(ui, vell::ui::argRef<std::shared_ptr<RewardPreViewCxtData>>(args, 0));
}

void openPlotPlayer(UIMgr& ui, const WindowArgs& args) {
    showPlotPlayer(ui, vell::ui::argValue<int32_t>(args, 0), vell::ui::argValue<bool>(args, 1));
}

}  // namespace

const vell::ui::FeatureModule& arenaModule() {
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
                {"showArenaEnterRound", launch<&vell::ui::showArenaEnterRound>},
                {"showArenaFindPlayer", launch<&vell::ui::showArenaFindPlayer>},
                {"showDungeon", launch<&vell::ui::showDungeon>},
                {"showHistoryReplayView", launch<&vell::ui::showHistoryReplayView>},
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
