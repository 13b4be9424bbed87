/*
 * Connects the WebSocket client to small servers on the loopback address and checks what its
 * handlers are told about opening, messages, closing and errors. The factory gets the poster of a
 * queue that the test pumps itself, so a test starts an action and then pumps until its Recorder
 * shows the outcome. Waits for an opening mostly accept an ended connection too, so that a failure
 * shows at once and not as a timeout. Address parsing is tested separately, with no server.
 */
#include <gtest/gtest.h>

#include <optional>

#include "TransportTestSupport.h"
#include "engine/transport/BeastWebSocket.h"
#include "engine/transport/WebSocketUrl.h"

namespace engine::transport {
namespace {

using namespace std::chrono_literals;
using Bytes = std::vector<std::uint8_t>;

// Echoes binary messages.
void serveWebSocket(test::tcp::socket& socket, test::LoopbackServer&) {
    // The stream wraps the socket by reference, so the server goes on owning it.
    test::websocket::stream<test::tcp::socket&> ws(socket);
    test::beast::error_code ec;
    ws.accept(ec);
    while (!ec) {
        // A new buffer for each round, since a read appends to what the buffer holds and the echo
        // would otherwise repeat earlier messages.
        test::beast::flat_buffer buffer;
        ws.read(buffer, ec);
        if (ec) return;
        // A Beast stream writes text messages unless told otherwise, and Recorder leaves its text
        // handler empty.
        ws.binary(true);
        ws.write(buffer.data(), ec);
    }
}

// Refuses the upgrade with 404.
void serveNotFound(test::tcp::socket& socket, test::LoopbackServer&) {
    test::beast::flat_buffer buffer;
    test::http::request<test::http::string_body> req;
    test::beast::error_code ec;
    // The whole upgrade request is read before the answer goes out, and the answer is plain HTTP:
    // no WebSocket stream is ever made here.
    test::http::read(socket, buffer, req, ec);
    test::http::response<test::http::string_body> res{test::http::status::not_found, req.version()};
    res.keep_alive(false);
    // Fills in the length header for the empty body, so the client can tell where the response
    // ends.
    res.prepare_payload();
    test::http::write(socket, res, ec);
}

struct Recorder {
    int opened = 0;
    std::vector<Bytes> binaries;
    std::optional<std::pair<std::uint16_t, std::string>> closed;
    std::optional<WebSocketError> error;

    // The handlers capture this, so the Recorder must stay in place for as long as the socket can
    // call them.
    WebSocketHandlers handlers() {
        return {[this] { ++opened; },
                {},
                [this](const Bytes& b) { binaries.push_back(b); },
                [this](std::uint16_t code, const std::string& reason) {
                    closed = {code, reason};
                },
                [this](const WebSocketError& e) { error = e; }};
    }
    // A connection can end in two ways, with a close code or with an error; waiting for either
    // keeps a test from pumping for the wrong one.
    bool ended() const { return closed || error; }
};

class WebSocketClientTest : public ::testing::Test {
  protected:
    // Only starts the opening. The socket is not open on return; the caller has to pump the queue
    // until rec.opened changes.
    std::unique_ptr<WebSocket> connect(const std::string& url) {
        auto socket = factory.create(url, rec.handlers());
        socket->open();
        return socket;
    }

