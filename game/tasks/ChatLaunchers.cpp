// The launchers of the chat, mail and help windows.

#include <memory>

#include "engine/script/MethodHooks.h"
#include "game/tasks/HelpCxtData.h"
#include "game/tasks/TasksLaunchers.h"
#include "game/tasks/chat/TalkSysCxtData.h"
#include "game/tasks/mail/GameMailCxtData.h"
#include "game/tasks/mail/GameMailDetailCxtData.h"
#include "ui/framework/UIMgr.h"

namespace vell::ui {

// Each call builds a fresh view-model, so no state of an earlier opening carries over into the new
// one.
void showTalkSys(UIMgr& ui, TalkType type) {
    SCRIPT_HOOK_AS(UIMgr, showTalkSys, ui, type);
    ui.ShowWindow(ViewType::TalkSys, withModel(std::make_shared<TalkSysCxtData>(type)));
}

void showMailHomeView(UIMgr& ui) {
    SCRIPT_HOOK_AS(UIMgr, showMailHomeView, ui);
    ui.ShowWindow(ViewType::MailHome, withModel(std::make_shared<GameMailCxtData>()));
}

// The mail is named by its id only; the view-model receives the id in its constructor, before the
// window is shown.
void showMailDetailView(UIMgr& ui, int64_t mailId) {
    SCRIPT_HOOK_AS(UIMgr, showMailDetailView, ui, mailId);
    ui.ShowWindow(ViewType::MailDetail, withModel(std::make_shared<GameMailDetailCxtData>(mailId)));
}

// An id without a help row still opens the window: HelpCxtData then has its title and an empty
// text.
void showHelp(UIMgr& ui, int32_t sysId) {
    SCRIPT_HOOK_AS(UIMgr, showHelp, ui, sysId);
    ui.ShowWindow(ViewType::Help, withModel(std::make_shared<HelpCxtData>(sysId)));
}

}  // namespace vell::ui
