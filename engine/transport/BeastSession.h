/*
 * Carries one WebSocket connection from name lookup to close as a chain of asynchronous steps:
 * resolve, TCP connect, TLS handshake for the secure variant, HTTP upgrade, then a read loop
 * beside a write queue. Completion handlers hold a shared_ptr to the session, so it lives until
 * its last pending operation has returned. The session's state has no lock: after construction its
 * methods must run on the I/O thread, and only `open` is meant to be read from elsewhere. A
 * connection ends in finish(), and its events travel through Emitter to the handlers on the main
 * thread.
 */
#pragma once
// The sessions of BeastWebSocketFactory: one connection's I/O on the factory's I/O thread, its
// events posted to the main thread. The plain and the secure session are compiled in files of their
// own, each a few minutes of the compiler's time under the sanitizers.

// clang-format off
#include <utility>  // before Asio: its awaitable.hpp needs std::exchange
// clang-format on

#include <openssl/ssl.h>

#include <atomic>
#include <boost/asio.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <chrono>
#include <deque>
#include <future>
#include <thread>
#include <type_traits>

#include "engine/transport/MainThreadPost.h"
#include "engine/transport/WebSocket.h"
#include "engine/transport/WebSocketUrl.h"

namespace engine::transport::beast_session {

namespace beast = boost::beast;
namespace net = boost::asio;
namespace ssl = boost::asio::ssl;
namespace websocket = boost::beast::websocket;
using tcp = net::ip::tcp;

// Used twice: TCP connect and TLS handshake share one span, then the HTTP upgrade gets its own, so
// a secure connection may take about 20 seconds after the name lookup.
constexpr auto kConnectTimeout = std::chrono::seconds(10);
// 1,048,576 bytes; a longer incoming message fails the connection.
constexpr std::size_t kMaxMessage = 1 << 20;

// Main-thread end of a socket: handlers live here and go away with the socket object.
struct Sink {
    WebSocketHandlers handlers;
};

// Holds the sink weakly, so a session still busy on the I/O thread doesn't keep the handlers of a
// destroyed socket alive.
class Emitter {
  public:
    Emitter(MainThreadPost post, std::weak_ptr<Sink> sink) : post_(std::move(post)), sink_(std::move(sink)) {}

    template <class F>
    void emit(F call) {
        post_([sink = sink_, call = std::move(call)] {
            // The sink is looked up when the posted call runs, not when it is posted, so events
            // already queued are dropped once the socket is gone. The lock also keeps the handlers
            // alive during the call, so one of them may destroy its own socket.
            if (auto s = sink.lock()) call(s->handlers);
        });
    }

  private:
    MainThreadPost post_;
    std::weak_ptr<Sink> sink_;
};

class SessionBase {
  public:
    virtual ~SessionBase() = default;
    virtual void start() = 0;
    virtual void closeGracefully() = 0;
    virtual void abort() = 0;
    virtual void write(std::vector<std::uint8_t> bytes) = 0;
    // Atomic because the I/O thread writes it while the socket object reads it on its caller's
    // thread.
    std::atomic<bool> open{false};
};

template <bool Secure>
class Session final : public SessionBase, public std::enable_shared_from_this<Session<Secure>> {
    using Stream = std::conditional_t<Secure, websocket::stream<beast::ssl_stream<beast::tcp_stream>>,
                                      websocket::stream<beast::tcp_stream>>;

  public:
    Session(net::io_context& ioc, ssl::context* tls, WebSocketUrl url, Emitter emitter)
        : resolver_(ioc), ws_(makeStream(ioc, tls)), url_(std::move(url)), emitter_(std::move(emitter)) {}

    // Needs a shared_ptr owner already in place, because shared_from_this() throws without one;
    // that rules out calling it from the constructor.
    void start() override {
        resolver_.async_resolve(
            url_.host, url_.port,
            [self = this->shared_from_this()](beast::error_code ec, tcp::resolver::results_type r) {
                self->onResolve(ec, r);
            });
    }

