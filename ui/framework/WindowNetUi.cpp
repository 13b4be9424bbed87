/*
 * Forwards the network layer's requests for masks, tips, boxes and window changes to the UIMgr and
 * UICenterMasterManager singletons. Every method looks its manager up afresh and stores no
 * pointer, so the object has no state and can be used before the windows exist. Without a manager
 * nothing is shown and the two queries answer false.
 */
#include "ui/framework/WindowNetUi.h"

#include "core/DebugTool.h"
#include "core/Utf8.h"
#include "engine/script/MethodHooks.h"
#include "ui/framework/UICenterMasterManager.h"
#include "ui/framework/UIMgr.h"
#include "ui/framework/UIWindowBase.h"

namespace vell::ui {

using core::DebugTool;

void WindowNetUi::showNetLoading(bool showNow, bool checkNetOut) {
    SCRIPT_HOOK(WindowNetUi, showNetLoading, showNow, checkNetOut);
    if (auto* mgr = UIMgr::getInstance()) mgr->showNetLoading(showNow, checkNetOut);
}

void WindowNetUi::hideNetLoading() {
    SCRIPT_HOOK(WindowNetUi, hideNetLoading);
    if (auto* mgr = UIMgr::getInstance()) mgr->hideNetLoading();
}

void WindowNetUi::showTipBox(const std::string& text, std::function<void()> onClose) {
    SCRIPT_HOOK(WindowNetUi, showTipBox, text, onClose);
    DebugTool::Log("tip: " + core::utf8::printable(text));
    if (auto* mgr = UIMgr::getInstance()) {
        // The callback is moved only in this branch, so the branch below still has it intact.
        mgr->showTipBox(text, std::move(onClose));
    } else if (onClose) {
        // With no manager no tip will ever be closed, so onClose runs at once and a flow that
        // continues from it does not stall.
        onClose();
    }
}

void WindowNetUi::showMessageBox(const std::string& text, std::function<void()> onButton, bool mustbe) {
    SCRIPT_HOOK(WindowNetUi, showMessageBox, text, onButton, mustbe);
    DebugTool::Log("message box: " + core::utf8::printable(text));
    // Differs from showTipBox: with no manager the text is only logged and onButton is not run,
    // because no button was pressed.
    if (auto* mgr = UIMgr::getInstance()) mgr->showMessageBox(text, std::move(onButton), mustbe);
}

void WindowNetUi::closeLongTimeLoading() {
    SCRIPT_HOOK(WindowNetUi, closeLongTimeLoading);
    if (auto* mgr = UIMgr::getInstance()) mgr->closeLongTimeLoading();
}

void WindowNetUi::showLongTimeLoading() {
    SCRIPT_HOOK(WindowNetUi, showLongTimeLoading);
    if (auto* mgr = UIMgr::getInstance()) mgr->showLongTimeLoading();
}

void WindowNetUi::closeMessageBox() {
    SCRIPT_HOOK(WindowNetUi, closeMessageBox);
    if (auto* mgr = UIMgr::getInstance()) mgr->closeWindow(ViewType::MessageBox);
}

void WindowNetUi::closeAllWindows() {
    SCRIPT_HOOK(WindowNetUi, closeAllWindows);
    if (auto* windows = UICenterMasterManager::Instance()) windows->ClearAllWindow(true);
}

void WindowNetUi::showEnterScreen() {
    SCRIPT_HOOK(WindowNetUi, showEnterScreen);
    // Through the enter screen's row: its launcher belongs to the login.
    if (auto* mgr = UIMgr::getInstance()) mgr->ShowWindow(ViewType::Enter, std::vector<std::any>{});
}

bool WindowNetUi::loginViewShown() {
    SCRIPT_HOOK(WindowNetUi, loginViewShown);
    auto* mgr = UIMgr::getInstance();
    auto* login = mgr ? mgr->GetGameWindow(ViewType::Login) : nullptr;
    // False covers three cases: no manager, no login window, and a login window that exists but is
    // hidden.
    return login && login->isShown;
}

bool WindowNetUi::windowsReady() {
    SCRIPT_HOOK(WindowNetUi, windowsReady);
    return UIMgr::getInstance() != nullptr;
}

}  // namespace vell::ui
