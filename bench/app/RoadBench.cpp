// The program's main job played headless against the local game server in this process, as `make run`
// plays it: fresh data folder, real sockets and files, frames paced at 60 a second, the login road and
// then the tour of every feature. The job runs once; each part (the road, then each tour step) is a
// benchmark of its own whose time is the part's length and whose counters are the part's longest
// frame, 99th percentile frame, main-thread CPU time per frame and its longest, and the process's peak
// resident memory during the part against its resident memory at the part's end.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "app/HeadlessClient.h"
#include "app/Tour.h"
#include "bench/BuiltFolders.h"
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

// Starts the peak resident memory (VmHWM) again from the current one.
void resetPeak() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

double threadCpuMs() {
    timespec t{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// One part of the job and what its frames took.
struct Part {
    std::string name;
    std::vector<double> frameMs, cpuMs;
    double seconds = 0, peak = 0, settled = 0;
    bool ok = false;
};

// The road and the tour's steps, in order; empty parts when the job stopped early.
struct Job {
    std::vector<Part> parts;
    std::string error;
};

Job playMainJob() {
    Job job;
    job.parts.emplace_back().name = "road";
    for (const auto& step : app::tourSteps()) job.parts.emplace_back().name = step.feature;
    const auto quiet = engine::runtime::Log::setOutput({});
    {
        vell::core::Run run;
        bench::BuiltFolders folders("vell-road-bench-");
        devserver::DevServer server(devserver::DevServer::defaultScenario());
        devserver::publishBuiltResources(server);
        std::size_t current = 0;
        auto partStart = Clock::now();
        const auto endPart = [&](bool ok) {
            Part& part = job.parts[current];
            part.ok = ok;
            part.seconds = std::chrono::duration<double>(Clock::now() - partStart).count();
            part.settled = statusMegabytes("VmRSS:");
            part.peak = statusMegabytes("VmHWM:");
            ++current;
            partStart = Clock::now();
            resetPeak();
        };
        // The tour says "tour: <feature> ok" (or "failed: ...") at the end of each step.
        app::HeadlessClient client(server.channelInfoUrl(), [&](std::string_view line) {
            if (!line.starts_with("tour: ") || current == 0 || current >= job.parts.size()) return;
            endPart(line == "tour: " + job.parts[current].name + " ok");
        });
        client.setPlayGuide(true);
        resetPeak();
        const auto start = Clock::now();
        auto next = start;
        while (current < job.parts.size()) {
            const double cpuBefore = threadCpuMs();
            const auto before = Clock::now();
            Part& part = job.parts[current];
            client.engine().tick();
            const auto after = Clock::now();
            part.frameMs.push_back(std::chrono::duration<double, std::milli>(after - before).count());
            part.cpuMs.push_back(threadCpuMs() - cpuBefore);
            if (current == 0 && client.inGame()) endPart(true);
            if (after - start > 600s) {
                job.error = "the job did not end within 600 s, in " + job.parts[current].name;
                break;
            }
            next += 16667us;
            if (next > after) std::this_thread::sleep_for(next - after);
        }
    }
    engine::runtime::Log::setOutput(quiet);
    return job;
}

// The job, played when a part's benchmark first asks for it.
const Job& mainJob() {
    static const Job job = playMainJob();
    return job;
}

void BM_MainJob(benchmark::State& state, std::size_t index) {
    const Job& job = mainJob();
    const Part& part = job.parts[index];
    for (auto _ : state) {
        if (part.frameMs.empty()) {
            state.SkipWithError(job.error.empty() ? "the part did not run" : job.error.c_str());
            break;
        }
        state.SetIterationTime(part.seconds);
    }
    if (part.frameMs.empty()) return;
    std::vector<double> frames = part.frameMs;
    std::sort(frames.begin(), frames.end());
    const std::size_t count = frames.size();
    double cpu = 0;
    for (double c : part.cpuMs) cpu += c;
    state.counters["ok"] = part.ok ? 1 : 0;
    state.counters["frames"] = static_cast<double>(count);
    state.counters["longest_frame_ms"] = frames.back();
    state.counters["p99_frame_ms"] =
        frames[static_cast<std::size_t>(std::ceil(0.99 * static_cast<double>(count))) - 1];
    state.counters["cpu_ms_per_frame"] = cpu / static_cast<double>(count);
    state.counters["longest_cpu_frame_ms"] = *std::max_element(part.cpuMs.begin(), part.cpuMs.end());
    state.counters["peak_MB"] = part.peak;
    state.counters["settled_MB"] = part.settled;
    state.counters["peak_per_settled"] = part.settled > 0 ? part.peak / part.settled : 0;
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    std::vector<std::string> names{"road"};
    for (const auto& step : app::tourSteps()) names.push_back("tour/" + step.feature);
    for (std::size_t i = 0; i < names.size(); ++i)
        benchmark::RegisterBenchmark(("BM_MainJob/" + names[i]).c_str(), BM_MainJob, i)
            ->Iterations(1)
            ->UseManualTime()
            ->Unit(benchmark::kSecond);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
