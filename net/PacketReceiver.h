#pragma once
// The receive buffer of one connection: reassembles frames from the arriving binary messages, checks
// and decodes each whole frame as the class its registry row names, and hands it on in arrival order.
// A frame without row, with a foreign player id or an undecodable body is logged and skipped; a bad
// header (magic, or a length outside 18..40960) is a protocol error that empties the buffer.

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "engine/script/MethodHooks.h"
#include "net/EventHandler.h"
#include "net/messages/ProcolData.h"

namespace vell::core {

class PacketReceiver {
  public:
    struct MsgHead {
        int16_t header;
        int32_t length;
        int32_t msgID;
        int64_t playerID;
    };

    // The player id that every arriving frame must carry.
    using PlayerId = std::function<int64_t()>;
    // Told of a protocol error; the connection resets its socket as after a socket error.
    using ProtocolError = std::function<void(const std::string& reason)>;
    // Receives each decoded frame; by default broadcastNetListenner.
    using Deliver = std::function<void(const ProcolData& row, MessagePtr message)>;

    PacketReceiver(const CmdList& cmdList, PlayerId playerId, ProtocolError onProtocolError,
                   Deliver deliver = {});
    PacketReceiver(const PacketReceiver&) = delete;
    PacketReceiver& operator=(const PacketReceiver&) = delete;

    // Takes one arrived binary message of any size.
    void onRecvPacketMsg(std::span<const uint8_t> bytes);
    // Empties the buffer (a new socket, or a protocol error).
    void clear();
    // The same with a fresh buffer.
    void resetBuff();
    int32_t writeFree() const {
        SCRIPT_HOOK(PacketReceiver, writeFree);
        return static_cast<int32_t>(buffer_.size()) - wpos_;
    }
    // Bytes waiting for the rest of their frame.
    int32_t pending() const { return wpos_; }

  private:
    // What readFrames returns when a protocol error or a handler's reset ended the reading.
    static constexpr size_t kStopped = static_cast<size_t>(-1);

    // Dispatches the frames in the buffer and keeps the rest at its start.
    void readNextMsg();
    // Dispatches the whole frames at the start of `bytes`; the bytes they took, or kStopped.
    size_t readFrames(std::span<const uint8_t> bytes);
    // The 18-byte header at `at`.
    MsgHead readHead(const uint8_t* at);
    void dispatch(const MsgHead& head, std::span<const uint8_t> frame);
    void protocolError(const std::string& reason);

    const CmdList& cmdList_;
    PlayerId playerId_;
    ProtocolError onProtocolError_;
    Deliver deliver_;
    // The start of a frame the arrived messages have not completed yet; empty between frames.
    std::vector<uint8_t> buffer_;
    int32_t wpos_ = 0;
    // Changes at every clear, so a dispatch notices a reset made by a handler.
    uint64_t generation_ = 0;
};

}  // namespace vell::core
