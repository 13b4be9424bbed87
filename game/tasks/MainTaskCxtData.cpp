/*
 * Turns the held main task into one line of marked-up text and asks for a redraw on each change.
 * Enabling the UI subscribes to the entry that TaskDataMgr fills; the change handler rebuilds the
 * line through barText and keeps it in name before the redraw.
 */
#include "game/tasks/MainTaskCxtData.h"

#include "content/ProtoDatabase.h"
#include "content/tables/TaskRows.h"
#include "core/Language.h"
#include "engine/script/MethodHooks.h"
#include "game/tasks/TaskDataMgr.h"
#include "game/tasks/TaskText.h"
#include "model/FormulaUtils.h"

void MainTaskCxtData::OnUIEnable() {
    SCRIPT_HOOK(MainTaskCxtData, OnUIEnable);
    BaseWindowContextData::OnUIEnable();
    using Task = std::shared_ptr<moraline::TaskDataMsg>;
    addPropertyChange<Task>(TaskDataMgr::kMainKey, [this](const Task& last, const Task& current, bool first) {
        onMainTaskChanged(last, current, first);
    });
}

void MainTaskCxtData::onMainTaskChanged(const std::shared_ptr<moraline::TaskDataMsg>& last,
                                        const std::shared_ptr<moraline::TaskDataMsg>& current, bool isFirst) {
    SCRIPT_HOOK(MainTaskCxtData, onMainTaskChanged, last, current, isFirst);
    // A null task, as after TaskDataMgr::clear, keeps the last line.
    if (current) name = barText(*current);
    reDrawUI();
}

std::string MainTaskCxtData::barText(const moraline::TaskDataMsg& task) {
    SCRIPT_HOOK_STATIC(MainTaskCxtData, barText, task);
    const auto* row =
        vell::content::ProtoDatabase::getInstance().GetTypeAndId<vellGameData::TC_TASK_MAIN_LINE>(
            task.taskid());
    if (!row) return kNoRow;
    // Status 0 takes colour 6, any other status colour 4. For a dungeon task the tag leads the
    // whole line; otherwise it follows the description, so value 3 against condition 10 gives the
    // description, the tag and then (3/10).
    const std::string tag = task.status() != 0 ? "[color=4]" : "[color=6]";
    const std::string desc = vell::core::Language::getText(row->key_task_des());
    std::string line;
    if (row->task_type() == static_cast<std::int32_t>(vellGameData::TaskCondition::DUNGEON_PASS))
        line = tag + desc + "/" + FormulaUtils::parseRankDungeonValue(tasks::valueOf(task.value()));
    else
        line = desc + tag + "(" + task.value() + "/" + vellGameData::getCondition(*row) + ")";
    if (task.status() == static_cast<std::int32_t>(TaskStatus::CanGetReward)) line += kClaimable;
    return line;
}
