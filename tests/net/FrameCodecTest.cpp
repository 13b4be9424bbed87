// Frames: the receiver's reassembly and checks, the sender's buffer and split, and both together.

#include <google/protobuf/text_format.h>
#include <gtest/gtest.h>

#include "net/PacketReceiver.h"
#include "net/PacketSender.h"
#include "net/messages/ProtoColID.h"
#include "net/messages/ProtocolCMDList.h"
#include "net/messages/login.pb.h"
#include "net/messages/shop.pb.h"
#include "tests/net/NetTestSupport.h"

namespace {

using vell::core::EventHandler;
using vell::core::MethodTable;
using vell::test::Bytes;
using vell::test::concat;
using vell::test::encoded;
using vell::test::frame;

// The player id that the receiver under test is given as its own; a frame that carries another id
// is skipped.
constexpr int64_t kPlayer = 7;

// Records every message it receives as "Class(text)".
class Recorder : public EventHandler {
  public:
    const MethodTable& eventMethods() const override {
        static const MethodTable table{vell::core::method("onMessage", &Recorder::onMessage)};
        return table;
    }
    // Takes the general message class, so this one method can be registered for every message name
    // in the tests.
    void onMessage(const std::string& name, const google::protobuf::Message& m) {
        google::protobuf::TextFormat::Printer printer;
        printer.SetSingleLineMode(true);
        // Hides the filler that pingOfLength adds, so a long ping prints just like a short one.
        printer.SetHideUnknownFields(true);
        std::string text;
        printer.PrintToString(m, &text);
        // A single-line print can end with a space. Without it the text closes tightly, as in
        // "PingDataMsg(curTime: 5)", and a message with no fields set gives "PingDataMsg()".
        if (!text.empty() && text.back() == ' ') text.pop_back();
        got.push_back(name + "(" + text + ")");
    }
    std::vector<std::string> got;
};

Bytes ping(int32_t curTime, int64_t player = kPlayer) {
    moraline::PingDataMsg m;
    m.set_curtime(curTime);
    return frame(10, player, encoded(m));
}

// A ping frame of exactly n bytes: the time, then an unknown text field filling the rest.
Bytes pingOfLength(size_t n) {
    // In protobuf's encoding, 08 01 sets field 1 to 1, and 12 opens field 2 as a length-prefixed
    // value.
    Bytes body = {0x08, 0x01, 0x12};
    // Takes off the 18 header bytes, the three bytes above and two bytes of length. For n = 300
    // the fill is 277, and 18 + 3 + 2 + 277 is 300 again. n must be at least 23, or the unsigned
    // subtraction wraps round.
    const size_t fill = n - 18 - body.size() - 2;
    body.push_back(static_cast<uint8_t>(0x80 | (fill & 0x7F)));
    body.push_back(static_cast<uint8_t>(fill >> 7));
    body.resize(body.size() + fill, 'x');
    return frame(10, kPlayer, body);
}

// Takes from up to but not including to, so equal bounds give an empty message, which the boundary
// test relies on.
Bytes slice(const Bytes& b, size_t from, size_t to) {
    return Bytes(b.begin() + static_cast<ptrdiff_t>(from), b.begin() + static_cast<ptrdiff_t>(to));
}

class Receiving : public ::testing::Test {
  protected:
    void SetUp() override {
        // The receiver was constructed while this list was still empty, so it has to be filled
        // before the first frame arrives.
        ProtocolCMDList::initProtocol(cmdList);
        for (const char* name : {"PingDataMsg", "KickOutMsg", "LoginSuccessMsg"}) {
            vell::core::Event::registerIn(name, recorder, "onMessage");
        }
    }
    // Feeds one arrived message, then drains: what its frames delivered.
    std::vector<std::string> arrive(const Bytes& bytes) {
        // Emptied per arrival, so a caller that wants the messages of several pieces must join the
        // results itself.
        recorder.got.clear();
        receiver.onRecvPacketMsg(bytes);
        vell::core::Event::processInEvents();
        vell::core::Event::processOutEvents();
        return recorder.got;
    }

