// The whole tour played by the sweep's player (`hostile-sweep --play`, a process of its own) over the
// unchanged scenario and over the scenarios whose every "reward", or every "heroList", is a list as
// long as a frame lets its message be, each a benchmark: its time is the run's CPU time, beside its
// time on the clock, the tour steps it ended and, for the longest lists, its CPU time against the
// unchanged tour's.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "tools/devserver/DevServer.h"
#include "tools/hostile/Findings.h"
#include "tools/hostile/Mutations.h"
#include "tools/hostile/Runner.h"

namespace {

namespace fs = std::filesystem;

struct Tour {
    hostile::RunResult result;
    std::size_t steps = 0;
    std::string error;
};

Tour play(const std::string& name, const nlohmann::json& scenario) {
    const fs::path dir =
        fs::temp_directory_path() / ("vell-long-lists-bench-" + std::to_string(::getpid())) / name;
    fs::remove_all(dir);
    fs::create_directories(dir);
    std::ofstream(dir / "scenario.json") << scenario.dump();
    const std::vector<hostile::Job> jobs{
        {{VELL_HOSTILE_SWEEP, "--play", (dir / "scenario.json").string()}, dir, {}}};
    Tour tour;
    tour.result =
        hostile::runAll(jobs, 1, hostile::Limits{}, [](std::size_t, const hostile::RunResult&) {})[0];
    tour.steps = hostile::baselineOf(tour.result).tourSteps;
    if (tour.result.exitCode != 0 || tour.result.signal != 0 || tour.result.timedOut)
        tour.error = "the run failed; its files are in " + dir.string();
    else
        fs::remove_all(dir);
    return tour;
}

const Tour& unchanged() {
    static const Tour tour = play("unchanged", devserver::DevServer::defaultScenario());
    return tour;
}

// The tour, in the folder `name`, over the sweep's case whose label starts with `label`.
Tour longest(const std::string& name, const std::string& label) {
    const nlohmann::json scenario = devserver::DevServer::defaultScenario();
    for (const auto& c : hostile::nameCases(scenario, hostile::sitesOf(scenario)))
        if (c.label.starts_with(label)) return play(name, hostile::applied(scenario, c));
    Tour none;
    none.error = "no case \"" + label + "\"";
    return none;
}

double seconds(std::chrono::milliseconds ms) {
    return static_cast<double>(ms.count()) / 1000;
}

void report(benchmark::State& state, const Tour& tour) {
    for (auto _ : state) {
        if (!tour.error.empty()) {
            state.SkipWithError(tour.error.c_str());
            break;
        }
        state.SetIterationTime(seconds(tour.result.cpu));
    }
    state.counters["cpu_s"] = seconds(tour.result.cpu);
    state.counters["wall_s"] = seconds(tour.result.wall);
    state.counters["tour_steps"] = static_cast<double>(tour.steps);
    state.counters["peak_MB"] = static_cast<double>(tour.result.maxRssKb) / 1024;
}

void BM_Tour_Unchanged(benchmark::State& state) {
    report(state, unchanged());
}

void reportLongest(benchmark::State& state, const Tour& tour) {
    report(state, tour);
    if (unchanged().result.cpu.count() > 0)
        state.counters["cpu_per_unchanged"] = seconds(tour.result.cpu) / seconds(unchanged().result.cpu);
}

void BM_Tour_EveryRewardListAtItsLongest(benchmark::State& state) {
    static const Tour tour = longest("longest-rewards", "every reward = a list as long as a frame allows");
    reportLongest(state, tour);
}

// The arena's finder and the union boss's fighters: rows the tour reads as drawn.
void BM_Tour_EveryHeroListAtItsLongest(benchmark::State& state) {
    static const Tour tour =
        longest("longest-hero-lists", "every heroList = a list as long as a frame allows");
    reportLongest(state, tour);
}

BENCHMARK(BM_Tour_Unchanged)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
BENCHMARK(BM_Tour_EveryRewardListAtItsLongest)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
BENCHMARK(BM_Tour_EveryHeroListAtItsLongest)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

}  // namespace
