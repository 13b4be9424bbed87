/*
 * Holds the run's single LoginUi and supplies its default behaviour: boxes are logged and then
 * shown through UIMgr, while browser and quit requests go to the current Engine. Login code calls
 * LoginUi::get() and reaches either the object put in with set() or a default made on demand.
 * Managers are looked up per call, and a missing one turns the request into a no-op, apart from
 * any logging.
 */
#include "login/LoginUi.h"

#include "core/DebugTool.h"
#include "core/Run.h"
#include "engine/runtime/Engine.h"
#include "engine/script/MethodHooks.h"
#include "engine/transport/HttpClient.h"
#include "login/LoginLaunchers.h"
#include "ui/framework/UIMgr.h"

using vell::core::DebugTool;

namespace {

// The slot lives in the run's state rather than in a global, and may be empty until get() fills
// it.
std::unique_ptr<LoginUi>& slot() {
    return vell::core::Run::state<std::unique_ptr<LoginUi>>();
}

}  // namespace

bool isWebAddress(const std::string& url) {
    auto starts = [&](std::string_view scheme) {
        if (url.size() <= scheme.size()) return false;
        for (std::size_t i = 0; i < scheme.size(); ++i)
            if (std::tolower(static_cast<unsigned char>(url[i])) != scheme[i]) return false;
        return true;
    };
    return starts("http://") || starts("https://");
}

LoginUi& LoginUi::get() {
    SCRIPT_HOOK_STATIC(LoginUi, get);
    if (!slot()) slot() = std::make_unique<LoginUi>();
    return *slot();
}

void LoginUi::set(std::unique_ptr<LoginUi> ui) {
    SCRIPT_HOOK_STATIC(LoginUi, set, ui);
    // Replacing the object destroys the previous one, so references obtained from get() must not
    // be kept across this call. After a null, the next get() builds the default.
    slot() = std::move(ui);
}

void LoginUi::showMessageBox(const std::string& text, std::function<void()> onButton) {
    SCRIPT_HOOK(LoginUi, showMessageBox, text, onButton);
    DebugTool::Log("message box: " + text);
    // Without a window manager only the log line remains, and onButton is not called.
    if (auto* mgr = vell::ui::UIMgr::getInstance()) mgr->showMessageBox(text, std::move(onButton), true);
}

void LoginUi::showTwoButtonBox(const std::string& text, const std::string& leftLabel,
                               const std::string& rightLabel, std::function<void()> onRight) {
    SCRIPT_HOOK(LoginUi, showTwoButtonBox, text, leftLabel, rightLabel, onRight);
    DebugTool::Log("message box: " + text + " [" + leftLabel + "] [" + rightLabel + "]");
    if (auto* mgr = vell::ui::UIMgr::getInstance())
        mgr->showMessageBox(text, leftLabel, nullptr, rightLabel, std::move(onRight));
}

void LoginUi::showTipBox(const std::string& text) {
    SCRIPT_HOOK(LoginUi, showTipBox, text);
    DebugTool::Log("tip: " + text);
    if (auto* mgr = vell::ui::UIMgr::getInstance()) mgr->showTipBox(text, nullptr);
}

void LoginUi::openURL(const std::string& url) {
    SCRIPT_HOOK(LoginUi, openURL, url);
    // The address is left out of the error text.
    if (!isWebAddress(url)) {
        DebugTool::LogError("openURL: not an http or https address; not opened");
        return;
    }
    if (auto* engine = engine::runtime::Engine::current()) engine->device().openURL(url);
}

void LoginUi::quitApplication() {
    SCRIPT_HOOK(LoginUi, quitApplication);
    if (auto* engine = engine::runtime::Engine::current()) engine->requestQuit();
}

void LoginUi::showCreateName() {
    SCRIPT_HOOK(LoginUi, showCreateName);
    if (auto* mgr = vell::ui::UIMgr::getInstance()) vell::ui::showCreateName(*mgr);
}

void LoginUi::showLogin() {
    SCRIPT_HOOK(LoginUi, showLogin);
    if (auto* mgr = vell::ui::UIMgr::getInstance()) vell::ui::showLogin(*mgr);
}

void LoginUi::destroyEnter() {
    SCRIPT_HOOK(LoginUi, destroyEnter);
    // Found without qualification through argument-dependent lookup, as UIMgr is in vell::ui.
    if (auto* mgr = vell::ui::UIMgr::getInstance()) DestroyEnter(*mgr);
}

void LoginUi::showMainTopBar() {
    SCRIPT_HOOK(LoginUi, showMainTopBar);
    if (auto* mgr = vell::ui::UIMgr::getInstance())
        mgr->ShowWindow(vell::ui::ViewType::GameTopBar, vell::ui::WindowArgs{});
}

void LoginUi::showMain() {
    SCRIPT_HOOK(LoginUi, showMain);
    if (auto* mgr = vell::ui::UIMgr::getInstance()) mgr->showMain();
}

// The rewards are copied into a shared message, so the window does not depend on the caller's
// object. The std::any holds a shared_ptr to const Message, and std::any_cast needs exactly that
// type, not one to RewardListMsg.
void LoginUi::showRewardsItemView(const moraline::RewardListMsg& rewards) {
    SCRIPT_HOOK(LoginUi, showRewardsItemView, rewards);
    // The reward pop-up by its window number, where the items area lands its row.
    if (auto* mgr = vell::ui::UIMgr::getInstance())
        mgr->ShowWindow(vell::ui::ViewType::GetReward,
                        std::vector<std::any>{std::shared_ptr<const google::protobuf::Message>(
                            std::make_shared<const moraline::RewardListMsg>(rewards))});
}
