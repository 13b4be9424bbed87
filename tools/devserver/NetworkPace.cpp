/*
 * Counts the client's requests, opening sockets and messages at its transports and compares them
 * with the server's own counts to tell whether anything is still on its way. The counting
 * transports wrap the real ones and share one Counts object with NetworkPace. awaitQuiet polls the
 * differences until none exceeds what was already given up as gone, or until the main thread has
 * work waiting.
 */
#include "tools/devserver/NetworkPace.h"

#include <thread>

#include "content/resources/ResUpdate.h"
#include "engine/transport/BeastWebSocket.h"
#include "engine/transport/CurlHttpClient.h"
#include "net/NetServices.h"

namespace devserver {

namespace {

using namespace engine::transport;
using Counts = NetworkPace::Counts;

// Counts a request as open from send until its completion runs. The real client is made at the
// first send, so the main thread's post function is asked for then and not in the constructor.
class CountingHttp final : public HttpClient {
  public:
    explicit CountingHttp(std::shared_ptr<Counts> counts) : counts_(std::move(counts)) {}
    void send(HttpRequest request, Done done) override {
        if (!inner_) inner_ = std::make_unique<CurlHttpClient>(vell::core::NetServices::mainThreadPost());
        // Counted before the request is handed over, so that a completion can never lower the
        // count ahead of this.
        ++counts_->httpOpen;
        // The completion holds the counters itself and does not rely on this object. It lowers the
        // count before calling `done`, so a request started there is counted on its own.
        inner_->send(std::move(request), [counts = counts_, done = std::move(done)](HttpResponse r) {
            --counts->httpOpen;
            if (done) done(std::move(r));
        });
    }

  private:
    std::shared_ptr<Counts> counts_;
    std::unique_ptr<CurlHttpClient> inner_;
};

// Passes calls to the real socket and tracks whether it is still opening. The flag is shared with
// the handlers made in create, so whichever comes first, an event or destruction, ends the opening
// exactly once.
class CountingSocket final : public WebSocket {
  public:
    CountingSocket(std::unique_ptr<WebSocket> inner, std::shared_ptr<Counts> counts,
                   std::shared_ptr<bool> opening)
        : inner_(std::move(inner)), counts_(std::move(counts)), opening_(std::move(opening)) {}
    ~CountingSocket() override {
        // A socket dropped while still connecting may get no further event; without this it would
        // count as opening for good.
        if (*opening_) --counts_->socketsOpening;
        *opening_ = false;
    }
    void open() override {
        if (!*opening_) ++counts_->socketsOpening;
        *opening_ = true;
        inner_->open();
    }
    void close() override { inner_->close(); }
    bool isOpen() const override { return inner_->isOpen(); }
    bool send(std::span<const std::uint8_t> bytes) override {
        const bool queued = inner_->send(bytes);
        // Only messages the real socket accepted are counted, as a refused one would never be read
        // by the server and would be waited for in vain.
        if (queued) ++counts_->sent;
        return queued;
    }

  private:
    std::unique_ptr<WebSocket> inner_;
    std::shared_ptr<Counts> counts_;
    std::shared_ptr<bool> opening_;
};

class CountingWebSockets final : public WebSocketFactory {
  public:
    explicit CountingWebSockets(std::shared_ptr<Counts> counts) : counts_(std::move(counts)) {}
    std::unique_ptr<WebSocket> create(const std::string& url, WebSocketHandlers handlers) override {
        if (!inner_)
            inner_ = std::make_unique<BeastWebSocketFactory>(vell::core::NetServices::mainThreadPost());
        auto opening = std::make_shared<bool>(false);
        // Run by the open, closed and error handlers. The flag makes repeats harmless: an error
        // followed by a close lowers the count once.
        const auto settled = [counts = counts_, opening] {
            if (*opening) --counts->socketsOpening;
            *opening = false;
        };
        WebSocketHandlers counted;
        counted.onOpen = [settled, h = handlers.onOpen] {
            settled();
            if (h) h();
        };
        counted.onText = handlers.onText;
        counted.onBinary = [counts = counts_, h = handlers.onBinary](const std::vector<std::uint8_t>& bytes) {
            ++counts->received;
            if (h) h(bytes);
        };
        counted.onClosed = [settled, h = handlers.onClosed](std::uint16_t code, const std::string& reason) {
            settled();
            if (h) h(code, reason);
        };
        counted.onError = [settled, h = handlers.onError](const WebSocketError& e) {
            settled();
            if (h) h(e);
        };
        return std::make_unique<CountingSocket>(inner_->create(url, std::move(counted)), counts_, opening);
    }

  private:
    std::shared_ptr<Counts> counts_;
    std::unique_ptr<BeastWebSocketFactory> inner_;
};

}  // namespace

NetworkPace::NetworkPace() {
    vell::core::NetServices::setHttp(std::make_unique<CountingHttp>(counts_));
    vell::core::NetServices::setWebSockets(std::make_unique<CountingWebSockets>(counts_));
    vell::content::ResUpdate::setHttpClient(std::make_shared<CountingHttp>(counts_));
}

NetworkPace::Missing NetworkPace::missing(const DevServer& server) const {
    // With 2 requests open, 1 socket opening and 1 connection held on purpose, the first entry is
    // 2. With 5 messages sent and 4 read, the second is 1. With 1 push pending, 7 messages queued
    // and 6 received, the third is 2.
    const auto s = server.traffic();
    return {counts_->httpOpen + counts_->socketsOpening - s.held, counts_->sent - s.messagesRead,
            s.pushing + s.messagesQueued - counts_->received};
}

// Each direction is judged by itself, so a surplus in one cannot hide a message missing in
// another.
bool NetworkPace::quiet(const Missing& m) const {
    for (std::size_t i = 0; i < m.size(); ++i)
        if (m[i] > gone_[i]) return false;
    return true;
}

void NetworkPace::awaitQuiet(const DevServer& server, const engine::runtime::MainThreadQueue& queue,
                             std::chrono::milliseconds giveUp) {
    using Clock = std::chrono::steady_clock;
    // The loop below only ever lowers the gone counts: 2 gone and 1 missing now leaves 1, while 1
    // gone and 3 missing stays 1, so the 2 new ones are waited for.
    auto last = missing(server);
    // What was counted gone and has come after all is missing again when it is asked anew.
    for (std::size_t i = 0; i < last.size(); ++i)
        gone_[i] = std::max<std::int64_t>(0, std::min(gone_[i], last[i]));
    auto since = Clock::now();
    // This blocks the main thread, so work already queued for it could not run during the wait; it
    // ends the wait even when the network is not quiet.
    while (!quiet(last) && queue.pending() == 0) {
        std::this_thread::sleep_for(std::chrono::microseconds(100));
        const auto now = Clock::now();
        const auto seen = missing(server);
        // A server still handling what it read is slow, not lost: however busy the machine, no wait
        // for it gives up.
        if (seen != last || server.traffic().handling > 0) {
            // Any change restarts the period, so `giveUp` limits the time without progress and not
            // the whole wait.
            last = seen;
            since = now;
        } else if (now - since > giveUp) {
            // From here on these amounts no longer hold up a frame; later calls wait only for what
            // goes missing beyond them.
            gone_ = seen;
            return;
        }
    }
}

}  // namespace devserver