    void closeGracefully() override {
        if (finished_ || closing_) return;
        // Still connecting or not started: there is no WebSocket to shake hands on, so the
        // connection is dropped and a normal close (1000) is reported at once.
        if (!open) {
            finish();
            emitter_.emit([](WebSocketHandlers& h) {
                if (h.onClosed) h.onClosed(static_cast<std::uint16_t>(websocket::close_code::normal), "");
            });
            return;
        }
        // Set before async_close so that later write() calls are refused and onWrite() starts no
        // further message; messages still waiting in the outbox are not sent.
        closing_ = true;
        ws_.async_close(websocket::close_code::normal,
                        [self = this->shared_from_this()](beast::error_code) { self->onClosed(); });
    }

    // Ends the connection without an event, unlike closeGracefully().
    void abort() override {
        if (finished_) return;
        finish();
    }

    void write(std::vector<std::uint8_t> bytes) override {
        // Checked again here because the connection may have ended between the caller's own check
        // and this call reaching the I/O thread.
        if (finished_ || closing_ || !open) return;
        outbox_.push_back(std::move(bytes));
        // With a write in flight the message just waits; onWrite() picks it up.
        if (!writing_) writeNext();
    }

  private:
    static Stream makeStream(net::io_context& ioc, ssl::context* tls) {
        if constexpr (Secure) {
            return Stream(ioc, *tls);
        } else {
            (void)tls;
            return Stream(ioc);
        }
    }

    void onResolve(beast::error_code ec, const tcp::resolver::results_type& results) {
        if (finished_) return;
        if (ec) return fail(ec);
        // This timer is not renewed in onConnect(), so it also covers the TLS handshake.
        beast::get_lowest_layer(ws_).expires_after(kConnectTimeout);
        beast::get_lowest_layer(ws_).async_connect(
            results, [self = this->shared_from_this()](beast::error_code ec, const tcp::endpoint&) {
                self->onConnect(ec);
            });
    }

    void onConnect(beast::error_code ec) {
        if (finished_) return;
        if (ec) return fail(ec);
        if constexpr (Secure) {
            auto& tlsStream = ws_.next_layer();
            // Sends the host name in the TLS hello (SNI), which servers with several certificates
            // need in order to choose the right one.
            if (!SSL_set_tlsext_host_name(tlsStream.native_handle(), url_.host.c_str())) {
                return fail(
                    beast::error_code(static_cast<int>(::ERR_get_error()), net::error::get_ssl_category()));
            }
            // Verifying the chain alone would accept a valid certificate issued for a different
            // host; this ties it to the host being called.
            tlsStream.set_verify_callback(ssl::host_name_verification(url_.host));
            tlsStream.async_handshake(
                ssl::stream_base::client,
                [self = this->shared_from_this()](beast::error_code ec) { self->onTls(ec); });
        } else {
            onTls({});
        }
    }

    void onTls(beast::error_code ec) {
        if (finished_) return;
        if (ec) return fail(ec);
        // The websocket stream has timeouts of its own from here on, and the TCP stream's timer
        // must be off or it would cut the connection when it expired.
        beast::get_lowest_layer(ws_).expires_never();
        websocket::stream_base::timeout timeouts{};
        timeouts.handshake_timeout = kConnectTimeout;
        // A quiet connection stays up indefinitely: no idle limit and no pings from this side. The
        // handshake limit above also bounds the closing handshake.
        timeouts.idle_timeout = websocket::stream_base::none();
        timeouts.keep_alive_pings = false;
        ws_.set_option(timeouts);
        ws_.read_message_max(kMaxMessage);
        ws_.async_handshake(
            upgrade_, url_.hostHeader, url_.target,
            [self = this->shared_from_this()](beast::error_code ec) { self->onHandshake(ec); });
    }

    void onHandshake(beast::error_code ec) {
        if (finished_) return;
        if (ec) return fail(ec, true);
        // Outgoing messages are sent as binary frames; incoming ones can be of either kind, which
        // onRead() tells apart.
        ws_.binary(true);
        // Set before the event is posted, so that onOpen can already send.
        open = true;
        emitter_.emit([](WebSocketHandlers& h) {
            if (h.onOpen) h.onOpen();
        });
        readNext();
    }

    void readNext() {
        ws_.async_read(buffer_, [self = this->shared_from_this()](beast::error_code ec, std::size_t) {
            self->onRead(ec);
        });
    }

