/*
 * Describes the tasks area to the UI framework as one table of windows, launchers, managers,
 * components, effects and hooks. A window can be asked for by launcher name or by ViewType; both
 * ways bring untyped WindowArgs, which the small adapters at the top unpack before they call the
 * typed launcher functions. Some adapters serve both tables, while the task window and the chat
 * have one for each because their arguments differ. The hooks entry connects framework and model
 * callbacks to this area's managers, which are looked up at the moment of each call.
 */
#include "game/tasks/TasksModule.h"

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
#include "model/AreaHooks.h"
#include "model/RedPointSys.h"
#include "model/RedPointUI.h"
#include "model/TalkDataMgr.h"
#include "ui/framework/EffectMgr.h"
#include "ui/framework/FeatureHooks.h"
#include "ui/framework/LauncherForms.h"
#include "ui/framework/UIMgr.h"

using vell::ui::launch;
using vell::ui::UIMgr;
using vell::ui::ViewType;
using vell::ui::WindowArgs;

namespace {

// By id the task window on the page of the first value (daily for an empty array).
void openTaskInfo(UIMgr& ui, const WindowArgs& args) {
    // Only an array that is present and empty is turned into page 0 here; a null args still goes
    // through argValue. The value is read as a TaskType and then cast, so [TaskType::Achievement]
    // gives page 1.
    showTaskInfoView(
        ui, args && args->empty() ? 0 : static_cast<std::int32_t>(vell::ui::argValue<TaskType>(args, 0)));
}

// By name the page may be left out or given as its text.
void taskInfo(UIMgr& ui, const WindowArgs& args) {
    // argParsed is used instead of argValue because the page can arrive as text: an argument "1"
    // opens the achievements, and no items at all means page 0.
    showTaskInfoView(ui, vell::ui::hasItems(args) ? vell::ui::argParsed(args, 0) : 0);
}

// Used by both the launcher table and the dispatch table, so a change to the argument layout
// affects opening by name and by id alike.
void openAchievementInfo(UIMgr& ui, const WindowArgs& args) {
    showAchievementInfoView(ui, vell::ui::argValue<std::int32_t>(args, 0));
}

// By id the chat opens on the world channel.
void openTalk(UIMgr& ui, const WindowArgs&) {
    // The arguments are ignored on purpose of the signature: every dispatch entry must accept
    // WindowArgs, even when the window needs none.
    showTalkSys(ui, TalkType::World);
}

// Serves the name and the id table alike; the first value is the feature id in both cases.
void openHelp(UIMgr& ui, const WindowArgs& args) {
    showHelp(ui, vell::ui::argValue<std::int32_t>(args, 0));
}

// By name: the launchers' own arguments, overloads told apart by their kind.
void talk(UIMgr& ui, const WindowArgs& args) {
    // Unlike the opening by id, the channel must come from the caller, as the first value.
    showTalkSys(ui, vell::ui::argValue<TalkType>(args, 0));
}

void mailDetail(UIMgr& ui, const WindowArgs& args) {
    // Mail ids are 64-bit, so they are read with argWide; a 32-bit read could not hold the larger
    // ones.
    showMailDetailView(ui, vell::ui::argWide(args, 0));
}

// [dungeonId, replay] or [plotId, callback].
void plotPlayer(UIMgr& ui, const WindowArgs& args) {
    // Both overloads begin with a 32-bit id, so it can be read before the overload is chosen.
    const auto id = vell::ui::argValue<std::int32_t>(args, 0);
    // The stored type of the second value picks the overload: [7, true] replays dungeon 7, while
    // [7, callback] plays plot 7. The size is tested first because indexing a one-element array at
    // 1 would be out of bounds.
    if (args && args->size() > 1 && (*args)[1].type() == typeid(bool))
        return showPlotPlayer(ui, id, vell::ui::argValue<bool>(args, 1));
    // Everything without a bool in second place lands here, including a lone id.
    showPlotPlayer(ui, id, vell::ui::argRef<std::function<void()>>(args, 1));
}

// One adapter for the new-player and the system guide, whose launchers share a signature. The
// launcher is a template parameter, not a captured value, so each instance is a plain function
// that fits the launcher table.
template <void (*Launch)(UIMgr&, vell::ui::GameSystem, std::int32_t, std::function<void()>)>
void guide(UIMgr& ui, const WindowArgs& args) {
    // The expected order is system, chain index, callback.
    Launch(ui, vell::ui::argValue<vell::ui::GameSystem>(args, 0), vell::ui::argValue<std::int32_t>(args, 1),
           vell::ui::argRef<std::function<void()>>(args, 2));
}

// The weak guide takes no system, so its values start with the chain index and have a text
// parameter before the callback; it cannot use the template above.
void weakGuide(UIMgr& ui, const WindowArgs& args) {
    WeakPlayerView(ui, vell::ui::argValue<std::int32_t>(args, 0), vell::ui::argRef<std::string>(args, 1),
                   vell::ui::argRef<std::function<void()>>(args, 2));
}

}  // namespace

