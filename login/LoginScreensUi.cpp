/*
 * Passes each request from the login logic straight to the current UIMgr, without the log lines
 * that the LoginUi default writes. The manager is looked up on every call; when there is none the
 * request is dropped and its callback never runs. Requests not overridden here keep the LoginUi
 * behaviour.
 */
#include "login/LoginScreensUi.h"

#include "engine/script/MethodHooks.h"
#include "ui/framework/UIMgr.h"

using vell::ui::UIMgr;

void LoginScreensUi::showMessageBox(const std::string& text, std::function<void()> onButton) {
    SCRIPT_HOOK(LoginScreensUi, showMessageBox, text, onButton);
    if (auto* ui = UIMgr::getInstance()) ui->showMessageBox(text, std::move(onButton), true);
}

void LoginScreensUi::showTwoButtonBox(const std::string& text, const std::string& leftLabel,
                                      const std::string& rightLabel, std::function<void()> onRight) {
    SCRIPT_HOOK(LoginScreensUi, showTwoButtonBox, text, leftLabel, rightLabel, onRight);
    // The null handler belongs to the left button; only the right one carries an action.
    if (auto* ui = UIMgr::getInstance()) ui->showMessageBox(text, leftLabel, nullptr, rightLabel, std::move(onRight));
}

void LoginScreensUi::showTipBox(const std::string& text) {
    SCRIPT_HOOK(LoginScreensUi, showTipBox, text);
    if (auto* ui = UIMgr::getInstance()) ui->showTipBox(text, nullptr);
}

void LoginScreensUi::showCreateName() {
    SCRIPT_HOOK(LoginScreensUi, showCreateName);
    if (auto* ui = UIMgr::getInstance()) ui->showCreateName();
}

void LoginScreensUi::showLogin() {
    SCRIPT_HOOK(LoginScreensUi, showLogin);
    if (auto* ui = UIMgr::getInstance()) ui->showLogin();
}
