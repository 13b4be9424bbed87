// The login road played headless against the local game server in this process, as `make run` plays
// it: fresh data folder, real sockets and files, frames paced at 60 a second, until two seconds after
// the street shows. Reports the process's peak and settled resident memory (read from its own
// counters once in the game) and the longest frame and the 99th percentile of the frames.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "app/HeadlessClient.h"
#include "core/Run.h"
#include "engine/runtime/Log.h"
#include "tools/devserver/DevServer.h"
#include "tools/devserver/HotUpdateSite.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// A "Vm...:" figure of /proc/self/status in megabytes; 0 when absent.
double statusMegabytes(std::string_view key) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.starts_with(key)) return std::stod(line.substr(key.size())) / 1024.0;
    return 0;
}

// The built-in resources as the program has them next to it, and an empty data folder.
struct Folders {
    Folders() {
        root = fs::temp_directory_path() / ("vell-road-bench-" + std::to_string(::getpid()));
        fs::remove_all(root);
        fs::create_directories(root / "builtin");
        fs::create_directories(root / "data");
        fs::create_directory_symlink(fs::path(VELL_DEVDATA_UI_PACKAGES) / "bnd", root / "builtin" / "bnd");
        fs::create_directory_symlink(VELL_DEVDATA_TABLES, root / "builtin" / "data");
        fs::create_directory_symlink(VELL_DEVDATA_EFFECTS, root / "builtin" / "Effects");
        ::setenv("VELL_RESOURCES", (root / "builtin").c_str(), 1);
        ::setenv("VELL_DATA", (root / "data").c_str(), 1);
    }
    ~Folders() {
        std::error_code ec;
        fs::remove_all(root, ec);
    }
    fs::path root;
};

void BM_LoginRoad(benchmark::State& state) {
    const auto quiet = engine::runtime::Log::setOutput({});
    double peak = 0, settled = 0, longest = 0, p99 = 0, road = 0;
    std::size_t count = 0;
    for (auto _ : state) {
        vell::core::Run run;
        Folders folders;
        devserver::DevServer server(devserver::DevServer::defaultScenario());
        devserver::publishBuiltResources(server);
        app::HeadlessClient client(server.channelInfoUrl(), [](std::string_view) {});

        std::vector<double> frames;
        const auto start = Clock::now();
        std::optional<Clock::time_point> inGame;
        auto next = start;
        while (!inGame || Clock::now() - *inGame < 2s) {
            const auto before = Clock::now();
            client.engine().tick();
            const auto after = Clock::now();
            frames.push_back(std::chrono::duration<double, std::milli>(after - before).count());
            if (!inGame && client.inGame()) inGame = after;
            if (!inGame && after - start > 60s) break;
            next += 16667us;
            if (next > after) std::this_thread::sleep_for(next - after);
        }
        if (!inGame) {
            state.SkipWithError("the road did not reach the game within 60 s");
            break;
        }
        settled = statusMegabytes("VmRSS:");
        peak = statusMegabytes("VmHWM:");
        road = std::chrono::duration<double>(*inGame - start).count();
        std::sort(frames.begin(), frames.end());
        count = frames.size();
        longest = frames.back();
        p99 = frames[static_cast<std::size_t>(std::ceil(0.99 * static_cast<double>(count))) - 1];
    }
    engine::runtime::Log::setOutput(quiet);
    state.counters["peak_MB"] = peak;
    state.counters["settled_MB"] = settled;
    state.counters["peak_per_settled"] = settled > 0 ? peak / settled : 0;
    state.counters["longest_frame_ms"] = longest;
    state.counters["p99_frame_ms"] = p99;
    state.counters["frames"] = static_cast<double>(count);
    state.counters["road_s"] = road;
}
BENCHMARK(BM_LoginRoad)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace
