#include "tools/hostile/Play.h"

#include <unistd.h>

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
#include "core/Run.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/MainThreadQueue.h"
#include "tools/devserver/DevServer.h"
#include "tools/devserver/HotUpdateSite.h"
#include "tools/devserver/NetworkPace.h"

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

// Frames need not wait for the clock: the next one runs as soon as the network is quiet or has handed
// the main thread something to do, game time running at most twenty times as fast as the clock, so
// that work on threads the network's counts cannot see (loads, file writes) keeps at least the share of
// real time it had when every frame slept a millisecond.
class Pace {
  public:
    Pace(devserver::NetworkPace& network, const devserver::DevServer& server,
         const engine::runtime::MainThreadQueue& queue)
        : network_(network), server_(server), queue_(queue) {}

    void beforeFrame(double gameSeconds) {
        const auto due =
            started_ + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                           std::chrono::duration<double>(gameSeconds / kMostGameSecondsPerSecond));
        std::this_thread::sleep_until(due);
        network_.awaitQuiet(server_, queue_);
    }

  private:
    static constexpr double kMostGameSecondsPerSecond = 20;

    devserver::NetworkPace& network_;
    const devserver::DevServer& server_;
    const engine::runtime::MainThreadQueue& queue_;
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
    {
        vell::core::Run run;
        devserver::NetworkPace network;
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
        Pace pace(network, server, *client.engine().mainThread());
        double t = 0;
        double settled = 0;
        double lastEnd = 0;
        std::size_t endedBefore = 0;
        const fs::path progress = fs::absolute(scenarioPath).parent_path() / "progress.txt";
        std::int64_t frames = 0;
        while (t < kGameSecondsBound && t - lastEnd < kStepSecondsBound && settled < kSettleSeconds) {
            pace.beforeFrame(t);
            fake->advanceSeconds(0.02);
            client.tick(0.02);
            t += 0.02;
            // What the sweep reads to tell a slow run from a stuck one.
            if (++frames % 50 == 0)
                std::ofstream(progress) << frames << " frames, " << ended << " tour steps\n";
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
