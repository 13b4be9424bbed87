// Computed accessors of the task tables: rewards, the target shown for a task's condition, and the
// type names.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "content/tables/TC_TASK_ACHIEVEMENT.pb.h"
#include "content/tables/TC_TASK_DAILY.pb.h"
#include "content/tables/TC_TASK_MAIN_LINE.pb.h"
#include "content/tables/TC_TASK_TYPE.pb.h"

namespace vellGameData {

// The task types whose completion condition is read specially.
enum class TaskCondition : int32_t {
    SPECIFY_HERO_LEVEL = 12,
    DUNGEON_PASS = 25,
    ASSIGNED_BUILDING_STAR = 52,
    SEND_TO_ASSIGNED_BUILDING_HERO_NUM = 53,
    WEAR_ASSIGNED_APPAREL = 55,
    ASSIGNED_BUILDING_LEVEL = 57,
    WEAR_ASSIGNED_APPAREL_1 = 58,
};

// The reward item ids and counts, one per ';'-entry of `reward`; a missing or bad field is logged and
// counts as 0, so the two lists stay as long as the reward list.
std::vector<int32_t> itemIdArray(const TC_TASK_ACHIEVEMENT& row);
std::vector<int32_t> itemNumArray(const TC_TASK_ACHIEVEMENT& row);
// Types 11 and 15: the first field of the condition; 12: the second; other types: the whole text.
std::string Condition(const TC_TASK_ACHIEVEMENT& row);

// The name of the task's type; "" (logged) when the type has no row.
std::string realName(const TC_TASK_DAILY& row);
std::vector<int32_t> itemIdArray(const TC_TASK_DAILY& row);
std::vector<int32_t> itemNumArray(const TC_TASK_DAILY& row);
// Type 12: the second field of the condition; other types: the first.
std::string Condition(const TC_TASK_DAILY& row);

// 12, 52, 53, 57: the second field; 55, 58: the number of fields; 25: the dungeon label of the
// condition ("chapter-stage.(8)"); other types: the first field.
std::string getCondition(const TC_TASK_MAIN_LINE& row);

std::string realName(const TC_TASK_TYPE& row);

}  // namespace vellGameData
