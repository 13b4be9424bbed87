/*
 * Runs one game connection from opening to reconnect. connectTo stores the URL and callback and
 * has createSocket open a WebSocket, whose handlers feed binary messages to the receiver and
 * report opening, closing and errors to this object. Outgoing messages take the other way:
 * sendPacket gives them to the frame sender, which writes back through valid and sendBinary. An
 * error leads to loginSocketFailed while logging in and otherwise to the tryConnect routine, if
 * autoReConnect is set. The socket and the sender go at each reset, while the receiver stays and
 * is emptied when the next socket is made.
 */
#include "net/NetworkInterface.h"

#include <fmt/format.h>

#include <stdexcept>

#include "core/DebugTool.h"
#include "core/Utf8.h"
#include "engine/runtime/Engine.h"
#include "engine/script/MethodHooks.h"
#include "net/Event.h"
#include "net/GameNetEvent.h"
#include "net/NetServices.h"
#include "net/SocketMgr.h"

namespace vell::core {

namespace rt = engine::runtime;

// The handler is registered under the same string as its row in eventMethods, so the two must be
// changed together.
NetworkInterface::NetworkInterface(const CmdList& cmdList) : cmdList_(cmdList) {
    autoReConnect = true;
    Event::registerIn(eventName(GameNetEvent::ReConnect), *this, "onReConnect");
    reset();
}

// The socket's handlers capture this. Members are destroyed in reverse order of declaration, so
// without the reset the sender and receiver would go before the socket that still feeds them.
NetworkInterface::~NetworkInterface() {
    DebugTool::Log("NetworkInterface::~NetworkInterface(), destructed!!!");
    reset();
}

const MethodTable& NetworkInterface::eventMethods() const {
    static const MethodTable table{method("onReConnect", &NetworkInterface::onReConnect)};
    return table;
}

void NetworkInterface::connectTo(const std::string& url, ConnectCallback callback) {
    SCRIPT_HOOK(NetworkInterface, connectTo, url, callback);
    // Nothing is stored or called in this case: the old URL and callback stay, and the caller
    // hears nothing through its callback.
    if (NetServices::login().waitingForSdkLogin()) return;
    NetServices::login().clearChat();
    Event::fireIn("StartConnectToScoket", {});
    autoReConnect = true;
    // The callback and URL are in place before the socket opens, since onOpen and onError use the
    // callback. Reconnects pass these very members back in: the callback arrives as a copy and the
    // URL is assigned to itself, so both survive.
    onConnectCallback = std::move(callback);
    serverURL = url;
    createSocket(url);
    // While logging in, the login's wait and its time-out start with the socket, so a socket that never
    // opens ends in the time-out too.
    if (loggingIn()) NetServices::ui().showNetLoading(false, true);
    DebugTool::Log("netWorkInterfaces   connectTo=========");
}

void NetworkInterface::createSocket(const std::string& url) {
    SCRIPT_HOOK(NetworkInterface, createSocket, url);
    engine::transport::WebSocketHandlers handlers;
    handlers.onOpen = [this] { onOpen(); };
    handlers.onText = [](const std::string& text) {
        DebugTool::Log("OnMessageReceived==time==00:00:00");
        DebugTool::Log("msg=" + utf8::printable(text));
        DebugTool::LogError("game connection: a text message of " + std::to_string(text.size()) +
                            " bytes is ignored; game messages come in binary frames");
    };
    // OnReceiveMessage is looked up for each message, so replacing it takes effect on the open
    // socket too.
    handlers.onBinary = [this](const std::vector<uint8_t>& bytes) {
        if (OnReceiveMessage) OnReceiveMessage(bytes);
    };
    handlers.onClosed = [this](uint16_t code, const std::string& message) { onClosed(code, message); };
    handlers.onError = [this](const engine::transport::WebSocketError& error) { onError(error); };
    _webSocket = NetServices::webSockets().create(url + "/socket.io/", std::move(handlers));
    connected = false;
    // A part of a frame left by the previous socket must not be joined to the first bytes of the
    // new one. Clearing also stops a read still under way when a message handler reconnects.
    if (_packetReceiver) {
        _packetReceiver->clear();
    } else {
        // Made once, with the first socket. OnReceiveMessage is set only here, so a replacement
        // installed later stays in force for later sockets.
        _packetReceiver = std::make_unique<PacketReceiver>(
            cmdList_,
            [] {
                auto* mgr = SocketMgr::getInstance();
                return mgr ? mgr->playerID : int64_t{0};
            },
            [this](const std::string& reason) {
                // A protocol error takes the same road as a socket error; the reason goes in as
                // the message, with HTTP status 0.
                onError({reason, 0, {}});
            });
        OnReceiveMessage = [this](std::span<const uint8_t> bytes) {
            _packetReceiver->onRecvPacketMsg(bytes);
        };
    }
    // Opened last, when the handlers and the receiver are ready for whatever arrives.
    _webSocket->open();
}

void NetworkInterface::onOpen() {
    SCRIPT_HOOK(NetworkInterface, onOpen);
    tryConnecting = false;
    DebugTool::Log("networkInterface   连接成功================================");
    connected = true;
    if (onConnectCallback) onConnectCallback(true);
}

// A close starts no reconnect here. It only announces Disconnect, with connected already false,
// and drops the socket and sender.
void NetworkInterface::onClosed(uint16_t code, const std::string& message) {
    SCRIPT_HOOK(NetworkInterface, onClosed, code, message);
    DebugTool::Log(fmt::format("============-WebSocket closed! Code: {0} Message: {1}\n", code,
                               utf8::printable(message)));
    connected = false;
    Event::fireIn(eventName(GameNetEvent::Disconnect), {});
    reset();
}

// Reached from the socket and from the receiver's protocol errors. Both follow-up routines suspend
// before they reset the connection, so the socket is not destroyed by them during this call.
void NetworkInterface::onError(const engine::transport::WebSocketError& error) {
    SCRIPT_HOOK(NetworkInterface, onError, error);
    DebugTool::LogError("NetWorkInterface OnError===================================");
    const std::string reason = utf8::printable(error.message);
    const std::string httpReason = utf8::printable(error.httpReason);
    // With an empty message, status 503 and HTTP reason "Service Unavailable", the line reads
    // "game connection: HTTP 503 Service Unavailable".
    DebugTool::LogError(
        "game connection: " +
        (reason.empty() ? "HTTP " + std::to_string(error.httpStatus) + " " + httpReason : reason));
    if (!error.message.empty()) {
        DebugTool::Log(fmt::format("===========连接错误: {0}\n", reason));
    } else {
        DebugTool::Log("Unknown Error " + fmt::format("===========连接错误: {0} and Message: {1}\n",
                                                      error.httpStatus, httpReason));
    }
    connected = false;
    // Runs before the tests below, so a callback that changes autoReConnect or the connection
    // state also changes which road is taken.
    if (onConnectCallback) onConnectCallback(false);
    if (autoReConnect && loggingIn()) return loginSocketFailed();
    if (autoReConnect) reConnect();
}

bool NetworkInterface::loggingIn() const {
    SCRIPT_HOOK(NetworkInterface, loggingIn);
    auto* mgr = SocketMgr::getInstance();
    return mgr && mgr->curConState == ConnectState::CS_LOGIN;
}

void NetworkInterface::loginSocketFailed() {
    SCRIPT_HOOK(NetworkInterface, loginSocketFailed);
    // No reconnect routine: its mask would end the login's wait. The wait's time-out, already running,
    // takes the road of a login without answer; the failed socket goes at the next frame.
    if (auto* host = SocketMgr::getInstance())
        host->startRoutine(dropSocket(_webSocket.get()), life_.token());
}

// The pointer is only compared, never dereferenced, so it may be stale by then. If a connectTo has
// put another socket in place during the frame, the comparison fails and that one is kept.
rt::Routine NetworkInterface::dropSocket(const engine::transport::WebSocket* socket) {
    co_await rt::nextFrame();
    if (socket && _webSocket.get() == socket) reset();
}

void NetworkInterface::closeScoket() {
    SCRIPT_HOOK(NetworkInterface, closeScoket);
    _webSocket.reset();  // destroying the socket detaches its handlers and closes it
    connected = false;
}

// Unlike closeScoket this drops the sender too, with anything in its buffer; the next sendPacket
// makes a new one. No event is fired.
void NetworkInterface::reset() {
    SCRIPT_HOOK(NetworkInterface, reset);
    if (_webSocket) {
        DebugTool::Log("~~~~~~~~NetworkInterface::reset(), close socket from");
        closeScoket();
    }
    _webSocket.reset();
    _packetSender.reset();
    connected = false;
}

// Without a socket no event is fired, so a second close in a row is silent. The sender is kept, as
// it refers to this object and not to the socket.
void NetworkInterface::close() {
    SCRIPT_HOOK(NetworkInterface, close);
    if (!_webSocket) return;
    closeScoket();
    Event::fireIn("onDisconnected", {});
}

// Reconnects at once, without tryConnect's wait, in-game check or attempt count. The old socket is
// gone even if connectTo then returns early for a pending SDK login.
void NetworkInterface::onReConnect() {
    SCRIPT_HOOK(NetworkInterface, onReConnect);
    closeScoket();
    autoReConnect = true;
    connectTo(serverURL, onConnectCallback);
}

void NetworkInterface::reConnect() {
    SCRIPT_HOOK(NetworkInterface, reConnect);
    if (tryConnecting) return;
    // Hosted by the manager that owns this interface, on the core object.
    if (auto* host = SocketMgr::getInstance()) host->startRoutine(tryConnect(), life_.token());
}

rt::Routine NetworkInterface::tryConnect() {
    auto& netUi = NetServices::ui();
    if (tryConnecting || !netUi.windowsReady()) co_return;
    netUi.showNetLoading(false, false);
    tryConnecting = true;
    // During this second the flag is set, so further errors start no second routine.
    co_await rt::waitSeconds(1);
    reset();
    SocketMgr* mgr = SocketMgr::getInstance();
    if (!mgr) co_return;
    mgr->initReachNet();
    // Polls once a frame, without a time limit, until the network is reachable.
    while (mgr->curReachNet == ReachNet::RN_DISABLE) {
        mgr->initReachNet();
        co_await rt::nextFrame();
    }
    if (mgr->curConState != ConnectState::CS_INGAME) {
        // Not in game: no reconnect; don't leave the flag and the mask behind.
        tryConnecting = false;
        netUi.hideNetLoading();
        co_return;
    }
    const int32_t n = tryConnectNum;
    // Cleared before connectTo, because an error of the new socket calls reConnect, which returns
    // at once while the flag is set.
    tryConnecting = false;
    tryConnectNum = n + 1;
    // The count from before the increment is tested. Starting at 0, passes with n from 0 to 10
    // connect, which makes eleven, and the pass with n = 11 fires Disconnect instead.
    if (n > MAX_CONNECT_NUM) {
        Event::fireIn(eventName(GameNetEvent::Disconnect), {});
    } else {
        netUi.showNetLoading(true, false);
        connectTo(serverURL, onConnectCallback);
    }
}

void NetworkInterface::sendPacket(int32_t msgId, int64_t playerId, const google::protobuf::Message* message) {
    SCRIPT_HOOK(NetworkInterface, sendPacket, msgId, playerId, message);
    if (!valid()) throw std::invalid_argument("invalid socket!");
    // The sender keeps a reference to this object as its sink, so it must not outlive it.
    if (!_packetSender) _packetSender = std::make_unique<PacketSender>(*this);
    _packetSender->sendPacket(msgId, playerId, message);
}

// Goes past the frame sender: the bytes leave as they are, so they must already be a complete
// frame.
bool NetworkInterface::send(std::span<const uint8_t> bytes) {
    SCRIPT_HOOK(NetworkInterface, send, bytes);
    if (!valid()) throw std::invalid_argument("invalid socket!");
    return _webSocket->send(bytes);
}

bool NetworkInterface::valid() const {
    SCRIPT_HOOK(NetworkInterface, valid);
    return _webSocket && _webSocket->isOpen();
}

// Without a socket the bytes are dropped silently, and the socket's result is not passed on, so
// the frame sender counts them as sent either way.
void NetworkInterface::sendBinary(std::span<const uint8_t> bytes) {
    SCRIPT_HOOK(NetworkInterface, sendBinary, bytes);
    if (_webSocket) _webSocket->send(bytes);
}

}  // namespace vell::core
