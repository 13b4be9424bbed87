/*
 * Builds frames and pushes them through a fixed buffer to the sink. sendPacket puts the header and
 * encoded body together in a temporary stream, send copies that into the buffer, and startSend
 * passes it on in one or two pieces before returning. wpos_ and spos_ mark what is written and
 * what is sent, and sending_ admits one send loop at a time.
 */
#include "net/PacketSender.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "core/DebugTool.h"
#include "engine/script/MethodHooks.h"
#include "net/FrameFormat.h"
#include "net/MemoryStream.h"
#include "net/ProtoBuf.h"

namespace vell::core {

PacketSender::PacketSender(PacketSink& networkInterface)
    : sink_(networkInterface), buffer_(static_cast<size_t>(SEND_BUFFER_MAX)) {}

PacketSender::~PacketSender() {
    DebugTool::Log("PacketSender::~PacketSender(), destroyed!");
}

bool PacketSender::sendPacket(int32_t msgID, int64_t playerID, const google::protobuf::Message* param) {
    SCRIPT_HOOK(PacketSender, sendPacket, msgID, playerID, param);
    DebugTool::Log("sendPacket==========msgID==========" + std::to_string(msgID));
    DebugTool::Log("sendPacket==========PlayerID==========" + std::to_string(playerID));
    std::string body;
    // A null param is allowed and gives a frame of the header alone. An encoding failure throws
    // here, before anything has reached the buffer.
    if (param != nullptr) {
        if (DebugTool::isOpen()) DebugTool::Log("sendPacket==========param==========" + messageText(*param));
        body = WriteProtoBuf(*param);
    }
    MemoryStream stream;
    stream.initWriter();
    stream.WriteInt16(HeadShort);
    // The length covers the header too: a body of 100 bytes gives 118.
    stream.WriteInt32(static_cast<int32_t>(body.size()) + HEAD_LENGTH);
    stream.WriteInt32(msgID);
    stream.WriteInt64(playerID);
    stream.WriteByte(std::span(reinterpret_cast<const uint8_t*>(body.data()), body.size()));
    // The send's result is its own (logged there); the caller is told nothing.
    send(stream.data());
    stream.clear();
    return false;
}

bool PacketSender::send(std::span<const uint8_t> bytes) {
    SCRIPT_HOOK(PacketSender, send, bytes);
    const auto n = static_cast<int32_t>(bytes.size());
    if (n == 0) {
        DebugTool::Log("sendPacket==========error=return=========" + bytesText(bytes));
        return true;
    }
    // Besides refusing sends after dispose, this keeps the remainders below from dividing by zero.
    if (buffer_.empty()) {
        DebugTool::LogError("PacketSender::send(): the sender is disposed");
        return false;
    }
    // Each send starts at the front of the buffer, so bytes an earlier send left behind when the
    // sink was not valid are forgotten, not sent later.
    wpos_ = 0;
    spos_ = 0;
    const auto L = static_cast<int32_t>(buffer_.size());
    const int32_t w = wpos_ % L;
    const int32_t s = spos_ % L;
    // One byte stays free. With both positions at 0 the space is L - 1, so a buffer of 1000 takes
    // at most 999 bytes.
    const int32_t space = w >= s ? L - w + s - 1 : s - w - 1;
    if (n > space) {
        DebugTool::LogError("PacketSender::send(): no space, Please adjust 'SEND_BUFFER_MAX'! data(" +
                            std::to_string(n) + ") > space(" + std::to_string(space) + "), wpos=" +
                            std::to_string(wpos_.load()) + ", spos=" + std::to_string(spos_.load()));
        DebugTool::LogError("sendPacket=========发送的数据长度超过缓冲区的大小=========" + std::to_string(n));
        return false;
    }
    const int32_t first = std::min(n, L - w);
    std::memcpy(buffer_.data() + w, bytes.data(), static_cast<size_t>(first));
    if (first < n) std::memcpy(buffer_.data(), bytes.data() + first, static_cast<size_t>(n - first));
    wpos_.fetch_add(n);
    int32_t idle = 0;
    // Only the call that turns the flag from 0 to 1 runs the loop. Both exits of startSend put it
    // back to 0; a new exit must do the same, or later sends would be copied but never started.
    if (sending_.compare_exchange_strong(idle, 1)) return startSend();
    return true;
}

bool PacketSender::startSend() {
    SCRIPT_HOOK(PacketSender, startSend);
    DebugTool::Log("sendPacket=========_asyncSend=========");
    if (!sink_.valid()) {
        DebugTool::LogError("PacketSender::_asyncSend(): network interface invalid!");
        sending_ = 0;
        return false;
    }
    const auto L = static_cast<int32_t>(buffer_.size());
    while (true) {
        int32_t chunk = wpos_.load() - spos_.load();
        const int32_t offset = spos_.load() % L;
        // At offset 0 the limit is L - chunk, which causes the split. With L = 1000, 300 bytes go
        // out whole, but 600 are limited to 400, and the second pass sends the other 200 from
        // offset 400. The free byte kept by send makes the limit at least 1; at 0 the loop would
        // never end.
        const int32_t limit = offset > 0 ? L - offset : L - chunk;
        chunk = std::min(chunk, limit);
        DebugTool::Log(
            "<color=magenta>## PacketSender do sender now============================  ##</color>");
        sink_.sendBinary(std::span<const uint8_t>(buffer_.data() + offset, static_cast<size_t>(chunk)));
        // The sink reports no result, so the position moves on even if the socket did not take the
        // bytes.
        spos_.fetch_add(chunk);
        if (spos_.load() == wpos_.load()) {
            sending_.exchange(0);
            return true;
        }
    }
}

// The empty buffer is itself the mark that send tests for; there is no separate flag.
void PacketSender::dispose() {
    SCRIPT_HOOK(PacketSender, dispose);
    buffer_.clear();
    buffer_.shrink_to_fit();
}

}  // namespace vell::core
