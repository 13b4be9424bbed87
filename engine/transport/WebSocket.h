#pragma once
// The engine's WebSocket service. Events arrive on the main thread; destroying a socket detaches
// its handlers and closes it without raising any further event.
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine::transport {

struct WebSocketError {
    std::string message;
    int httpStatus = 0;  // of the upgrade response, 0 when there was none
    std::string httpReason;
};

struct WebSocketHandlers {
    std::function<void()> onOpen;
    std::function<void(const std::string&)> onText;
    std::function<void(const std::vector<std::uint8_t>&)> onBinary;
    std::function<void(std::uint16_t code, const std::string& reason)> onClosed;
    std::function<void(const WebSocketError&)> onError;
};

class WebSocket {
  public:
    virtual ~WebSocket() = default;
    virtual void open() = 0;
    // Starts the closing handshake; `onClosed` follows.
    virtual void close() = 0;
    virtual bool isOpen() const = 0;
    // Queues one binary message; false when the socket is not open.
    virtual bool send(std::span<const std::uint8_t> bytes) = 0;
};

class WebSocketFactory {
  public:
    virtual ~WebSocketFactory() = default;
    // `url` is ws://host[:port]/path or wss://host[:port]/path.
    virtual std::unique_ptr<WebSocket> create(const std::string& url, WebSocketHandlers handlers) = 0;
};

}  // namespace engine::transport
