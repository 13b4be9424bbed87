#include "tools/hostile/Play.h"

#include <unistd.h>

#include <array>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <thread>

#include "app/Console.h"
#include "app/HeadlessClient.h"
#include "app/Tour.h"
#include "content/resources/ResUpdate.h"
#include "core/Run.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/MainThreadQueue.h"
#include "engine/transport/BeastWebSocket.h"
#include "engine/transport/CurlHttpClient.h"
#include "net/NetServices.h"
#include "tools/devserver/DevServer.h"
#include "tools/devserver/HotUpdateSite.h"

namespace hostile {

namespace fs = std::filesystem;

namespace {

// More game time than the whole tour takes, by far, and than any one step waits: a tour still
// running then, or without a step's end for that long, has stopped.
constexpr double kGameSecondsBound = 1500;
constexpr double kStepSecondsBound = 240;
// Game time after the last step, for what it left to settle.
constexpr double kSettleSeconds = 2;

void print(std::FILE* to, std::string_view line) {
    std::fprintf(to, "%.*s\n", static_cast<int>(line.size()), line.data());
}

// What the client has asked of the network and not had back yet, counted at its transports; the
// server counts the messages it has read and written.
struct Traffic {
    std::atomic<std::int64_t> httpOpen{0};
    std::atomic<std::int64_t> socketsOpening{0};
    std::atomic<std::int64_t> sent{0};
    std::atomic<std::int64_t> received{0};
};

using namespace engine::transport;

class CountingHttp final : public HttpClient {
  public:
    explicit CountingHttp(Traffic& traffic) : traffic_(traffic) {}
    void send(HttpRequest request, Done done) override {
        if (!inner_) inner_ = std::make_unique<CurlHttpClient>(vell::core::NetServices::mainThreadPost());
        ++traffic_.httpOpen;
        inner_->send(std::move(request), [&traffic = traffic_, done = std::move(done)](HttpResponse r) {
            --traffic.httpOpen;
            if (done) done(std::move(r));
        });
    }

  private:
    Traffic& traffic_;
    std::unique_ptr<CurlHttpClient> inner_;
};

class CountingSocket final : public WebSocket {
  public:
    CountingSocket(std::unique_ptr<WebSocket> inner, Traffic& traffic, std::shared_ptr<bool> opening)
        : inner_(std::move(inner)), traffic_(traffic), opening_(std::move(opening)) {}
    ~CountingSocket() override {
        if (*opening_) --traffic_.socketsOpening;
        *opening_ = false;
    }
    void open() override {
        if (!*opening_) ++traffic_.socketsOpening;
        *opening_ = true;
        inner_->open();
    }
    void close() override { inner_->close(); }
    bool isOpen() const override { return inner_->isOpen(); }
    bool send(std::span<const std::uint8_t> bytes) override {
        const bool queued = inner_->send(bytes);
        if (queued) ++traffic_.sent;
        return queued;
    }

  private:
    std::unique_ptr<WebSocket> inner_;
    Traffic& traffic_;
    std::shared_ptr<bool> opening_;
};

class CountingWebSockets final : public WebSocketFactory {
  public:
    explicit CountingWebSockets(Traffic& traffic) : traffic_(traffic) {}
    std::unique_ptr<WebSocket> create(const std::string& url, WebSocketHandlers handlers) override {
        if (!inner_)
            inner_ = std::make_unique<BeastWebSocketFactory>(vell::core::NetServices::mainThreadPost());
        auto opening = std::make_shared<bool>(false);
        const auto settled = [&traffic = traffic_, opening] {
            if (*opening) --traffic.socketsOpening;
            *opening = false;
        };
        WebSocketHandlers counted;
        counted.onOpen = [settled, h = handlers.onOpen] {
            settled();
            if (h) h();
        };
        counted.onText = handlers.onText;
        counted.onBinary = [&traffic = traffic_,
                            h = handlers.onBinary](const std::vector<std::uint8_t>& bytes) {
            ++traffic.received;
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
        return std::make_unique<CountingSocket>(inner_->create(url, std::move(counted)), traffic_, opening);
    }

  private:
    Traffic& traffic_;
    std::unique_ptr<BeastWebSocketFactory> inner_;
};

// Frames need not wait for the clock: the next one runs as soon as the network is quiet (nothing
// asked is still on its way) or has handed the main thread something to do, game time running at most
// twenty times as fast as the clock. A message lost on a
// closing connection would keep it from quiet: after a while without any change, what is still
// missing counts as gone.
class Pace {
  public:
    Pace(Traffic& traffic, const devserver::DevServer& server, const engine::runtime::MainThreadQueue& queue)
        : traffic_(traffic), server_(server), queue_(queue) {}

