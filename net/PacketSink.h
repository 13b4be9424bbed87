#pragma once
// Where the frame sender writes: the connection's WebSocket.

#include <cstdint>
#include <span>

namespace vell::core {

class PacketSink {
  public:
    virtual ~PacketSink() = default;
    // A socket exists and is open.
    virtual bool valid() const = 0;
    // Hands the bytes to the socket as one binary message.
    virtual void sendBinary(std::span<const uint8_t> bytes) = 0;
};

}  // namespace vell::core
