/*
 * Connects main-thread socket objects to sessions living on one I/O thread. The factory starts
 * that thread, which prepares the TLS context and then runs the io_context; create() parses the
 * address and pairs a socket with a plain, secure or invalid session. Socket calls are posted to
 * the io_context, and events come back through the Emitter. Sockets share ownership of the
 * factory's Impl, so the I/O thread outlasts the factory while a socket remains.
 */
#include "engine/transport/BeastWebSocket.h"

#include "engine/transport/BeastSession.h"

namespace engine::transport {

using namespace beast_session;

namespace beast_session {

std::shared_ptr<SessionBase> makePlainSession(net::io_context& ioc, WebSocketUrl url, Emitter emitter) {
    return std::make_shared<Session<false>>(ioc, nullptr, std::move(url), std::move(emitter));
}

}  // namespace beast_session

namespace {

// A socket whose address could not be read: opening it reports the error.
class InvalidSession final : public SessionBase {
  public:
    InvalidSession(std::string url, Emitter emitter) : url_(std::move(url)), emitter_(std::move(emitter)) {}
    // `open` stays false in this class, so send() on such a socket returns false.
    void start() override {
        emitter_.emit([message = "invalid WebSocket address: " + url_](WebSocketHandlers& h) {
            if (h.onError) h.onError({message, 0, {}});
        });
    }
    void closeGracefully() override {}
    void abort() override {}
    void write(std::vector<std::uint8_t>) override {}

  private:
    std::string url_;
    Emitter emitter_;
};

}  // namespace

struct BeastWebSocketFactory::Impl {
    net::io_context ioc;
    // Without this guard run() would return as soon as no socket had work pending, and later
    // sockets would get no I/O.
    net::executor_work_guard<net::io_context::executor_type> work{ioc.get_executor()};
    // Loading the system's certificates takes tens of milliseconds: the I/O thread does it first, and
    // only a secure connection waits for it.
    std::shared_future<std::shared_ptr<ssl::context>> tls;
    MainThreadPost post;
    std::thread thread;

    // stop() makes run() return without waiting for open connections, and it also holds if run()
    // hasn't started yet. The join must come before the members go, since the thread uses them.
    ~Impl() {
        work.reset();
        ioc.stop();
        if (thread.joinable()) thread.join();
    }
};

namespace {

class BeastWebSocket final : public WebSocket {
  public:
    BeastWebSocket(std::shared_ptr<BeastWebSocketFactory::Impl> impl, std::shared_ptr<Sink> sink,
                   std::shared_ptr<SessionBase> session)
        : impl_(std::move(impl)), sink_(std::move(sink)), session_(std::move(session)) {}

    ~BeastWebSocket() override {
        // This is the only lasting strong reference to the sink, so events already posted find it
        // gone. The session may live on until abort() has run.
        sink_.reset();
        net::post(impl_->ioc, [s = session_] { s->abort(); });
    }

    void open() override {
        net::post(impl_->ioc, [s = session_] { s->start(); });
    }
    void close() override {
        net::post(impl_->ioc, [s = session_] { s->closeGracefully(); });
    }
    bool isOpen() const override { return session_->open; }
    bool send(std::span<const std::uint8_t> bytes) override {
        if (!session_->open) return false;
        // The bytes are copied because the caller's span may be gone by the time the I/O thread
        // runs this. A true result means queued, not sent.
        net::post(impl_->ioc,
                  [s = session_, b = std::vector<std::uint8_t>(bytes.begin(), bytes.end())]() mutable {
                      s->write(std::move(b));
                  });
        return true;
    }

  private:
    // Declared first and so released last: the session's resolver and socket need the io_context
    // inside it.
    std::shared_ptr<BeastWebSocketFactory::Impl> impl_;
    std::shared_ptr<Sink> sink_;
    std::shared_ptr<SessionBase> session_;
};

}  // namespace

BeastWebSocketFactory::BeastWebSocketFactory(MainThreadPost post, std::shared_ptr<ssl::context> tls)
    : impl_(std::make_shared<Impl>()) {
    std::promise<std::shared_ptr<ssl::context>> ready;
    // The future and `post` are in place before the thread starts, so the thread finds a complete
    // Impl.
    impl_->tls = ready.get_future().share();
    impl_->post = std::move(post);
    impl_->thread =
        std::thread([impl = impl_.get(), tls = std::move(tls), ready = std::move(ready)]() mutable {
            if (!tls) {
                tls = std::make_shared<ssl::context>(ssl::context::tls_client);
                tls->set_default_verify_paths();
                tls->set_verify_mode(ssl::verify_peer);
            }
            ready.set_value(std::move(tls));
            impl->ioc.run();
        });
}

BeastWebSocketFactory::~BeastWebSocketFactory() = default;

std::unique_ptr<WebSocket> BeastWebSocketFactory::create(const std::string& url, WebSocketHandlers handlers) {
    auto sink = std::make_shared<Sink>(Sink{std::move(handlers)});
    Emitter emitter(impl_->post, sink);
    std::shared_ptr<SessionBase> session;
    if (auto parsed = parseWebSocketUrl(url)) {
        if (parsed->secure) {
            // Blocks until the I/O thread has the TLS context ready. The shared future keeps the
            // context alive for the raw pointer passed on.
            session = makeSecureSession(impl_->ioc, impl_->tls.get().get(), std::move(*parsed), emitter);
        } else {
            session = makePlainSession(impl_->ioc, std::move(*parsed), emitter);
        }
    } else {
        // A bad address still yields a socket; its error arrives through onError after open().
        session = std::make_shared<InvalidSession>(url, emitter);
    }
    return std::make_unique<BeastWebSocket>(impl_, std::move(sink), std::move(session));
}

}  // namespace engine::transport
