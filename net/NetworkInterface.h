#pragma once
// One WebSocket of the game connection with its frame sender and receiver, its connect callback and
// its reconnect routine.
#include <google/protobuf/message.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>

#include "engine/runtime/Lifetime.h"
#include "engine/runtime/Routine.h"
#include "engine/transport/WebSocket.h"
#include "net/EventHandler.h"
#include "net/PacketReceiver.h"
#include "net/PacketSender.h"
#include "net/PacketSink.h"

namespace vell::core {

class NetworkInterface : public EventHandler, public PacketSink {
  public:
    using ConnectCallback = std::function<void(bool success)>;

    static constexpr int32_t MAX_CONNECT_NUM = 10;

    explicit NetworkInterface(const CmdList& cmdList);
    ~NetworkInterface() override;

    std::function<void(std::span<const uint8_t>)> OnReceiveMessage;
    bool connected = false;
    bool autoReConnect = true;
    int32_t tryConnectNum = 0;
    ConnectCallback onConnectCallback;
    std::string serverURL;
    bool tryConnecting = false;

    void connectTo(const std::string& url, ConnectCallback callback);
    void createSocket(const std::string& url);
    // Detaches the socket's handlers, then closes and drops it: no socket event follows.
    void closeScoket();
    void reset();
    void close();
    void onReConnect();
    void reConnect();
    engine::runtime::Routine tryConnect();
    // Throws std::invalid_argument "invalid socket!" when no socket is open.
    void sendPacket(int32_t msgId, int64_t playerId, const google::protobuf::Message* message);
    bool send(std::span<const uint8_t> bytes);

    engine::transport::WebSocket* webSocket() const { return _webSocket.get(); }
    PacketReceiver* packetReceiver() const { return _packetReceiver.get(); }
    bool valid() const override;
    void sendBinary(std::span<const uint8_t> bytes) override;

    const MethodTable& eventMethods() const override;

  private:
    void onOpen();
    void onClosed(uint16_t code, const std::string& message);
    void onError(const engine::transport::WebSocketError& error);
    // Whether the connection state is CS_LOGIN.
    bool loggingIn() const;
    // A socket error while logging in.
    void loginSocketFailed();
    // Resets the connection at the next frame if `socket` is still its socket.
    engine::runtime::Routine dropSocket(const engine::transport::WebSocket* socket);

    const CmdList& cmdList_;
    std::unique_ptr<engine::transport::WebSocket> _webSocket;
    std::unique_ptr<PacketReceiver> _packetReceiver;
    std::unique_ptr<PacketSender> _packetSender;
    engine::runtime::Lifetime life_;  // its routines, hosted by the socket manager, end with it
};

}  // namespace vell::core
