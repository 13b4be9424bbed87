#include "game/tasks/TasksModule.h"

#include "game/tasks/CheckFunctionSys.h"
#include "game/tasks/GuideDataMgr.h"
#include "game/tasks/MailNoticeDataMgr.h"
#include "game/tasks/PlotDataMgr.h"
#include "game/tasks/RedPointSys.h"
#include "game/tasks/RedPointUI.h"
#include "game/tasks/SystemDataMgr.h"
#include "game/tasks/TalkDataMgr.h"
#include "game/tasks/TaskDataMgr.h"
#include "game/tasks/TasksWindows.h"
#include "ui/framework/FeatureHooks.h"

using vell::ui::ViewType;

const vell::ui::FeatureModule& tasksModule() {
    static const vell::ui::FeatureModule module{
        .name = "tasks",
        .windows =
            {
                VELL_WINDOW_ROW(TaskInfoView, ViewType::TaskInfo),
                VELL_WINDOW_ROW(AchievementInfoView, ViewType::AchievementInfo),
                VELL_WINDOW_ROW(MainTaskView, ViewType::MainTask),
                VELL_WINDOW_ROW(TalkView, ViewType::TalkSys),
                VELL_WINDOW_ROW(GuidePlayerView, ViewType::NewBieGuide),
                VELL_WINDOW_ROW(SysGuidePlayerView, ViewType::SysGuide),
                VELL_WINDOW_ROW(WeakGuidePlayerView, ViewType::WeakGuide),
                VELL_WINDOW_ROW(GameMailView, ViewType::MailHome),
                VELL_WINDOW_ROW(GameMailDetailView, ViewType::MailDetail),
            },
        .managers =
            {
                VELL_MANAGER_ROW(RedPointSys),
                VELL_MANAGER_ROW(PlotDataMgr),
                VELL_MANAGER_ROW(TalkDataMgr),
                VELL_MANAGER_ROW(TaskDataMgr),
                VELL_MANAGER_ROW(SystemDataMgr),
                VELL_MANAGER_ROW(GuideDataMgr),
                VELL_MANAGER_ROW(MailNoticeDataMgr),
            },
        .components =
            {
                vell::ui::componentRow<RedPointUI>(Bnd::common::UIRedPointItem::URL),
            },
        .hooks =
            [](vell::ui::FeatureHooks& hooks) {
                hooks.openedByServer = [](vell::ui::GameSystem id) {
                    const SystemDataMgr* mgr = SystemDataMgr::getInstance();
                    return mgr && mgr->isOpenedByServer(static_cast<std::int32_t>(id));
                };
                hooks.unlockValues = [] { return CheckFunctionSys::unlockValues(); };
            },
    };
    return module;
}
