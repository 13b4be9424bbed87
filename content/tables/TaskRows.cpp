/*
 * Turns task rows into reward id and count lists, names and the condition value to show. Rewards
 * go through rewardEntries, then rewardField picks one side of each entry. Conditions are
 * ','-separated texts, and the task type selects which field, or what derived value, is returned;
 * the choice differs between achievement, daily and main-line tasks.
 */
#include "content/tables/TaskRows.h"

#include <fmt/format.h>

#include "content/ProtoDatabase.h"
#include "content/tables/DungeonRows.h"
#include "content/tables/ListText.h"
#include "content/tables/RewardText.h"
#include "content/tables/RowSupport.h"

namespace vellGameData {

namespace {

// Field 0 gives the ids, any other the counts. Both runs drop the same bad entries, so the two
// lists match index by index.
std::vector<int32_t> rewardField(std::string_view row, std::string_view reward, int field) {
    std::vector<int32_t> out;
    for (const auto& entry : vell::content::rewardEntries(reward)) {
        if (field == 0) {
            out.push_back(entry.itemId);
            continue;
        }
        // The count holds digits only, so entry 0 is all of it. One that cannot be read as a
        // 32-bit integer is logged and becomes 0, which keeps its place beside the id.
        out.push_back(rows::intEntry(row, "reward", entry.itemNums, ',', 0).value_or(0));
    }
    return out;
}

std::string conditionField(std::string_view row, const std::string& condition, int field) {
    return rows::entryText(row, "task_completion_condition", condition, ',', field);
}

}  // namespace

std::vector<int32_t> itemIdArray(const TC_TASK_ACHIEVEMENT& row) {
    return rewardField("TC_TASK_ACHIEVEMENT", row.reward(), 0);
}
std::vector<int32_t> itemNumArray(const TC_TASK_ACHIEVEMENT& row) {
    return rewardField("TC_TASK_ACHIEVEMENT", row.reward(), 1);
}

std::string Condition(const TC_TASK_ACHIEVEMENT& row) {
    // For the condition "5,20", types 11 and 15 give "5", SPECIFY_HERO_LEVEL gives "20", and any
    // other type gives the whole "5,20".
    switch (row.task_type()) {
        case 11:
        case 15:
            return conditionField("TC_TASK_ACHIEVEMENT", row.task_completion_condition(), 0);
        case static_cast<int32_t>(TaskCondition::SPECIFY_HERO_LEVEL):
            return conditionField("TC_TASK_ACHIEVEMENT", row.task_completion_condition(), 1);
        default:
            return row.task_completion_condition();
    }
}

std::string realName(const TC_TASK_DAILY& row) {
    const auto* type =
        vell::content::ProtoDatabase::getInstance().GetTypeAndId<TC_TASK_TYPE>(int64_t{row.task_type()});
    if (!type) {
        rows::logBad("TC_TASK_DAILY", "task_type", fmt::format("no TC_TASK_TYPE row {}", row.task_type()));
        return {};
    }
    return realName(*type);
}

std::vector<int32_t> itemIdArray(const TC_TASK_DAILY& row) {
    return rewardField("TC_TASK_DAILY", row.reward(), 0);
}
std::vector<int32_t> itemNumArray(const TC_TASK_DAILY& row) {
    return rewardField("TC_TASK_DAILY", row.reward(), 1);
}

std::string Condition(const TC_TASK_DAILY& row) {
    // Unlike achievements, other daily types give the first field and not the whole text: "5,20"
    // becomes "5".
    const int field = row.task_type() == static_cast<int32_t>(TaskCondition::SPECIFY_HERO_LEVEL) ? 1 : 0;
    return conditionField("TC_TASK_DAILY", row.task_completion_condition(), field);
}

std::string getCondition(const TC_TASK_MAIN_LINE& row) {
    const std::string& condition = row.task_completion_condition();
    switch (static_cast<TaskCondition>(row.task_type())) {
        case TaskCondition::SPECIFY_HERO_LEVEL:
        case TaskCondition::ASSIGNED_BUILDING_STAR:
        case TaskCondition::SEND_TO_ASSIGNED_BUILDING_HERO_NUM:
        case TaskCondition::ASSIGNED_BUILDING_LEVEL:
            // These types show the second field, so a condition without a ',' is logged and gives
            // "".
            return conditionField("TC_TASK_MAIN_LINE", condition, 1);
        case TaskCondition::WEAR_ASSIGNED_APPAREL:
        case TaskCondition::WEAR_ASSIGNED_APPAREL_1:
            // The target is how many pieces are listed, not what they hold: "101,102,103" gives
            // "3".
            return std::to_string(vell::content::splitText(condition, ',').size());
        case TaskCondition::DUNGEON_PASS:
            // This appends a character and does not add a number: the condition "12" is passed on
            // as "128".
            return rankDungeonLabel(condition + "8");
        default:
            return conditionField("TC_TASK_MAIN_LINE", condition, 0);
    }
}

std::string realName(const TC_TASK_TYPE& row) {
    return rows::text(row.key_name());
}

}  // namespace vellGameData
