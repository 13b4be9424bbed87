/*
 * Reads dungeon stages and story steps: texts, rewards, and one enemy's values out of the stage's
 * list columns. The accessors turn the enemy number from 1 into a list index from 0. Enemy art
 * takes a second step, since `res_id` names a TC_CHARACTER_RES row that is looked up in
 * ProtoDatabase and passed to the hero accessors. Bad data is logged under one table name and
 * replaced by an empty or zero result where the return type has no none.
 */
#include "content/tables/DungeonRows.h"

#include <fmt/format.h>

#include "content/ProtoDatabase.h"
#include "content/tables/HeroRows.h"
#include "content/tables/ListText.h"
#include "content/tables/RowSupport.h"

namespace vellGameData {

namespace {

constexpr const char* kRow = "TC_DUNGEON";

// `index` counts from 0, unlike the `idx` of the public accessors. Null means either a bad list
// entry or an id without an art row, and both are already logged, so callers just return "".
const TC_CHARACTER_RES* enemyRes(const TC_DUNGEON& row, int index) {
    const auto id = rows::intEntry(kRow, "res_id", row.res_id(), ',', index);
    if (!id) return nullptr;
    const auto* res =
        vell::content::ProtoDatabase::getInstance().GetTypeAndId<TC_CHARACTER_RES>(int64_t{*id});
    if (!res) rows::logBad(kRow, "res_id", fmt::format("no TC_CHARACTER_RES row {}", *id));
    return res;
}

std::optional<std::vector<int32_t>> rewards(std::string_view column, const std::string& value) {
    auto list = vell::content::parseRewardItems(value);
    if (!list) rows::logBad(kRow, column, fmt::format("malformed reward \"{}\"", value));
    return list;
}

}  // namespace

std::string stageName(const TC_DUNGEON& row) {
    return rows::text(row.key_stage_name());
}
std::string chapterName(const TC_DUNGEON& row) {
    return rows::text(row.key_chapter_name());
}
std::string chapterDescript(const TC_DUNGEON& row) {
    return rows::text(row.key_chapter_desc());
}

std::string getStageIcon(const TC_DUNGEON& row) {
    // The last index comes from the length of the same `res_id` list that enemyRes reads:
    // "11,12,13" gives index 2 and so the icon of 13.
    const int last = static_cast<int>(vell::content::splitText(row.res_id(), ',').size()) - 1;
    const auto* res = enemyRes(row, last);
    return res ? heroIcon(*res) : std::string();
}

std::string getEnemyName(const TC_DUNGEON& row, int idx) {
    const auto key = rows::entry(kRow, "key_enemy_name", row.key_enemy_name(), ',', idx - 1);
    return key ? rows::text(*key) : std::string();
}

int32_t getEnemyLine(const TC_DUNGEON& row, int idx) {
    const auto count = static_cast<int>(vell::content::splitText(row.enemy_lines(), ',').size());
    // With "7,8", enemy 2 reads index 1 and gets 8, while enemy 3 is past the end and gets the
    // first entry, 7.
    return rows::intEntry(kRow, "enemy_lines", row.enemy_lines(), ',', count < idx ? 0 : idx - 1).value_or(0);
}

std::string getEnemyImage(const TC_DUNGEON& row, int idx) {
    const auto* res = enemyRes(row, idx - 1);
    return res ? heroImage(*res) : std::string();
}

int32_t getEnemyNpcId(const TC_DUNGEON& row, int idx) {
    // Returns the listed id itself, without checking that an art row exists for it.
    return rows::intEntry(kRow, "res_id", row.res_id(), ',', idx - 1).value_or(0);
}

std::string getEnemyFashion(const TC_DUNGEON& row, int idx) {
    return rows::entryText(kRow, "fashion", row.fashion(), ',', idx - 1);
}

std::string getEnemyGold(const TC_DUNGEON& row, int idx) {
    return rows::entryText(kRow, "gold", row.gold(), ',', idx - 1);
}

std::vector<int32_t> rewardList(const TC_DUNGEON& row) {
    // A malformed column and an empty one look the same to the caller here; only the log tells
    // them apart.
    return rewards("reward", row.reward()).value_or(std::vector<int32_t>{});
}

std::optional<std::vector<int32_t>> specialRewardList(const TC_DUNGEON& row) {
    // Tested before parsing so that a column meaning "no preview" gives none rather than an empty
    // list, and without a log line.
    if (vell::content::isNoneText(row.unlock_system_preview())) return std::nullopt;
    return rewards("unlock_system_preview", row.unlock_system_preview());
}

std::string realName(const TC_DUNGEON_PLOT& row) {
    return rows::text(row.key_name());
}
std::string text1(const TC_DUNGEON_PLOT& row) {
    return rows::text(row.key_text_1());
}
std::string text2(const TC_DUNGEON_PLOT& row) {
    return rows::text(row.key_text_2());
}
int32_t npcId(const TC_DUNGEON_PLOT& row) {
    return row.res_id();
}

std::string rankDungeonLabel(std::string_view value) {
    // back() must not be called on an empty text, and size() - 1 would wrap around below, so both
    // lines handle that case first.
    const char digit = value.empty() ? '\0' : value.back();
    // Everything before the last character is the id: "1038" splits into 103 and '8'.
    const auto id =
        value.empty() ? std::nullopt : vell::content::parseInt32(value.substr(0, value.size() - 1));
    if (!id || digit < '0' || digit > '9') {
        rows::logBad(kRow, "id", fmt::format("\"{}\" is not a dungeon id and a digit", value));
        return {};
    }
    const auto* stage = vell::content::ProtoDatabase::getInstance().GetTypeAndId<TC_DUNGEON>(int64_t{*id});
    if (!stage) {
        rows::logBad(kRow, "id", fmt::format("no dungeon row {}", *id));
        return {};
    }
    // `digit` is still a character, so it prints as 8 and not as its character code.
    return fmt::format("{}-{}.({})", stage->chapter_id(), stage->stage_id(), digit);
}

}  // namespace vellGameData
