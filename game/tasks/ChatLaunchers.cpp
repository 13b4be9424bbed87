// The launchers of the chat, mail and help windows.

#include <memory>

#include "engine/script/MethodHooks.h"
#include "game/tasks/HelpCxtData.h"
#include "game/tasks/chat/TalkSysCxtData.h"
#include "game/tasks/mail/GameMailCxtData.h"
#include "game/tasks/mail/GameMailDetailCxtData.h"
#include "ui/framework/UIMgr.h"

namespace vell::ui {

void UIMgr::showTalkSys(TalkType type) {
    SCRIPT_HOOK(UIMgr, showTalkSys, type);
    ShowWindow(ViewType::TalkSys, withModel(std::make_shared<TalkSysCxtData>(type)));
}

void UIMgr::showMailHomeView() {
    SCRIPT_HOOK(UIMgr, showMailHomeView);
    ShowWindow(ViewType::MailHome, withModel(std::make_shared<GameMailCxtData>()));
}

void UIMgr::showMailDetailView(int64_t mailId) {
    SCRIPT_HOOK(UIMgr, showMailDetailView, mailId);
    ShowWindow(ViewType::MailDetail, withModel(std::make_shared<GameMailDetailCxtData>(mailId)));
}

void UIMgr::showHelp(int32_t sysId) {
    SCRIPT_HOOK(UIMgr, showHelp, sysId);
    ShowWindow(ViewType::Help, withModel(std::make_shared<HelpCxtData>(sysId)));
}

}  // namespace vell::ui
