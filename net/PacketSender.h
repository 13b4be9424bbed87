#pragma once
// The send buffer of one connection: writes a frame and hands it to the socket. A frame of more than
// half the buffer goes out as two binary messages, as the peer expects.

#include <google/protobuf/message.h>

#include <atomic>
#include <cstdint>
#include <span>
#include <vector>

#include "net/PacketSink.h"

namespace vell::core {

class PacketSender {
  public:
    explicit PacketSender(PacketSink& networkInterface);
    ~PacketSender();
    PacketSender(const PacketSender&) = delete;
    PacketSender& operator=(const PacketSender&) = delete;

    // Builds one frame (header and, when param is given, its encoding) and sends it. Always false:
    // what became of the frame is send's to log.
    bool sendPacket(int32_t msgID, int64_t playerID, const google::protobuf::Message* param);
    // Copies the bytes into the buffer and runs the send loop. True when sent or empty.
    bool send(std::span<const uint8_t> bytes);
    // Drops the send buffer; later sends are refused.
    void dispose();

    PacketSink& networkInterface() const { return sink_; }

  private:
    bool startSend();

    PacketSink& sink_;
    std::vector<uint8_t> buffer_;
    std::atomic<int32_t> wpos_{0};
    std::atomic<int32_t> spos_{0};
    std::atomic<int32_t> sending_{0};
};

}  // namespace vell::core