// The table is a function-local static: it is built on the first call, and later calls return the
// same object, so callers may keep the reference. Building it only stores the hooks function; the
// callbacks are installed when that function is run with a FeatureHooks.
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
                VELL_LAUNCHER(showTalkSys, talk),
                VELL_LAUNCHER(showMailHomeView, launch<&vell::ui::showMailHomeView>),
                VELL_LAUNCHER(showHelp, openHelp),
                VELL_LAUNCHER(showTaskInfoView, taskInfo),
                VELL_LAUNCHER(showDailyView, launch<&vell::ui::showDailyView>),
                VELL_LAUNCHER(showAchievementView, launch<&vell::ui::showAchievementView>),
                VELL_LAUNCHER(showAchievementInfoView, openAchievementInfo),
                VELL_LAUNCHER(showMainTaskView, launch<&vell::ui::showMainTaskView>),
                VELL_LAUNCHER(showMailDetailView, mailDetail),
                {"showPlotPlayer", plotPlayer,
                 VELL_LAUNCHER_FORMS(VELL_FORM(showPlotPlayer, int32_t, bool),
                                     VELL_FORM(showPlotPlayer, int32_t, std::function<void()>))},
                VELL_LAUNCHER(showGuidePlayer, guide<&vell::ui::showGuidePlayer>),
                VELL_LAUNCHER(SysGuidePlayerView, guide<&vell::ui::SysGuidePlayerView>),
                VELL_LAUNCHER(WeakPlayerView, weakGuide),
            },
        .dispatch =
            {
                {ViewType::TalkSys, openTalk},
                {ViewType::Help, openHelp},
                {ViewType::TaskInfo, openTaskInfo},
                {ViewType::AchievementTask, launch<&vell::ui::showAchievementView>},
                {ViewType::DailyTask, launch<&vell::ui::showDailyView>},
                {ViewType::AchievementInfo, openAchievementInfo},
                {ViewType::MainTask, launch<&vell::ui::showMainTaskView>},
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
                // This callback goes into AreaHooks, not into the hooks parameter. It fetches the
                // manager when it runs, so it can be installed before the manager exists and does
                // nothing while there is none.
                AreaHooks::current().startNewPlayerGuide = [] {
                    if (auto* guides = GuideDataMgr::getInstance()) guides->checkPlayNewBieGuide();
                };
                hooks.openedByServer = [](vell::ui::GameSystem id) {
                    // Without the manager a feature counts as not opened, since the && yields
                    // false.
                    const SystemDataMgr* mgr = SystemDataMgr::getInstance();
                    return mgr && mgr->isOpenedByServer(static_cast<std::int32_t>(id));
                };
                hooks.unlockValues = [] { return CheckFunctionSys::unlockValues(); };
                hooks.isPlayGuide = [] {
                    // No manager means that no guide is playing.
                    const GuideDataMgr* guides = GuideDataMgr::getInstance();
                    return guides && guides->isPlayGuide();
                };
                hooks.playWeakGuide = [](std::int32_t guideId, const std::string& param) {
                    // The request is dropped when there is no manager; it is not kept for later.
                    if (auto* guides = GuideDataMgr::getInstance()) guides->playWeakGuide(guideId, param);
                };
                hooks.itemToEmoji = [](std::uint32_t itemId) { return EmojiMgr::itemToEmoji(itemId); };
                // checkPlaySystemGuide() returns a reference to the handler that UIWindowBase
                // holds, so this assignment replaces the handler itself. The false returned
                // without a manager tells the caller that no system guide was played.
                vell::ui::UIWindowBase::checkPlaySystemGuide() = [](ViewType type) {
                    auto* guides = GuideDataMgr::getInstance();
                    return guides && guides->checkPlaySystemGuide(type);
                };
            },
    };
    return module;
}
