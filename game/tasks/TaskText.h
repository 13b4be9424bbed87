#pragma once
// Table look-ups and text pieces shared by the task windows.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "content/tables/ListText.h"
#include "content/tables/TC_ITEM.pb.h"
#include "content/tables/TC_TASK_TYPE.pb.h"
#include "ui/framework/GotoCommand.h"

namespace tasks {

// "[color=24]" for a task past status 0, "[color=6]" for one at status 0.
std::string progressTag(std::int32_t status);
// The item's row; null (logged) without one.
const vellGameData::TC_ITEM* itemRow(std::int32_t itemId);
// The item's name; "" without a row.
std::string itemName(std::int32_t itemId);
// The type's row; null (logged) without one.
const vellGameData::TC_TASK_TYPE* typeRow(std::int32_t taskType);
// A task value read as a 32-bit integer; 0 (logged) when it is none.
std::int32_t valueOf(std::string_view value);

// Runs a task's jump with the weak guide of its type and its condition as the guide's parameter;
// false when the task has no jump or the jump is refused.
bool jump(const std::optional<vell::ui::GotoCommand>& command, std::int32_t weakGuideId,
          const std::string& condition);

}  // namespace tasks
