#include "net/PacketReceiver.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstring>

#include "core/DebugTool.h"
#include "engine/script/MethodHooks.h"
#include "net/FrameFormat.h"
#include "net/NetBroadcast.h"
#include "net/ProtoBuf.h"

namespace vell::core {

namespace {
// The command whose bodies are logged before decoding (world chat).
constexpr int32_t kLoggedBodyId = 71;
}  // namespace

PacketReceiver::PacketReceiver(const CmdList& cmdList, PlayerId playerId, ProtocolError onProtocolError,
                               Deliver deliver)
    : cmdList_(cmdList),
      playerId_(std::move(playerId)),
      onProtocolError_(std::move(onProtocolError)),
      deliver_(deliver ? std::move(deliver) : Deliver(broadcastNetListenner)) {
    resetBuff();
}

void PacketReceiver::clear() {
    SCRIPT_HOOK(PacketReceiver, clear);
    rpos_ = 0;
    wpos_ = 0;
    stream_.rpos = 0;
    stream_.wpos = 0;
    stream_.updatePos();
    ++generation_;
}

void PacketReceiver::resetBuff() {
    SCRIPT_HOOK(PacketReceiver, resetBuff);
    buffer_ = std::make_shared<std::vector<uint8_t>>(static_cast<size_t>(RECV_BUFFER_MAX));
    stream_ = MemoryStream();
    stream_.initReader(buffer_);
    clear();
}

void PacketReceiver::onRecvPacketMsg(std::span<const uint8_t> bytes) {
    SCRIPT_HOOK(PacketReceiver, onRecvPacketMsg, bytes);
    const uint64_t generation = generation_;
    size_t taken = 0;
    while (taken < bytes.size()) {
        const size_t n = std::min(static_cast<size_t>(writeFree()), bytes.size() - taken);
        if (n == 0) {
            protocolError("receive buffer full");
            return;
        }
        std::memcpy(buffer_->data() + wpos_, bytes.data() + taken, n);
        wpos_ += static_cast<int32_t>(n);
        taken += n;
        readNextMsg();
        if (generation != generation_) return;
    }
}

PacketReceiver::MsgHead PacketReceiver::readHead(int32_t at) {
    SCRIPT_HOOK(PacketReceiver, readHead, at);
    stream_.rpos = at;
    stream_.wpos = wpos_;
    stream_.updatePos();
    MsgHead head{};
    head.header = stream_.ReadInt16();
    head.length = stream_.ReadInt32();
    head.msgID = stream_.ReadInt32();
    head.playerID = stream_.ReadInt64();
    return head;
}

void PacketReceiver::readNextMsg() {
    SCRIPT_HOOK(PacketReceiver, readNextMsg);
    const uint64_t generation = generation_;
    while (wpos_ - rpos_ >= HEAD_LENGTH) {
        const MsgHead head = readHead(rpos_);
        if (head.header != HeadShort) {
            protocolError(fmt::format("bad frame magic {}", head.header));
            return;
        }
        if (head.length < HEAD_LENGTH || head.length > RECV_BUFFER_MAX) {
            protocolError(fmt::format("bad frame length {}", head.length));
            return;
        }
        if (wpos_ - rpos_ < head.length) break;
        const int32_t start = rpos_;
        rpos_ += head.length;
        dispatch(head, start);
        if (generation != generation_) return;
    }
    if (rpos_ > 0) {
        const int32_t unread = wpos_ - rpos_;
        std::memmove(buffer_->data(), buffer_->data() + rpos_, static_cast<size_t>(unread));
        rpos_ = 0;
        wpos_ = unread;
    }
    stream_.rpos = rpos_;
    stream_.wpos = wpos_;
    stream_.updatePos();
}

void PacketReceiver::dispatch(const MsgHead& head, int32_t start) {
    SCRIPT_HOOK(PacketReceiver, dispatch, head, start);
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
    const std::span<const uint8_t> body(buffer_->data() + start + HEAD_LENGTH,
                                        static_cast<size_t>(head.length - HEAD_LENGTH));
    if (head.msgID == kLoggedBodyId && DebugTool::isOpen) DebugTool::Log("byteArray=" + bytesText(body));
    MessagePtr message = ReadProtoBuf(body, *row->second.entityType);
    if (!message) {
        if (DebugTool::isOpen) DebugTool::Log("byteArray=" + bytesText(body));
        DebugTool::LogError(fmt::format(
            "!!!!!协议数据解析失败 =============clientID ={0}=ServerID={1}============ ", row->second.msgId,
            head.msgID));
        return;
    }
    deliver_(row->second, std::move(message));
}

void PacketReceiver::protocolError(const std::string& reason) {
    SCRIPT_HOOK(PacketReceiver, protocolError, reason);
    DebugTool::LogError("PacketReceiver: protocol error, " + reason + "; the connection is reset");
    clear();
    if (onProtocolError_) onProtocolError_(reason);
}

}  // namespace vell::core
