#include "game/tasks/TasksModule.h"

#include "game/base/AreaHooks.h"
#include "game/base/RedPointSys.h"
#include "game/base/RedPointUI.h"
#include "game/base/TalkDataMgr.h"
#include "game/tasks/AchievementInfoView.h"
#include "game/tasks/CheckFunctionSys.h"
#include "game/tasks/HelpView.h"
#include "game/tasks/MailNoticeDataMgr.h"
#include "game/tasks/MainTaskFinishEffect.h"
#include "game/tasks/MainTaskView.h"
#include "game/tasks/SystemDataMgr.h"
#include "game/tasks/TaskDataMgr.h"
#include "game/tasks/TaskInfoView.h"
#include "game/tasks/TasksLaunchers.h"
#include "game/tasks/chat/EmojiMgr.h"
#include "game/tasks/chat/ScrollTextInfo.h"
#include "game/tasks/chat/TalkView.h"
#include "game/tasks/guide/GuideDataMgr.h"
#include "game/tasks/guide/GuidePlayerView.h"
#include "game/tasks/mail/GameMailDetailView.h"
#include "game/tasks/mail/GameMailView.h"
#include "game/tasks/story/PlotDataMgr.h"
#include "game/tasks/story/PlotPlayerView.h"
#include "ui/framework/EffectMgr.h"
#include "ui/framework/FeatureHooks.h"
#include "ui/framework/UIMgr.h"

using vell::ui::launch;
using vell::ui::UIMgr;
using vell::ui::ViewType;
using vell::ui::WindowArgs;

namespace {

// The task window on the page of the first argument (daily without one).
void openTaskInfo(UIMgr& ui, const WindowArgs& args) {
    showTaskInfoView(ui, vell::ui::hasItems(args) ? vell::ui::argParsed(args, 0) : 0);
}
void openAchievementInfo(UIMgr& ui, const WindowArgs& args) {
    showAchievementInfoView(ui, vell::ui::argParsed(args, 0));
}

// The chat opens on the channel given, else (and for a value that is no channel) on the world channel.
void openTalk(UIMgr& ui, const WindowArgs& args) {
    const std::int32_t channel = vell::ui::hasItems(args) ? vell::ui::argParsed(args, 0) : 0;
    showTalkSys(ui, TalkDataMgr::isChannel(channel) ? static_cast<TalkType>(channel) : TalkType::World);
}

void openHelp(UIMgr& ui, const WindowArgs& args) {
    showHelp(ui, vell::ui::argParsed(args, 0));
}

// A stage's scene: [dungeonId, replay] (replay false without the second argument).
void openPlot(UIMgr& ui, const WindowArgs& args) {
    const bool replay = vell::ui::hasItems(args) && args->size() > 1 && vell::ui::argParsed(args, 1) != 0;
    showPlotPlayer(ui, vell::ui::argParsed(args, 0), replay);
}

}  // namespace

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
                VELL_WINDOW_ROW(HelpView, ViewType::Help),
                VELL_WINDOW_ROW(PlotPlayerView, ViewType::PlotPlayer),
            },
        .launchers =
            {
                {"showTalkSys", openTalk},
                {"showMailHomeView", launch<&vell::ui::showMailHomeView>},
                {"showHelp", openHelp},
                {"showTaskInfoView", openTaskInfo},
                {"showDailyView", launch<&vell::ui::showDailyView>},
                {"showAchievementView", launch<&vell::ui::showAchievementView>},
                {"showAchievementInfoView", openAchievementInfo},
                {"showMainTaskView", launch<&vell::ui::showMainTaskView>},
            },
        .dispatch =
            {
                {ViewType::TalkSys, openTalk},
                {ViewType::MailHome, launch<&vell::ui::showMailHomeView>},
                {ViewType::Help, openHelp},
                {ViewType::TaskInfo, openTaskInfo},
                {ViewType::AchievementTask, launch<&vell::ui::showAchievementView>},
                {ViewType::DailyTask, launch<&vell::ui::showDailyView>},
                {ViewType::AchievementInfo, openAchievementInfo},
                {ViewType::MainTask, launch<&vell::ui::showMainTaskView>},
                {ViewType::PlotPlayer, openPlot},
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
                vell::ui::componentRow<ScrollTextInfo>(Bnd::game::UIScrollText::URL),
            },
        .effects =
            {
                vell::ui::effectRow<MainTaskFinishEffect>(vell::ui::EffectType::MainTaskFinish),
            },
        .hooks =
            [](vell::ui::FeatureHooks& hooks) {
                AreaHooks::current().startNewPlayerGuide = [] {
                    if (auto* guides = GuideDataMgr::getInstance()) guides->checkPlayNewBieGuide();
                };
                hooks.openedByServer = [](vell::ui::GameSystem id) {
                    const SystemDataMgr* mgr = SystemDataMgr::getInstance();
                    return mgr && mgr->isOpenedByServer(static_cast<std::int32_t>(id));
                };
                hooks.unlockValues = [] { return CheckFunctionSys::unlockValues(); };
                hooks.isPlayGuide = [] {
                    const GuideDataMgr* guides = GuideDataMgr::getInstance();
                    return guides && guides->isPlayGuide();
                };
                hooks.playWeakGuide = [](std::int32_t guideId, const std::string& param) {
                    if (auto* guides = GuideDataMgr::getInstance()) guides->playWeakGuide(guideId, param);
                };
                hooks.itemToEmoji = [](std::uint32_t itemId) { return EmojiMgr::itemToEmoji(itemId); };
                vell::ui::UIWindowBase::checkPlaySystemGuide() = [](ViewType type) {
                    auto* guides = GuideDataMgr::getInstance();
                    return guides && guides->checkPlaySystemGuide(type);
                };
            },
    };
    return module;
}
