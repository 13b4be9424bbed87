#include "login/Account.h"

#include "core/DebugTool.h"
#include "engine/script/MethodHooks.h"

void Account::initEvent() {
    SCRIPT_HOOK(Account, initEvent);
    vell::core::DebugTool::Log("Account: would register the connection and login handlers");
}