    void beforeFrame(double gameSeconds) {
        // Work on threads the counts cannot see (loads, file writes) keeps at least the share of real
        // time it had when every frame slept a millisecond.
        const auto due =
            started_ + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                           std::chrono::duration<double>(gameSeconds / kMostGameSecondsPerSecond));
        std::this_thread::sleep_until(due);
        auto last = missing();
        auto since = std::chrono::steady_clock::now();
        while (!quiet(last) && queue_.pending() == 0) {
            std::this_thread::sleep_for(std::chrono::microseconds(100));
            const auto now = std::chrono::steady_clock::now();
            const auto seen = missing();
            if (seen != last) {
                last = seen;
                since = now;
            } else if (now - since > kGiveUp) {
                gone_ = seen;
                return;
            }
        }
    }

  private:
    static constexpr auto kGiveUp = std::chrono::seconds(2);
    static constexpr double kMostGameSecondsPerSecond = 20;
    using Missing = std::array<std::int64_t, 4>;

    Missing missing() const {
        const auto server = server_.traffic();
        return {traffic_.httpOpen.load(), traffic_.socketsOpening.load(), traffic_.sent - server.messagesRead,
                server.messagesWritten - traffic_.received};
    }
    bool quiet(const Missing& m) const {
        for (std::size_t i = 0; i < m.size(); ++i)
            if (m[i] > gone_[i]) return false;
        return true;
    }

    Traffic& traffic_;
    const devserver::DevServer& server_;
    const engine::runtime::MainThreadQueue& queue_;
    Missing gone_{};
    std::chrono::steady_clock::time_point started_ = std::chrono::steady_clock::now();
};
}  // namespace

int play(const std::string& scenarioPath) {
    nlohmann::json scenario;
    {
        std::ifstream in(scenarioPath);
        if (!in) {
            std::fprintf(stderr, "hostile: cannot read %s\n", scenarioPath.c_str());
            return 2;
        }
        scenario = nlohmann::json::parse(in, nullptr, false);
        if (scenario.is_discarded()) {
            std::fprintf(stderr, "hostile: %s is no JSON\n", scenarioPath.c_str());
            return 2;
        }
    }
    // Beside the scenario, so that a run that dies leaves it with its other files.
    const fs::path root = fs::absolute(scenarioPath).parent_path() / "play";
    fs::remove_all(root);
    devserver::linkBuiltInResources(root / "builtin");
    fs::create_directories(root / "data");
    ::setenv("VELL_RESOURCES", (root / "builtin").c_str(), 1);
    ::setenv("VELL_DATA", (root / "data").c_str(), 1);
    Traffic traffic;
    {
        vell::core::Run run;
        vell::core::NetServices::setHttp(std::make_unique<CountingHttp>(traffic));
        vell::core::NetServices::setWebSockets(std::make_unique<CountingWebSockets>(traffic));
        vell::content::ResUpdate::setHttpClient(std::make_shared<CountingHttp>(traffic));
        app::openConsole(engine::runtime::LogLevel::Warning,
                         [](std::string_view line) { print(stderr, line); });
        devserver::DevServer server(scenario);
        devserver::publishBuiltResources(server);
        auto clock = std::make_unique<engine::runtime::FakeClock>();
        auto* fake = clock.get();
        engine::runtime::EngineServices services;
        services.clock = std::move(clock);
        const std::size_t steps = app::tourSteps().size();
        std::size_t ended = 0;
        app::HeadlessClient client(
            server.channelInfoUrl(),
            [&](std::string_view line) {
                print(stdout, line);
                ended += line.starts_with("tour: ");
            },
            std::move(services));
        client.setPlayGuide(true);
        Pace pace(traffic, server, *client.engine().mainThread());
        double t = 0;
        double settled = 0;
        double lastEnd = 0;
        std::size_t endedBefore = 0;
        while (t < kGameSecondsBound && t - lastEnd < kStepSecondsBound && settled < kSettleSeconds) {
            pace.beforeFrame(t);
            fake->advanceSeconds(0.02);
            client.tick(0.02);
            t += 0.02;
            if (ended != endedBefore) {
                endedBefore = ended;
                lastEnd = t;
            }
            if (ended >= steps) settled += 0.02;
        }
        std::printf("hostile: %zu of %zu tour steps ended after %.0f s of game time\n", ended, steps, t);
        std::fflush(stdout);
    }
    std::error_code ec;
    fs::remove_all(root, ec);
    return 0;
}

}  // namespace hostile
