/*
 * Turns the ids and raw texts of task rows into something the task windows can show or run. The
 * look-ups go to the shared ProtoDatabase and log an error when a row is missing, so callers get a
 * null pointer or an empty name and need no log line of their own. The jump helper joins a task's
 * stored command with its guide data and hands it to the window manager.
 */
#include "game/tasks/TaskText.h"

#include "content/ProtoDatabase.h"
#include "content/tables/ItemRows.h"
#include "core/DebugTool.h"
#include "ui/framework/UIMgr.h"

using vell::content::ProtoDatabase;
using vell::core::DebugTool;

namespace tasks {

std::string progressTag(std::int32_t status) {
    return status != 0 ? "[color=24]" : "[color=6]";
}

const vellGameData::TC_ITEM* itemRow(std::int32_t itemId) {
    const auto* row = ProtoDatabase::getInstance().GetTypeAndId<vellGameData::TC_ITEM>(itemId);
    if (!row) DebugTool::LogError("tasks: reward item " + std::to_string(itemId) + " has no row");
    return row;
}

std::string itemName(std::int32_t itemId) {
    const auto* row = itemRow(itemId);
    return row ? vellGameData::realName(*row) : std::string();
}

const vellGameData::TC_TASK_TYPE* typeRow(std::int32_t taskType) {
    const auto* row = ProtoDatabase::getInstance().GetTypeAndId<vellGameData::TC_TASK_TYPE>(taskType);
    if (!row) DebugTool::LogError("tasks: task type " + std::to_string(taskType) + " has no row");
    return row;
}

// The returned 0 can mean a real zero or a text that did not parse; only the log tells them apart.
std::int32_t valueOf(std::string_view value) {
    const auto parsed = vell::content::parseInt32(value);
    if (!parsed) DebugTool::LogError("tasks: task value \"" + std::string(value) + "\" is no 32-bit number");
    return parsed.value_or(0);
}

bool jump(const std::optional<vell::ui::GotoCommand>& command, std::int32_t weakGuideId,
          const std::string& condition) {
    auto* ui = vell::ui::UIMgr::getInstance();
    if (!ui || !command) {
        DebugTool::Log("tasks: the task has no jump");
        return false;
    }
    // The command is copied because the guide fields are set per jump; the caller's command is
    // const and stays usable for the next click.
    auto withGuide = *command;
    withGuide.weakGuideId = weakGuideId;
    withGuide.guideParamm = condition;
    return ui->gotoPlace(withGuide);
}

}  // namespace tasks
