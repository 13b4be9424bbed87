#pragma once
// The launchers of the area: each builds a show request (and view-model) and shows one window.

#include "ui/framework/UIMgr.h"

namespace moraline {
class RewardMsg;
}  // namespace moraline
struct ExtendRewardData;
enum class FightType : int32_t;
class RewardPreViewCxtData;
enum class GameRankType : std::int32_t;
enum class SubRankType : std::int32_t;
enum class ArenaFigthtType : std::int32_t;

namespace vell::ui {

// Destroys the dungeon windows, and the arena windows.
void DestroyDungeon(UIMgr& ui);
void DestroyArena(UIMgr& ui);
// The arena home (the arena must be unlocked; ignoreAddNavData: as the root of navigation) and a round.
void showArenaHome(UIMgr& ui, bool ignoreAddNavData);
void showArenaEnterRound(UIMgr& ui);
// Arena launchers (game/arena/ArenaLaunchers.cpp)
// The match, the fight playback against a defender, the reward boxes of a won round, the buff shop
// (callback when it closes), and the five result dialogs (clickok when they close; the challenge
// dialog runs it at the tap).
void showArenaFindPlayer(UIMgr& ui);
void showArenaFight(UIMgr& ui, int32_t heroId);
void showArenaTreasureBoxAward(UIMgr& ui, int32_t heroNo, std::function<void()> clickok);
void showArenBuyView(UIMgr& ui, std::function<void()> callback);
// The arena leaderboard of a board family (cross-server ids asked for a Cross type).
void showArenaRankUIView(UIMgr& ui, GameRankType type, SubRankType subType);
// The visitor records, the heroes' arena gains, and the attack on one chosen player.
void showArenaVisitorInfoView(UIMgr& ui);
void showArenaCompetitiveGainView(UIMgr& ui);
void showArenaPursuitView(UIMgr& ui, ArenaFigthtType type, int64_t defendId);
void showArenaBattleWin(UIMgr& ui, int32_t exp, int32_t score, int32_t itemId, int32_t itemNum,
                        std::function<void()> clickok);
void showArenaBattleFailed(UIMgr& ui, int32_t arenaScore, std::function<void()> clickok);
void showArenaChallengeSuccess(UIMgr& ui, int32_t arenaScore, int32_t chanceNum,
                               std::function<void()> clickok);
void showArenaEndOfBattleWin(UIMgr& ui, int32_t shopNum, int32_t score, int32_t heroNo);
void showArenaEndOfBattleFailed(UIMgr& ui, int32_t heroNo);
// Dungeon launchers (game/arena/DungeonLaunchers.cpp)
// The chapter map, a stage's fight and a boss stage's fight, the win screen (rewards and extra
// rewards) and the lose screen (advice list or damage text; callback when they close), the story
// replay list and the reward preview of a built view-model.
void showDungeon(UIMgr& ui);
void showDungeonFight(UIMgr& ui);
void showDungeonBossFight(UIMgr& ui);
void showFightResultWin(UIMgr& ui, const std::vector<moraline::RewardMsg>& rewardList,
                        const std::vector<ExtendRewardData>& extendList, std::function<void()> callback);
void showFightResultLose(UIMgr& ui, FightType type, std::any param, std::function<void()> callback);
void showHistoryReplayView(UIMgr& ui);
void showRewardView(UIMgr& ui, std::shared_ptr<RewardPreViewCxtData> contextData);

}  // namespace vell::ui
