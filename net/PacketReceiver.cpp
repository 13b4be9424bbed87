/*
 * Cuts arriving binary messages into frames, checks and decodes each, and hands the result to the
 * deliver callback. onRecvPacketMsg lets readFrames work directly on the arrived bytes when
 * nothing is waiting, and otherwise goes through the buffer and readNextMsg; both ways end in
 * dispatch. The callbacks may clear the receiver in the middle of a read, so the reading methods
 * compare generation_ before and after and stop when it has changed.
 */
#include "net/PacketReceiver.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstring>

#include "core/DebugTool.h"
#include "engine/script/MethodHooks.h"
#include "net/FrameFormat.h"
#include "net/MemoryStream.h"
#include "net/NetBroadcast.h"
#include "net/ProtoBuf.h"

namespace vell::core {

namespace {
// The command whose bodies are logged before decoding (world chat).
constexpr int32_t kLoggedBodyId = 71;
}  // namespace

// The registry is held by reference and must outlive the receiver. The player id is a function
// because it is asked again for each frame that gets that far.
PacketReceiver::PacketReceiver(const CmdList& cmdList, PlayerId playerId, ProtocolError onProtocolError,
                               Deliver deliver)
    : cmdList_(cmdList),
      playerId_(std::move(playerId)),
      onProtocolError_(std::move(onProtocolError)),
      deliver_(deliver ? std::move(deliver) : Deliver(broadcastNetListenner)),
      buffer_(static_cast<size_t>(RECV_BUFFER_MAX)) {}

// The new generation tells reads further up the stack to stop. Without it, readNextMsg would go on
// with wpos_ at 0: after 50 bytes taken, the unread count would come out as -50.
void PacketReceiver::clear() {
    SCRIPT_HOOK(PacketReceiver, clear);
    wpos_ = 0;
    ++generation_;
}

void PacketReceiver::resetBuff() {
    SCRIPT_HOOK(PacketReceiver, resetBuff);
    // Replaces the storage, so spans into the old buffer dangle; the changed generation keeps
    // readFrames from touching them again.
    buffer_ = std::vector<uint8_t>(static_cast<size_t>(RECV_BUFFER_MAX));
    wpos_ = 0;
    ++generation_;
}

void PacketReceiver::onRecvPacketMsg(std::span<const uint8_t> bytes) {
    SCRIPT_HOOK(PacketReceiver, onRecvPacketMsg, bytes);
    const uint64_t generation = generation_;
    size_t taken = 0;
    // Whole frames go straight from the arrived message while nothing waits in the buffer; only what
    // is left of a frame it ends in is copied.
    if (wpos_ == 0) {
        taken = readFrames(bytes);
        if (generation != generation_ || taken == kStopped) return;
    }
    // Say 40 bytes of a 60-byte frame are waiting and 30 arrive. All 70 are buffered, the frame is
    // dispatched and the last 10 move to the front.
    while (taken < bytes.size()) {
        const size_t n = std::min(static_cast<size_t>(writeFree()), bytes.size() - taken);
        // The length limit in readFrames equals the buffer's size, so a full buffer holds a whole
        // frame and readNextMsg makes room. If the limit were raised above it, this check would be
        // what ends the loop.
        if (n == 0) {
            protocolError("receive buffer full");
            return;
        }
        std::memcpy(buffer_.data() + wpos_, bytes.data() + taken, n);
        wpos_ += static_cast<int32_t>(n);
        taken += n;
        readNextMsg();
        if (generation != generation_) return;
    }
}

// The caller must have checked that 18 bytes are there. The fields are read in wire order, 2 + 4 +
// 4 + 8 bytes, and each read moves the pointer on, so the statements cannot be reordered.
PacketReceiver::MsgHead PacketReceiver::readHead(const uint8_t* at) {
    SCRIPT_HOOK(PacketReceiver, readHead, at);
    // Most significant byte first: 0x01 0x2C gives (1 << 8) | 44 = 300.
    const auto bigEndian = [&at](int width) {
        uint64_t v = 0;
        for (int i = 0; i < width; ++i) v = (v << 8) | *at++;
        return v;
    };
    MsgHead head{};
    head.header = static_cast<int16_t>(bigEndian(2));
    head.length = static_cast<int32_t>(bigEndian(4));
    head.msgID = static_cast<int32_t>(bigEndian(4));
    head.playerID = static_cast<int64_t>(bigEndian(8));
    return head;
}

size_t PacketReceiver::readFrames(std::span<const uint8_t> bytes) {
    SCRIPT_HOOK(PacketReceiver, readFrames, bytes);
    const uint64_t generation = generation_;
    size_t at = 0;
    while (bytes.size() - at >= static_cast<size_t>(HEAD_LENGTH)) {
        const MsgHead head = readHead(bytes.data() + at);
        if (head.header != HeadShort) {
            protocolError(fmt::format("bad frame magic {}", head.header));
            return kStopped;
        }
        // The length counts the header. A length of 0 would never move the loop forward, one below
        // 18 would leave dispatch no valid body, and one above the buffer's size could never be
        // completed there.
        if (head.length < HEAD_LENGTH || head.length > RECV_BUFFER_MAX) {
            protocolError(fmt::format("bad frame length {}", head.length));
            return kStopped;
        }
        // The incomplete frame is left to the caller, and its header is read again once more bytes
        // have come.
        if (bytes.size() - at < static_cast<size_t>(head.length)) break;
        const auto frame = bytes.subspan(at, static_cast<size_t>(head.length));
        at += frame.size();
        dispatch(head, frame);
        if (generation != generation_) return kStopped;
    }
    return at;
}

void PacketReceiver::readNextMsg() {
    SCRIPT_HOOK(PacketReceiver, readNextMsg);
    const size_t taken = readFrames(std::span<const uint8_t>(buffer_.data(), static_cast<size_t>(wpos_)));
    if (taken == kStopped) return;
    if (taken > 0) {
        const int32_t unread = wpos_ - static_cast<int32_t>(taken);
        // The ranges can overlap, hence memmove: with 30 bytes taken and 40 unread, bytes 30 to 69
        // move to 0 to 39.
        std::memmove(buffer_.data(), buffer_.data() + taken, static_cast<size_t>(unread));
        wpos_ = unread;
    }
}

// A failed check only returns. readFrames has already stepped past the frame, so reading goes on
// with the next one.
void PacketReceiver::dispatch(const MsgHead& head, std::span<const uint8_t> frame) {
    SCRIPT_HOOK(PacketReceiver, dispatch, head, frame);
    auto row = cmdList_.find(head.msgID);
    if (row == cmdList_.end()) {
        DebugTool::LogError(fmt::format("找不到协议实体是否有没有定义msgId = {0}", head.msgID));
        return;
    }
    if (row->second.msgId != head.msgID) {
        DebugTool::LogError(
            fmt::format("!!!!!协议号错误跟注册时不一致 =============clientID ={0}=ServerID={1}============ ",
                        row->second.msgId, head.msgID));
        return;
    }
    const int64_t playerID = playerId_ ? playerId_() : 0;
    if (head.playerID != playerID) {
        DebugTool::LogError(fmt::format(
            "返回的玩家ID是错误的errorID={0},rightID={1} 协议的PlayerID 玩家自己的不同，说明这条消息发错了",
            head.playerID, playerID));
        return;
    }
    // A frame of length 18 has an empty body, which decodes to a message with nothing set.
    const auto body = frame.subspan(static_cast<size_t>(HEAD_LENGTH));
    if (head.msgID == kLoggedBodyId && DebugTool::isOpen()) DebugTool::Log("byteArray=" + bytesText(body));
    MessagePtr message = ReadProtoBuf(body, *row->second.entityType);
    if (!message) {
        if (DebugTool::isOpen()) DebugTool::Log("byteArray=" + bytesText(body));
        DebugTool::LogError(fmt::format(
            "!!!!!协议数据解析失败 =============clientID ={0}=ServerID={1}============ ", row->second.msgId,
            head.msgID));
        return;
    }
    // Last on purpose of order: the callback may clear or refill the receiver, and nothing here
    // reads the frame after it.
    deliver_(row->second, std::move(message));
}

void PacketReceiver::protocolError(const std::string& reason) {
    SCRIPT_HOOK(PacketReceiver, protocolError, reason);
    DebugTool::LogError("PacketReceiver: protocol error, " + reason + "; the connection is reset");
    // Cleared before the callback, which then finds an empty receiver. The changed generation is
    // also how onRecvPacketMsg learns of an error found inside readNextMsg, which returns nothing.
    clear();
    if (onProtocolError_) onProtocolError_(reason);
}

}  // namespace vell::core