    void onRead(beast::error_code ec) {
        if (finished_) return;
        // While closing, any read error counts as the expected end of the stream and is reported
        // as a close, not as a failure.
        if (ec == websocket::error::closed || (ec && closing_)) return onClosed();
        if (ec) return fail(ec);
        // A flat_buffer keeps the message in one contiguous block, so a pointer and a size
        // describe all of it.
        auto data = buffer_.data();
        const auto* begin = static_cast<const std::uint8_t*>(data.data());
        if (ws_.got_text()) {
            std::string text(reinterpret_cast<const char*>(begin), data.size());
            emitter_.emit([text = std::move(text)](WebSocketHandlers& h) {
                if (h.onText) h.onText(text);
            });
        } else {
            std::vector<std::uint8_t> bytes(begin, begin + data.size());
            emitter_.emit([bytes = std::move(bytes)](WebSocketHandlers& h) {
                if (h.onBinary) h.onBinary(bytes);
            });
        }
        // Without this the next message would be appended to the one just delivered. The payload
        // was copied above, so the posted event doesn't depend on the buffer.
        buffer_.consume(buffer_.size());
        readNext();
    }

    // Beast allows one async_write at a time, hence the `writing_` flag. The message stays at the
    // front of the outbox while it is sent, because the operation only refers to its bytes;
    // pushing more onto the deque doesn't move it.
    void writeNext() {
        writing_ = true;
        ws_.async_write(
            net::buffer(outbox_.front()),
            [self = this->shared_from_this()](beast::error_code ec, std::size_t) { self->onWrite(ec); });
    }

    void onWrite(beast::error_code ec) {
        writing_ = false;
        if (finished_) return;
        if (ec) return closing_ ? onClosed() : fail(ec);
        outbox_.pop_front();
        if (!outbox_.empty() && !closing_) writeNext();
    }

    // Reached from the read loop, from a failed write and from async_close; whichever comes first
    // reports the close, and `finished_` silences the others.
    void onClosed() {
        if (finished_) return;
        auto reason = ws_.reason();
        // With no status code from the peer, 1000 is reported; a code such as 1001 is passed on as
        // it came.
        std::uint16_t code = reason.code == websocket::close_code::none
                                 ? static_cast<std::uint16_t>(websocket::close_code::normal)
                                 : static_cast<std::uint16_t>(reason.code);
        std::string text(reason.reason.data(), reason.reason.size());
        finish();
        emitter_.emit([code, text = std::move(text)](WebSocketHandlers& h) {
            if (h.onClosed) h.onClosed(code, text);
        });
    }

    void fail(beast::error_code ec, bool withUpgrade = false) {
        if (finished_) return;
        WebSocketError error{ec == websocket::error::message_too_big
                                 ? "a message over " + std::to_string(kMaxMessage) + " bytes was refused"
                                 : ec.message(),
                             0,
                             {}};
        // Only a failed upgrade asks for this: a server answering 403 instead of switching
        // protocols gives httpStatus 403 and its reason text.
        if (withUpgrade && upgrade_.result_int() != 0) {
            error.httpStatus = static_cast<int>(upgrade_.result_int());
            error.httpReason = std::string(upgrade_.reason());
        }
        finish();
        emitter_.emit([error = std::move(error)](WebSocketHandlers& h) {
            if (h.onError) h.onError(error);
        });
    }

    // Raises no event itself; callers emit theirs afterwards. Cancelling the lookup and closing
    // the socket make pending operations complete with an error, and their handlers then return at
    // the `finished_` check.
    void finish() {
        finished_ = true;
        open = false;
        outbox_.clear();
        resolver_.cancel();
        beast::error_code ignored;
        beast::get_lowest_layer(ws_).socket().close(ignored);
    }

    tcp::resolver resolver_;
    Stream ws_;
    WebSocketUrl url_;
    Emitter emitter_;
    beast::flat_buffer buffer_;
    websocket::response_type upgrade_;
    std::deque<std::vector<std::uint8_t>> outbox_;
    bool writing_ = false;
    bool closing_ = false;
    bool finished_ = false;
};

// The plain session (ws://) and the secure one (wss://, verified by `tls`).
std::shared_ptr<SessionBase> makePlainSession(net::io_context& ioc, WebSocketUrl url, Emitter emitter);
std::shared_ptr<SessionBase> makeSecureSession(net::io_context& ioc, ssl::context* tls, WebSocketUrl url,
                                               Emitter emitter);

}  // namespace engine::transport::beast_session