    vell::test::LogCapture log;
    vell::core::CmdList cmdList;
    Recorder recorder;
    std::vector<std::string> protocolErrors;
    // Declared last because members are built in order, and this one is given the command list and
    // a callback that writes to protocolErrors. The player id comes from a function, not as a
    // fixed value.
    vell::core::PacketReceiver receiver{cmdList, [] { return kPlayer; },
                                        [this](const std::string& why) { protocolErrors.push_back(why); }};
};

TEST_F(Receiving, ByteLevelCases) {
    // Header and body make 20 bytes for the first. The second has 21, because 300 takes two bytes
    // in protobuf's variable-length form; a cut at 19 therefore falls between the field's tag and
    // its value.
    const Bytes p5 = ping(5), p300 = ping(300);
    using V = std::vector<std::string>;
    struct Case {
        const char* what;
        std::vector<Bytes> arrivals;
        std::vector<V> delivered;  // per arrival
        size_t protocolErrors;
        // Null means that the log is not looked at, not that it must be empty.
        const char* loggedError;
    };
    // Two kinds of trouble are told apart. A foreign player, an unknown key or an undecodable body
    // costs that one frame, and the ping behind it is delivered. A wrong magic or a length outside
    // 18 to 40960 is a protocol error: the rest of that arrival is dropped, so the ping behind it
    // is missing, and the next arrival starts anew.
    const Case cases[] = {
        {"empty body", {frame(10, kPlayer)}, {{"PingDataMsg()"}}, 0, nullptr},
        {"header split 17 + 1",
         {slice(p5, 0, 17), slice(p5, 17, p5.size())},
         {{}, {"PingDataMsg(curTime: 5)"}},
         0,
         nullptr},
        {"body split",
         {slice(p300, 0, 19), slice(p300, 19, p300.size())},
         {{}, {"PingDataMsg(curTime: 300)"}},
         0,
         nullptr},
        {"two frames in one message",
         {concat({p5, frame(2, kPlayer)})},
         {{"PingDataMsg(curTime: 5)", "LoginSuccessMsg()"}},
         0,
         nullptr},
        {"foreign player id in the middle",
         {concat({ping(1), ping(2, 8), ping(3)})},
         {{"PingDataMsg(curTime: 1)", "PingDataMsg(curTime: 3)"}},
         0,
         "errorID=8,rightID=7"},
        {"unknown key",
         {concat({frame(9999, kPlayer), ping(1)})},
         {{"PingDataMsg(curTime: 1)"}},
         0,
         "msgId = 9999"},
        {"undecodable body",
         {concat({frame(10, kPlayer, {0x08}), ping(1)})},
         {{"PingDataMsg(curTime: 1)"}},
         0,
         "协议数据解析失败"},
        {"length 0", {concat({frame(10, kPlayer, {}, 0), ping(1)})}, {{}}, 1, "bad frame length 0"},
        {"length 17", {concat({frame(10, kPlayer, {}, 17), ping(1)})}, {{}}, 1, "bad frame length 17"},
        {"length 40961", {frame(10, kPlayer, {}, 40961)}, {{}}, 1, "bad frame length 40961"},
        {"wrong magic", {frame(10, kPlayer, {}, -1, 0x71AC)}, {{}}, 1, "bad frame magic"},
        {"the next message after a protocol error starts afresh",
         {concat({frame(10, kPlayer, {}, 0), ping(1)}), ping(2)},
         {{}, {"PingDataMsg(curTime: 2)"}},
         1,
         nullptr},
        {"a frame of 40960 bytes behind another, more than the free space",
         {concat({ping(1), pingOfLength(40960), ping(3)})},
         {{"PingDataMsg(curTime: 1)", "PingDataMsg(curTime: 1)", "PingDataMsg(curTime: 3)"}},
         0,
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one receiver, so leftovers of the previous case have to go first.
        receiver.clear();
        protocolErrors.clear();
        log.errors.clear();
        // The loop below indexes both lists with the same counter, so unequal lengths must stop
        // the test.
        ASSERT_EQ(c.arrivals.size(), c.delivered.size());
        for (size_t i = 0; i < c.arrivals.size(); ++i) EXPECT_EQ(arrive(c.arrivals[i]), c.delivered[i]) << i;
        EXPECT_EQ(protocolErrors.size(), c.protocolErrors);
        if (c.loggedError) {
            EXPECT_TRUE(log.errorContains(c.loggedError));
        }
        // Holds after protocol errors too: the bytes behind a bad frame are thrown away, not kept
        // for the next arrival.
        EXPECT_EQ(receiver.pending(), 0);
    }
}

TEST_F(Receiving, AnyMessageBoundariesGiveTheSameFrames) {
    // The frames have 20, 18, 22 and 300 bytes, 360 in all, so the cuts fall inside headers,
    // inside bodies and between frames.
    const Bytes stream = concat({ping(1), frame(2, kPlayer), ping(0x123456), pingOfLength(300)});
    const std::vector<std::string> expected = arrive(stream);
    ASSERT_EQ(expected.size(), 4u);
    for (size_t a = 0; a <= stream.size(); a += 7) {
        // Begins at a, so the middle piece can be empty, as the first is when a is 0. An empty
        // arrival must deliver nothing and disturb nothing.
        for (size_t b = a; b <= stream.size(); b += 13) {
            std::vector<std::string> got = arrive(slice(stream, 0, a));
            for (const auto& s : arrive(slice(stream, a, b))) got.push_back(s);
            for (const auto& s : arrive(slice(stream, b, stream.size()))) got.push_back(s);
            // Stops at the first difference, because bytes left over from one pair of cuts would
            // spoil the pairs after it.
            ASSERT_EQ(got, expected) << "cuts at " << a << " and " << b;
        }
    }
    EXPECT_TRUE(log.errors.empty());
}

TEST_F(Receiving, KickOutRunsTheQueuedHandlersAtOnce) {
    moraline::KickOutMsg kick;
    kick.set_type(7);
    // Calls the receiver directly and not through arrive, whose drain would hide which handlers
    // the receiver had run by itself.
    receiver.onRecvPacketMsg(
        concat({ping(1), frame(ProtoColID::U_LOGIN_OTHER_WHERE, kPlayer, encoded(kick)), ping(2)}));
    // Without a drain: the ping before it and the push itself have run; the ping after it waits.
    EXPECT_EQ(recorder.got, (std::vector<std::string>{"PingDataMsg(curTime: 1)", "KickOutMsg(type: 7)"}));
    vell::core::Event::processInEvents();
    EXPECT_EQ(recorder.got.back(), "PingDataMsg(curTime: 2)");
}

TEST_F(Receiving, AHandlerThatResetsTheConnectionEndsTheOldBytes) {
    // The push's handler resets the connection (as the login road does), keeping the buffer or taking a
    // fresh one; later frames of that message belong to the old socket.
    struct Resetter : EventHandler {
        Resetter(vell::core::PacketReceiver& r, bool fresh) : receiver(r), fresh(fresh) {}
        const MethodTable& eventMethods() const override {
            static const MethodTable table{vell::core::method("onKick", &Resetter::onKick)};
            return table;
        }
        // Runs while onRecvPacketMsg is still working through the arrival, because this push has
        // its handlers run at once. The receiver therefore loses or empties its buffer in the
        // middle of its own loop.
        void onKick(const moraline::KickOutMsg&) { fresh ? receiver.resetBuff() : receiver.clear(); }
        vell::core::PacketReceiver& receiver;
        bool fresh;
    };
    for (bool fresh : {false, true}) {
        SCOPED_TRACE(fresh ? "resetBuff" : "clear");
        recorder.got.clear();
        // Lives for one round, so its registration ends before the next round adds another.
        Resetter resetter{receiver, fresh};
        vell::core::Event::registerIn("KickOutMsg", resetter, "onKick");
        receiver.onRecvPacketMsg(concat({frame(5, kPlayer), ping(2)}));
        // Shows that the ping behind the push was dropped and is not merely waiting in the queue.
        vell::core::Event::processInEvents();
        EXPECT_EQ(recorder.got, (std::vector<std::string>{"KickOutMsg()"}));
        EXPECT_EQ(arrive(ping(3)), (std::vector<std::string>{"PingDataMsg(curTime: 3)"}));
    }
}

TEST_F(Receiving, AFreshBufferDropsAHalfFrame) {
    const Bytes big = pingOfLength(100);
    EXPECT_TRUE(arrive(slice(big, 0, 50)).empty());
    EXPECT_EQ(receiver.pending(), 50);
    receiver.resetBuff();
    EXPECT_EQ(receiver.pending(), 0);
    // The whole buffer is free again, and its size equals the longest frame that is accepted.
    EXPECT_EQ(receiver.writeFree(), 40960);
    // The 17 bytes at the end stop one short of a full header, so the fresh buffer must keep them
    // and join them to the next arrival.
    EXPECT_EQ(arrive(concat({ping(6), slice(big, 0, 17)})),
              (std::vector<std::string>{"PingDataMsg(curTime: 6)"}));
    EXPECT_EQ(arrive(slice(big, 17, big.size())), (std::vector<std::string>{"PingDataMsg(curTime: 1)"}));
    EXPECT_TRUE(log.errors.empty());
}

TEST_F(Receiving, WorldChatBodiesAreLoggedBeforeDecoding) {
    vell::core::DebugTool::isOpen() = true;
    // An incoming key is the remainder of the request's id by 10000: the ping goes out as 20010
    // and comes back as 10. The body bytes are logged in decimal, so 0x96 appears as 150.
    receiver.onRecvPacketMsg(frame(ProtoColID::S_SYNC_WORLD_TALK % 10000, kPlayer, {0x08, 0x96, 0x01}));
    EXPECT_TRUE(std::any_of(log.lines.begin(), log.lines.end(),
                            [](const std::string& l) { return l.ends_with(":byteArray=8 150 1 "); }));
}

// A socket that records the binary messages handed to it.
class FakeSocket : public vell::core::PacketSink {
  public:
    // Tests flip open to act out a lost connection.
    bool valid() const override { return open; }
    void sendBinary(std::span<const uint8_t> bytes) override {
        // Copies the bytes, because a span owns nothing and the sender may reuse the memory behind
        // it.
        sent.emplace_back(bytes.begin(), bytes.end());
    }
    bool open = true;
    std::vector<Bytes> sent;
};

class Sending : public ::testing::Test {
  protected:
    vell::test::LogCapture log;
    FakeSocket socket;
    vell::core::PacketSender sender{socket};
};

TEST_F(Sending, SplitsLongFramesAsThePeerExpects) {
    struct Case {
        size_t n;
        std::vector<size_t> messages;
        bool ok;
    };
    // Up to 10240 bytes go out as one message. In both split rows the first message has 20480 - n
    // bytes and the second the rest: 10241 gives 10239 and 2, and 20479 gives 1 and 20478. At
    // 20480 the frame is refused and nothing is sent.
    const Case cases[] = {
        {18, {18}, true},          {10240, {10240}, true}, {10241, {10239, 2}, true},
        {20479, {1, 20478}, true}, {20480, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        socket.sent.clear();
        Bytes data(c.n);
        // The pattern repeats only after 256 bytes, so swapped or shifted pieces would show when
        // the joined bytes are compared.
        for (size_t i = 0; i < c.n; ++i) data[i] = static_cast<uint8_t>(i * 31);
        EXPECT_EQ(sender.send(data), c.ok);
        std::vector<size_t> sizes;
        Bytes joined;
        for (const auto& m : socket.sent) {
            sizes.push_back(m.size());
            joined.insert(joined.end(), m.begin(), m.end());
        }
        EXPECT_EQ(sizes, c.messages);
        if (c.ok) {
            EXPECT_EQ(joined, data);
        }
    }
    EXPECT_TRUE(log.errorContains(
        "no space, Please adjust 'SEND_BUFFER_MAX'! data(20480) > space(20479), wpos=0, spos=0"));
}

TEST_F(Sending, WritesTheFrameHeaderBigEndian) {
    // Without a message the frame is the bare header. The result is false although the frame does
    // go out, as the count of two below confirms.
    EXPECT_FALSE(sender.sendPacket(ProtoColID::S_GAME_PING, 0x0102030405060708, nullptr))
        << "the send's result is not passed on";
    moraline::BuyShopReq buy;
    buy.set_id(1);
    buy.set_num(2);
    sender.sendPacket(ProtoColID::S_SHOP_BUY_ITEM, 9, &buy);
    ASSERT_EQ(socket.sent.size(), 2u);
    // Two bytes of magic, four of length (0x12 is 18), four of message id (0x4E2A is 20010) and
    // eight of player id, most significant byte first.
    EXPECT_EQ(socket.sent[0], (Bytes{0x71, 0xAB, 0, 0, 0, 0x12, 0, 0, 0x4E, 0x2A, 1, 2, 3, 4, 5, 6, 7, 8}));
    // The length counts the header as well: 18 + 4 bytes of body is 22, or 0x16.
    EXPECT_EQ(socket.sent[1],
              (Bytes{0x71, 0xAB, 0, 0, 0, 0x16, 0, 0, 0x4E, 0x5E, 0, 0, 0, 0, 0, 0, 0, 9, 0x08, 1, 0x10, 2}));
}

TEST_F(Sending, AClosedSocketDropsTheFrameAndLeavesTheSenderUsable) {
    socket.open = false;
    sender.sendPacket(ProtoColID::S_GAME_PING, kPlayer, nullptr);
    EXPECT_TRUE(socket.sent.empty());
    EXPECT_TRUE(log.errorContains("PacketSender::_asyncSend(): network interface invalid!"));
    socket.open = true;
    sender.sendPacket(ProtoColID::S_GAME_PING, kPlayer, nullptr);
    // Exactly one message: the frame dropped while the socket was closed is not kept and sent
    // later.
    EXPECT_EQ(socket.sent.size(), 1u);
}

TEST_F(Sending, AnOverLongMessageIsReportedAsDropped) {
    moraline::ClientInfoMsg info;
    // One tag byte, three length bytes and 20459 letters make a body of 20463, and the header
    // brings it to 20481, two more than the buffer can take.
    info.set_deviceid(std::string(20459, 'd'));  // frame of 20481 bytes
    sender.sendPacket(ProtoColID::Login, kPlayer, &info);
    EXPECT_TRUE(socket.sent.empty());
    EXPECT_TRUE(log.errorContains("发送的数据长度超过缓冲区的大小=========20481"));
}

TEST_F(Sending, TheLogShowsTheRequestWithoutItsSecrets) {
    vell::core::DebugTool::isOpen() = true;
    moraline::LoginReq login;
    login.set_userid(kPlayer);
    login.set_loginkey("k-123456");
    sender.sendPacket(ProtoColID::Login, kPlayer, &login);
    bool shown = false;
    for (const auto& line : log.lines) {
        EXPECT_EQ(line.find("k-123456"), std::string::npos) << line;
        // The request must still be named in the log; otherwise the check above would also pass if
        // nothing had been logged at all.
        shown = shown || line.find("sendPacket==========param==========LoginReq") != std::string::npos;
    }
    EXPECT_TRUE(shown);
}

TEST_F(Receiving, DecodesWhatTheSenderWrites) {
    FakeSocket socket;
    vell::core::PacketSender sender{socket};
    moraline::LoginSuccessMsg done;
    done.set_lastlogintime(-5);
    done.set_curtime(1700000000);
    sender.sendPacket(ProtoColID::U_LOGIN_SUCCESS, kPlayer, &done);
    moraline::ClientInfoMsg big;
    big.set_deviceid(std::string(15000, 'x'));
    // A body of another class under the same key: its text field means nothing to LoginSuccessMsg
    // and is hidden in print, so the result is "LoginSuccessMsg()". The frame has 15021 bytes and
    // goes out as 5459 and 9562, which the receiver must join again.
    sender.sendPacket(ProtoColID::U_LOGIN_SUCCESS, kPlayer, &big);  // two messages
    ASSERT_EQ(socket.sent.size(), 3u);
    std::vector<std::string> got;
    for (const auto& m : socket.sent) {
        // Cut to keep a failure readable; the longest expected text has 54 characters.
        for (const auto& s : arrive(m)) got.push_back(s.substr(0, 60));
    }
    EXPECT_EQ(got, (std::vector<std::string>{"LoginSuccessMsg(lastLoginTime: -5 curTime: 1700000000)",
                                             "LoginSuccessMsg()"}));
}

}  // namespace
