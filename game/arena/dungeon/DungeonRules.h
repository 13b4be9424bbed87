#pragma once
// The dungeon's plain rules: card statuses of a chapter, the gold-loss rating of an enemy, bar
// percentages, the order of a boss fight's heroes, the merged rewards of a stage and the story
// chapters a player may replay.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "content/tables/TC_DUNGEON.pb.h"
#include "game/arena/dungeon/FightRecords.h"
#include "game/items/ExtendRewardData.h"
#include "net/messages/arena.pb.h"

namespace dungeon {

enum class StageStatus : std::int32_t { Lock = 0, UnLock = 1, BossLock = 2, BossUnLock = 3, Pass = 4 };

// The card status of stage `row` when `curId` is the current stage.
StageStatus stageStatus(const vellGameData::TC_DUNGEON& row, std::int32_t curId, bool passAllChapter);
// Whether the whole dungeon is done: the current stage is a boss whose fashion value `removeBlood`
// has reached.
bool passAll(const vellGameData::TC_DUNGEON& row, const moraline::DungeonDataMsg& state);

// The end of a fight screen's enter transition: the button's turn only when the screen is still in
// the transition (an answer that came meanwhile keeps its step).
void finishEnterAni(GameStatus& status);

// A decimal text from the server as an amount; 0 for an absent one, 0 (logged) for one that is not a
// number or is negative or endless.
double number(const std::string& text);

// ceil(value / max * 100) held to 0..100; 0 when max is 0 or less.
int percentOf(double value, double max);

// The cost of fighting an enemy: the rating band and the gold it costs.
struct LossRating {
    std::int32_t band = 0;
    float scale = 0;
    float needGold = 0;
};
// From the enemy's and the player's fashion values, the enemy's gold and the damage already dealt;
// a player fashion of 0 rates band 0 at the minimum scale.
LossRating lossRating(std::int64_t enemyFashion, std::int64_t playerFashion, float gold, float removed);

// Free, ReLife, CanBuy, Dead; within one status by fashion, highest first.
void sortFightHeroes(std::vector<DungeonHeroData>& list);
// Whether a hero of this standing has a fight left: Free or ReLife.
bool mayFight(FightStatus status);
// Gives a listed hero the server's standing; false (logged) for a hero not owned or a bad standing.
bool applyStanding(std::vector<DungeonHeroData>& list, int heroId, std::int32_t status);
// Applies the server's standings (records with heroid() and status()); returns the first hero the
// server lists as Free or ReLife.
template <class Standings>
std::optional<int> applyStandings(std::vector<DungeonHeroData>& list, const Standings& standings) {
    std::optional<int> first;
    for (const auto& s : standings)
        if (applyStanding(list, s.heroid(), s.status()) && !first &&
            mayFight(static_cast<FightStatus>(s.status())))
            first = s.heroid();
    return first;
}
// One card per hero of the player, the main role first, every one Free.
std::vector<DungeonHeroData> ownFightHeroes();
// The bar of a chosen hero: its fashion as health, empty when it has no fight left (CanBuy, Dead);
// the main role wears its skins.
FightHeroData heroSide(const DungeonHeroData& hero);
// The hero `heroId` of the list; null when it is not listed.
DungeonHeroData* findHero(std::vector<DungeonHeroData>& list, int heroId);
// The chosen hero's standing for the fight button, ReLife read as Free; Dead for one not listed.
FightStatus usableStatus(const std::vector<DungeonHeroData>& list, int heroId);
// The hero to select in a sorted list without a server pick: the first Free or ReLife one, else the
// first CanBuy one, else the first; 0 for an empty list.
int defaultHero(const std::vector<DungeonHeroData>& list);

// A stage's reward text ("a,n;b,m|c,k") as item ids and count texts, equal ids merged in the order
// they first appear, counts summed as 64-bit numbers.
std::vector<std::pair<std::int32_t, std::string>> mergedRewards(std::string_view reward);

// The extra rewards of a stage's unlock_system_preview; empty for none.
std::vector<ExtendRewardData> extendRewards(const vellGameData::TC_DUNGEON& row);
// The common end of a fight answer: its rewards replace `rewards` (none when it has none), its hero
// items go to `extend`, the step becomes RequestFinish and its dungeon state is stored.
void finishAnswer(const moraline::DungeonFightResp& info, std::vector<moraline::RewardMsg>& rewards,
                  std::vector<ExtendRewardData>& extend, GameStatus& status);
// Takes the hero items out of `rewards` and appends them to `extend` as hero announcements.
void moveHeroRewards(std::vector<moraline::RewardMsg>& rewards, std::vector<ExtendRewardData>& extend);

// One chapter of the story replay list.
struct HistoryStageInfo {
    std::string stageName;
    std::int32_t chapterId = 0;
    std::int32_t stageIdx = 0;
    std::int32_t id = 0;
};
struct HistoryInfo {
    std::string chapterName;
    bool passAll = false;
    std::vector<HistoryStageInfo> infoList;
};
// The chapters reached at stage `current`, from the table's rows in order; `hasStory` tells a
// stage with story rows.
std::vector<HistoryInfo> historyList(const vellGameData::TC_DUNGEON& current,
                                     const std::vector<const vellGameData::TC_DUNGEON*>& rows,
                                     const std::function<bool(std::int32_t)>& hasStory);

}  // namespace dungeon