    // Members are destroyed in reverse order, so the queue outlives the factory that was given its
    // poster. Sockets are locals of the tests and go before all of these.
    test::PumpedQueue queue;
    test::LoopbackServer server{serveWebSocket};
    BeastWebSocketFactory factory{queue.poster()};
    Recorder rec;
};

TEST_F(WebSocketClientTest, BinaryMessagesRoundTripAndCloseFromThisSide) {
    auto socket = connect(server.ws() + "/socket.io/");
    // Sending before the opening is done is refused, not put off: the first echo further down is
    // that of first, not of this byte.
    EXPECT_FALSE(socket->send(Bytes{1}));
    ASSERT_TRUE(queue.pumpUntil([&] { return rec.opened == 1 || rec.ended(); }));
    ASSERT_EQ(rec.opened, 1);
    EXPECT_TRUE(socket->isOpen());
    // The first message carries zero bytes, which text handling could cut short. The second is
    // 50000 bytes of value 7, too long for the one-byte length of a WebSocket frame; with braces
    // it would be just two elements.
    const Bytes first{0x71, 0xab, 0, 0}, second(50000, 7);
    EXPECT_TRUE(socket->send(first));
    EXPECT_TRUE(socket->send(second));
    ASSERT_TRUE(queue.pumpUntil([&] { return rec.binaries.size() == 2; }));
    EXPECT_EQ(rec.binaries[0], first);
    EXPECT_EQ(rec.binaries[1], second);
    socket->close();
    ASSERT_TRUE(queue.pumpUntil([&] { return rec.ended(); }));
    ASSERT_TRUE(rec.closed);
    // 1000 is the protocol's code for a normal closure.
    EXPECT_EQ(rec.closed->first, 1000);
    EXPECT_FALSE(rec.error);
    EXPECT_FALSE(socket->isOpen());
}

TEST_F(WebSocketClientTest, AMessageOverTheLimitIsRefusedWithItsReason) {
    auto socket = connect(server.ws() + "/");
    ASSERT_TRUE(queue.pumpUntil([&] { return rec.opened == 1 || rec.ended(); }));
    // 1 << 20 is 1048576, so this is the smallest size over the limit. The send itself is
    // accepted; the refusal comes when the echo arrives, and no part of the message reaches the
    // binary handler.
    EXPECT_TRUE(socket->send(Bytes((1 << 20) + 1, 7)));  // echoed back
    ASSERT_TRUE(queue.pumpUntil([&] { return rec.ended(); }));
    ASSERT_TRUE(rec.error);
    EXPECT_EQ(rec.error->message, "a message over 1048576 bytes was refused");
    EXPECT_TRUE(rec.binaries.empty());
}

TEST(WebSocketPeerEnds, CleanCloseAndDropAreTold) {
    struct Case {
        const char* control;
        bool expectClosed;
    };
    for (const Case c : {Case{"close", true}, Case{"drop", false}}) {
        test::PumpedQueue queue;
        // A peer that ends the connection on the client's first message.
        test::LoopbackServer server{[&](test::tcp::socket& socket, test::LoopbackServer&) {
            test::websocket::stream<test::tcp::socket&> ws(socket);
            test::beast::error_code ec;
            ws.accept(ec);
            test::beast::flat_buffer buffer;
            ws.read(buffer, ec);
            if (ec) return;
            if (c.expectClosed) {
                // The clean ending: a close frame with a code from the range left to applications,
                // and a reason, both of which must reach the client unchanged.
                ws.close(test::websocket::close_reason(static_cast<test::websocket::close_code>(4000), "bye"),
                         ec);
                test::beast::flat_buffer rest;
                ws.read(rest, ec);
            } else {
                // The connection goes without a close frame, so there is no code to report and the
                // client must give an error.
                socket.close(ec);
            }
        }};
        BeastWebSocketFactory factory{queue.poster()};
        Recorder rec;
        auto socket = factory.create(server.ws() + "/", rec.handlers());
        socket->open();
        ASSERT_TRUE(queue.pumpUntil([&] { return rec.opened == 1; })) << c.control;
        // The server waits in its read until this arrives, so the ending cannot come before the
        // opening was seen.
        socket->send(Bytes{1, 2, 3});
        ASSERT_TRUE(queue.pumpUntil([&] { return rec.ended(); })) << c.control;
        if (c.expectClosed) {
            ASSERT_TRUE(rec.closed) << c.control;
            EXPECT_EQ(rec.closed->first, 4000);
            EXPECT_EQ(rec.closed->second, "bye");
        } else {
            EXPECT_TRUE(rec.error) << c.control;
        }
        EXPECT_FALSE(socket->isOpen()) << c.control;
    }
}

TEST_F(WebSocketClientTest, FailedOpeningsReportAnError) {
    test::LoopbackServer refusing{serveNotFound};
    unsigned short freePort = 0;
    {
        // The server lives only to the end of this block. Its port number is kept, and by then
        // nothing listens there.
        test::LoopbackServer gone{[](test::tcp::socket&, test::LoopbackServer&) {}};
        freePort = gone.port();
    }
    struct Case {
        const char* name;
        std::string url;
        int httpStatus;
    };
    // The status is the server's only where an HTTP answer came back. The other three fail without
    // one and must report 0.
    const Case cases[] = {
        {"upgrade refused", refusing.ws() + "/socket.io/", 404},
        {"nobody listening", "ws://127.0.0.1:" + std::to_string(freePort) + "/", 0},
        {"tls to a plain server", "wss://127.0.0.1:" + std::to_string(server.port()) + "/", 0},
        {"not a websocket address", "http://127.0.0.1/", 0},
    };
    for (const auto& c : cases) {
        // Each case has its own Recorder, while queue, factory and servers are shared, so one
        // case's error cannot pass for the next one's.
        Recorder r;
        auto socket = factory.create(c.url, r.handlers());
        // Even an address with the wrong scheme gets this far: the error is expected through the
        // handler, not from create.
        socket->open();
        ASSERT_TRUE(queue.pumpUntil([&] { return r.ended(); })) << c.name;
        ASSERT_TRUE(r.error) << c.name;
        EXPECT_FALSE(r.error->message.empty()) << c.name;
        EXPECT_EQ(r.error->httpStatus, c.httpStatus) << c.name;
        EXPECT_EQ(r.opened, 0) << c.name;
    }
}

TEST_F(WebSocketClientTest, DestroyingASocketDetachesItsHandlers) {
    auto socket = connect(server.ws() + "/");
    ASSERT_TRUE(queue.pumpUntil([&] { return rec.opened == 1; }));
    socket->send(Bytes{9});
    socket.reset();
    // The echo of 9 may be on its way when the socket is destroyed. Pumping on for a while gives
    // it time to arrive, and neither it nor the ending may reach rec.
    queue.pumpFor(300ms);
    EXPECT_TRUE(rec.binaries.empty());
    EXPECT_FALSE(rec.ended());
}

TEST(WebSocketUrl, AddressesAreSplit) {
    struct Case {
        std::string url;
        bool valid;
        bool secure;
        std::string host, port, hostHeader, target;
    };
    // Without a port, ws gets 80 and wss 443, and the host header leaves it out; 9000 and 81,
    // written in the address, stay in the header. An IPv6 host loses its brackets in host but
    // keeps them in the header. A query straight after the host gets a slash in front, so ?q
    // becomes /?q. Port 99999 is over 65535 and 8a is not a number, so both are refused.
    const Case cases[] = {
        {"ws://127.0.0.1:9000/socket.io/", true, false, "127.0.0.1", "9000", "127.0.0.1:9000", "/socket.io/"},
        {"wss://game.example/socket.io/?a=1", true, true, "game.example", "443", "game.example",
         "/socket.io/?a=1"},
        {"WS://host", true, false, "host", "80", "host", "/"},
        {"ws://[::1]:81/x", true, false, "::1", "81", "[::1]:81", "/x"},
        {"ws://host?q", true, false, "host", "80", "host", "/?q"},
        {"http://host/", false, false, "", "", "", ""},
        {"ws://", false, false, "", "", "", ""},
        {"ws://host:99999/", false, false, "", "", "", ""},
        {"ws://host:8a/", false, false, "", "", "", ""},
        {"ws://[::1/", false, false, "", "", "", ""},
        {"no scheme", false, false, "", "", "", ""},
    };
    for (const auto& c : cases) {
        auto got = parseWebSocketUrl(c.url);
        ASSERT_EQ(got.has_value(), c.valid) << c.url;
        // A refused address yields no parts, so the empty fields of those cases are never
        // compared.
        if (!got) continue;
        EXPECT_EQ(got->secure, c.secure) << c.url;
        EXPECT_EQ(got->host, c.host) << c.url;
        EXPECT_EQ(got->port, c.port) << c.url;
        EXPECT_EQ(got->hostHeader, c.hostHeader) << c.url;
        EXPECT_EQ(got->target, c.target) << c.url;
    }
}

}  // namespace
}  // namespace engine::transport
