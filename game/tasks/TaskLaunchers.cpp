// The launchers of the task windows.

#include <memory>

#include "engine/script/MethodHooks.h"
#include "game/tasks/AchievementInfoViewCxtData.h"
#include "game/tasks/MainTaskViewCxtData.h"
#include "game/tasks/TaskInfoViewCxtData.h"
#include "ui/framework/UIMgr.h"

namespace vell::ui {

void UIMgr::showTaskInfoView(int32_t type) {
    SCRIPT_HOOK(UIMgr, showTaskInfoView, type);
    ShowWindow(ViewType::TaskInfo, withModel(std::make_shared<TaskInfoViewCxtData>(type)));
}

void UIMgr::showDailyView() {
    SCRIPT_HOOK(UIMgr, showDailyView);
    showTaskInfoView(static_cast<int32_t>(TaskType::DailyTask));
}

void UIMgr::showAchievementView() {
    SCRIPT_HOOK(UIMgr, showAchievementView);
    showTaskInfoView(static_cast<int32_t>(TaskType::Achievement));
}

void UIMgr::showAchievementInfoView(int32_t achieveType) {
    SCRIPT_HOOK(UIMgr, showAchievementInfoView, achieveType);
    ShowWindow(ViewType::AchievementInfo,
               withModel(std::make_shared<AchievementInfoViewCxtData>(achieveType)));
}

void UIMgr::showMainTaskView() {
    SCRIPT_HOOK(UIMgr, showMainTaskView);
    ShowWindow(ViewType::MainTask, withModel(std::make_shared<MainTaskViewCxtData>()));
}

}  // namespace vell::ui
