#pragma once
// The platform services of the network layer (HTTP, WebSockets, reachability) and what it asks of
// the window framework and the login subsystem. Each can be replaced; tests put fakes in.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/transport/HttpClient.h"
#include "engine/transport/MainThreadPost.h"
#include "engine/transport/Reachability.h"
#include "engine/transport/WebSocket.h"
#include "net/messages/login.pb.h"

namespace vell::core {

// The window framework's part: masks, tips and boxes, server error texts. This base is what the
// network layer does without windows; the window side installs its own at start-up.
class NetUi {
  public:
    virtual ~NetUi() = default;
    virtual void showNetLoading(bool showNow, bool checkNetOut);
    virtual void hideNetLoading();
    virtual void closeLongTimeLoading();
    virtual void showLongTimeLoading();
    virtual void showTipBox(const std::string& text, std::function<void()> onClose);
    // One confirm button running onButton; with mustbe the box's close runs it too.
    virtual void showMessageBox(const std::string& text, std::function<void()> onButton, bool mustbe);
    virtual void closeMessageBox();
    // The system-prompt table's text and window type of a server code ("lost KeyName=" + code and 0
    // when missing).
    virtual std::string serverErrorText(int32_t code);
    virtual int serverErrorType(int32_t code);
    virtual void closeAllWindows();
    // Back to the enter screen (the windows closed first by closeAllWindows).
    virtual void showEnterScreen();
    // Whether the local account-login window is shown.
    virtual bool loginViewShown();
    // Whether the windows are up (a reconnect shows its mask in them).
    virtual bool windowsReady();
};

// The login subsystem's part: the SDK adapter's facts and actions.
class LoginHooks {
  public:
    virtual ~LoginHooks() = default;
    virtual std::string channelCode() { return "0"; }
    virtual moraline::ClientInfoMsg clientInfo() { return {}; }
    virtual bool waitingForSdkLogin() { return false; }
    virtual void clearChat() {}
    virtual void logEvent(const std::string& /*name*/) {}
    virtual void loginToGameServer(const std::string& /*openId*/) {}
    // The SDK adapter forgets its login.
    virtual void sdkLogOut() {}
    // Clears the game state (the game-state root's clear).
    virtual void clearGameState() {}
    // The player id every frame carries: the game state's user id; the connection's player id where
    // there is no game state.
    virtual std::int64_t userId();
};

class NetServices {
  public:
    static engine::transport::HttpClient& http();
    static engine::transport::WebSocketFactory& webSockets();
    static engine::transport::ReachabilityService& reachability();
    static NetUi& ui();
    static LoginHooks& login();

    // Null puts the default back (made on next use).
    static void setHttp(std::unique_ptr<engine::transport::HttpClient> client);
    static void setWebSockets(std::unique_ptr<engine::transport::WebSocketFactory> factory);
    static void setReachability(std::unique_ptr<engine::transport::ReachabilityService> service);
    static void setUi(std::unique_ptr<NetUi> ui);
    // What ui() makes when none is set: the window side's interface, set when the windows start.
    static void setUiFactory(std::function<std::unique_ptr<NetUi>()> factory);
    static void setLogin(std::unique_ptr<LoginHooks> hooks);
    // Drops every service (the defaults come back on next use).
    static void reset();

    // Posts into the running engine's main-thread queue; work posted after the engine is gone is dropped.
    static engine::transport::MainThreadPost mainThreadPost();
};

}  // namespace vell::core
