// The launchers of the task windows.

#include <memory>

#include "engine/script/MethodHooks.h"
#include "game/tasks/AchievementInfoViewCxtData.h"
#include "game/tasks/MainTaskViewCxtData.h"
#include "game/tasks/TaskInfoViewCxtData.h"
#include "game/tasks/TasksLaunchers.h"
#include "ui/framework/UIMgr.h"

namespace vell::ui {

// The daily and achievement shortcuts end in this function too, so its hook line also runs for
// them. type is a TaskType as a plain number, which keeps the enum out of the launcher header.
void showTaskInfoView(UIMgr& ui, int32_t type) {
    SCRIPT_HOOK_AS(UIMgr, showTaskInfoView, ui, type);
    // Each call builds a new view-model that the show request shares, so an opening does not start
    // from the page or lists of an earlier one.
    ui.ShowWindow(ViewType::TaskInfo, withModel(std::make_shared<TaskInfoViewCxtData>(type)));
}

void showDailyView(UIMgr& ui) {
    SCRIPT_HOOK_AS(UIMgr, showDailyView, ui);
    showTaskInfoView(ui, static_cast<int32_t>(TaskType::DailyTask));
}

void showAchievementView(UIMgr& ui) {
    SCRIPT_HOOK_AS(UIMgr, showAchievementView, ui);
    showTaskInfoView(ui, static_cast<int32_t>(TaskType::Achievement));
}

// achieveType selects the chain, not a single achievement, and goes unchanged into the dialog's
// new view-model.
void showAchievementInfoView(UIMgr& ui, int32_t achieveType) {
    SCRIPT_HOOK_AS(UIMgr, showAchievementInfoView, ui, achieveType);
    ui.ShowWindow(ViewType::AchievementInfo,
                  withModel(std::make_shared<AchievementInfoViewCxtData>(achieveType)));
}

void showMainTaskView(UIMgr& ui) {
    SCRIPT_HOOK_AS(UIMgr, showMainTaskView, ui);
    ui.ShowWindow(ViewType::MainTask, withModel(std::make_shared<MainTaskViewCxtData>()));
}

}  // namespace vell::ui
