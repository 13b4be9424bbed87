/*
 * Holds the network layer's replaceable services and supplies defaults for them. Each getter
 * creates its service on first use and returns a reference to it; each setter swaps in another,
 * and reset drops them all. The default HTTP client and web socket factory receive a function that
 * posts their work to the engine's main thread queue. The NetUi and LoginHooks methods here are
 * the fallback behaviour when nothing else is installed.
 */
#include "net/NetServices.h"

#include "core/DebugTool.h"
#include "core/Language.h"
#include "core/Run.h"
#include "core/Utf8.h"
#include "engine/runtime/Engine.h"
#include "engine/script/MethodHooks.h"
#include "engine/transport/BeastWebSocket.h"
#include "engine/transport/CurlHttpClient.h"
#include "net/SocketMgr.h"

namespace vell::core {

namespace {

struct Services {
    // Null means not created yet; the getters test for that, so setting null brings the default
    // back on next use.
    std::unique_ptr<engine::transport::HttpClient> http;
    std::unique_ptr<engine::transport::WebSocketFactory> webSockets;
    std::unique_ptr<engine::transport::ReachabilityService> reachability;
    std::unique_ptr<NetUi> ui;
    // Also true for the plain NetUi made without a factory; false once setUi has been called.
    bool uiFromFactory = false;
    std::function<std::unique_ptr<NetUi>()> uiFactory;
    std::unique_ptr<LoginHooks> login;
};

Services& services() {
    return Run::state<Services>();
}

}  // namespace

// Without the window side: no masks, boxes are logged, a tip box closes at once.
void NetUi::showNetLoading(bool showNow, bool checkNetOut) {
    SCRIPT_HOOK(NetUi, showNetLoading, showNow, checkNetOut);
}

void NetUi::hideNetLoading() {
    SCRIPT_HOOK(NetUi, hideNetLoading);
}

void NetUi::showTipBox(const std::string& text, std::function<void()> onClose) {
    SCRIPT_HOOK(NetUi, showTipBox, text, onClose);
    DebugTool::Log("tip: " + utf8::printable(text));
    // Runs before showTipBox returns, so a caller must have its state ready before asking for the
    // box.
    if (onClose) onClose();
}

// onButton is not called, since no button exists here; a flow waiting for it does not continue.
void NetUi::showMessageBox(const std::string& text, std::function<void()> onButton, bool mustbe) {
    SCRIPT_HOOK(NetUi, showMessageBox, text, onButton, mustbe);
    DebugTool::Log("message box: " + utf8::printable(text));
}

void NetUi::closeLongTimeLoading() {
    SCRIPT_HOOK(NetUi, closeLongTimeLoading);
}

void NetUi::showLongTimeLoading() {
    SCRIPT_HOOK(NetUi, showLongTimeLoading);
}

void NetUi::closeMessageBox() {
    SCRIPT_HOOK(NetUi, closeMessageBox);
}

// Language is asked with the code in decimal text, so 12 is looked up as "12".
std::string NetUi::serverErrorText(int32_t code) {
    SCRIPT_HOOK(NetUi, serverErrorText, code);
    return Language::getServerErrorText(std::to_string(code));
}

int NetUi::serverErrorType(int32_t code) {
    SCRIPT_HOOK(NetUi, serverErrorType, code);
    return Language::getServerErrorType(std::to_string(code));
}

std::int64_t LoginHooks::userId() {
    SCRIPT_HOOK(LoginHooks, userId);
    const SocketMgr* socket = SocketMgr::getInstance();
    // 0 stands for no player while no SocketMgr exists.
    return socket ? socket->playerID : 0;
}

void NetUi::closeAllWindows() {
    SCRIPT_HOOK(NetUi, closeAllWindows);
}

void NetUi::showEnterScreen() {
    SCRIPT_HOOK(NetUi, showEnterScreen);
}

bool NetUi::loginViewShown() {
    SCRIPT_HOOK(NetUi, loginViewShown);
    return false;
}

bool NetUi::windowsReady() {
    SCRIPT_HOOK(NetUi, windowsReady);
    return false;
}

// Returns the function through which services hand tasks to the main thread. The queue is looked
// up once, now: a service created before an engine runs keeps an empty reference and drops its
// tasks even after one starts, until the service is made anew.
engine::transport::MainThreadPost NetServices::mainThreadPost() {
    SCRIPT_HOOK_STATIC(NetServices, mainThreadPost);
    // Held weakly so that a service does not keep the queue alive after its engine is gone.
    std::weak_ptr<engine::runtime::MainThreadQueue> queue;
    if (auto* engine = engine::runtime::Engine::current()) {
        queue = engine->mainThread();
    } else {
        DebugTool::LogError("NetServices: no engine runs; network replies will be dropped");
    }
    return [queue](std::function<void()> task) {
        // lock() holds the queue for the length of the post; if it no longer exists, the task is
        // dropped silently.
        if (auto q = queue.lock()) q->post(std::move(task));
    };
}

engine::transport::HttpClient& NetServices::http() {
    auto& s = services();
    if (!s.http) s.http = std::make_unique<engine::transport::CurlHttpClient>(mainThreadPost());
    return *s.http;
}

engine::transport::WebSocketFactory& NetServices::webSockets() {
    auto& s = services();
    if (!s.webSockets)
        s.webSockets = std::make_unique<engine::transport::BeastWebSocketFactory>(mainThreadPost());
    return *s.webSockets;
}

engine::transport::ReachabilityService& NetServices::reachability() {
    auto& s = services();
    // The default is a SettableReachability and needs no main thread function.
    if (!s.reachability) s.reachability = std::make_unique<engine::transport::SettableReachability>();
    return *s.reachability;
}

// The reference is good only until setUi, setUiFactory or reset replaces the interface, so fetch
// it anew instead of storing it.
NetUi& NetServices::ui() {
    SCRIPT_HOOK_STATIC(NetServices, ui);
    auto& s = services();
    if (!s.ui) {
        // A factory must return an object, as the result is dereferenced below.
        s.ui = s.uiFactory ? s.uiFactory() : std::make_unique<NetUi>();
        s.uiFromFactory = true;
    }
    return *s.ui;
}

LoginHooks& NetServices::login() {
    SCRIPT_HOOK_STATIC(NetServices, login);
    auto& s = services();
    if (!s.login) s.login = std::make_unique<LoginHooks>();
    return *s.login;
}

// Destroys the former client, which ends references obtained from http(). The setters below do the
// same for their services.
void NetServices::setHttp(std::unique_ptr<engine::transport::HttpClient> client) {
    SCRIPT_HOOK_STATIC(NetServices, setHttp, client);
    services().http = std::move(client);
}
void NetServices::setWebSockets(std::unique_ptr<engine::transport::WebSocketFactory> factory) {
    SCRIPT_HOOK_STATIC(NetServices, setWebSockets, factory);
    services().webSockets = std::move(factory);
}
void NetServices::setReachability(std::unique_ptr<engine::transport::ReachabilityService> service) {
    SCRIPT_HOOK_STATIC(NetServices, setReachability, service);
    services().reachability = std::move(service);
}
void NetServices::setUi(std::unique_ptr<NetUi> ui) {
    SCRIPT_HOOK_STATIC(NetServices, setUi, ui);
    services().ui = std::move(ui);
    // Marks the interface as the caller's own, so a later setUiFactory leaves it in place.
    services().uiFromFactory = false;
}

void NetServices::setUiFactory(std::function<std::unique_ptr<NetUi>()> factory) {
    SCRIPT_HOOK_STATIC(NetServices, setUiFactory, factory);
    auto& s = services();
    s.uiFactory = std::move(factory);
    // An interface made by the former default gives way; one a caller set stays.
    if (s.uiFromFactory) s.ui.reset();
}
void NetServices::setLogin(std::unique_ptr<LoginHooks> hooks) {
    SCRIPT_HOOK_STATIC(NetServices, setLogin, hooks);
    services().login = std::move(hooks);
}

// The next getter call builds a default again, with a fresh look at the running engine for the
// transports. uiFromFactory may keep its old value: ui() and setUi each set it whenever they
// install an interface.
void NetServices::reset() {
    SCRIPT_HOOK_STATIC(NetServices, reset);
    auto& s = services();
    s.webSockets.reset();
    s.http.reset();
    s.reachability.reset();
    s.ui.reset();
    s.uiFactory = nullptr;
    s.login.reset();
}

}  // namespace vell::core
