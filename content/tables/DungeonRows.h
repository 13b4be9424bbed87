// Computed accessors of the dungeon stages and story steps. The enemy columns of a stage are parallel
// ','-lists; `idx` is the enemy number counted from 1. An enemy past a list, a missing art row or an
// entry that is not a number is logged and gives 0 or "".
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "content/tables/TC_DUNGEON.pb.h"
#include "content/tables/TC_DUNGEON_PLOT.pb.h"

namespace vellGameData {

std::string stageName(const TC_DUNGEON& row);
std::string chapterName(const TC_DUNGEON& row);
std::string chapterDescript(const TC_DUNGEON& row);
// The icon of the stage's last enemy.
std::string getStageIcon(const TC_DUNGEON& row);
std::string getEnemyName(const TC_DUNGEON& row, int idx);
// The enemy's line id; the first entry when the list is shorter than `idx`.
int32_t getEnemyLine(const TC_DUNGEON& row, int idx);
std::string getEnemyImage(const TC_DUNGEON& row, int idx);
int32_t getEnemyNpcId(const TC_DUNGEON& row, int idx);
std::string getEnemyFashion(const TC_DUNGEON& row, int idx);
std::string getEnemyGold(const TC_DUNGEON& row, int idx);
// Item id then count of each reward entry (a missing count is 0); empty for "-1", "" or (logged) a
// malformed text.
std::vector<int32_t> rewardList(const TC_DUNGEON& row);
// The same of unlock_system_preview; none when it is "-1", "" or (logged) malformed.
std::optional<std::vector<int32_t>> specialRewardList(const TC_DUNGEON& row);

std::string realName(const TC_DUNGEON_PLOT& row);
std::string text1(const TC_DUNGEON_PLOT& row);
std::string text2(const TC_DUNGEON_PLOT& row);
int32_t npcId(const TC_DUNGEON_PLOT& row);

// A dungeon id followed by one digit ("1038") as "chapter-stage.(digit)" of that dungeon's row
// ("1-3.(8)"); "" (logged) when the text is malformed or the dungeon has no row.
std::string rankDungeonLabel(std::string_view value);

}  // namespace vellGameData
