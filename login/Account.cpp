#include "login/Account.h"

#include "core/DebugTool.h"

void Account::initEvent() {
    vell::core::DebugTool::Log("Account: would register the connection and login handlers");
}
