// The hostile-server sweep: plays the whole tour over the local server's scenario with one field of
// one message (or one field name across all messages) changed to each hostile value, each run in a
// process of its own, and reports sanitizer reports, crashes, hangs, memory growth, stopped tours and
// wrong texts in window lines. Exits 1 when it found anything.
//
// usage: hostile-sweep [--by field|name|sample] [--jobs N] [--only TEXT] [--batch N] [--work DIR] [--list]
//        hostile-sweep --play SCENARIO

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "tools/devserver/DevServer.h"
#include "tools/hostile/Findings.h"
#include "tools/hostile/Mutations.h"
#include "tools/hostile/Play.h"
#include "tools/hostile/Progress.h"
#include "tools/hostile/Runner.h"

namespace {

namespace fs = std::filesystem;
using hostile::Case;
using hostile::RunResult;

constexpr const char* kUsage =
    "usage: hostile-sweep [--by field|name|sample] [--jobs N] [--only TEXT] [--batch N] [--work DIR] "
    "[--list]\n"
    "       hostile-sweep --play SCENARIO\n";

struct Options {
    std::string by = "name";
    int jobs = 4;
    std::string only;
    std::size_t batch = 1;
    fs::path work = fs::temp_directory_path() / "vell-hostile-sweep";
    bool list = false;
};

// The sample's cases, `batch` of them played together in one run.
std::vector<Case> batched(const std::vector<Case>& cases, std::size_t batch) {
    if (batch <= 1) return cases;
    std::vector<Case> runs;
    for (std::size_t i = 0; i < cases.size(); i += batch) {
        Case run;
        for (std::size_t k = i; k < std::min(cases.size(), i + batch); ++k) {
            run.label += (run.label.empty() ? "" : "; ") + cases[k].label;
            run.edits.insert(run.edits.end(), cases[k].edits.begin(), cases[k].edits.end());
            run.fields.insert(cases[k].fields.begin(), cases[k].fields.end());
        }
        runs.push_back(std::move(run));
    }
    return runs;
}

int sweep(const std::string& self, const Options& options) {
    const nlohmann::json scenario = devserver::DevServer::defaultScenario();
    const auto sites = hostile::sitesOf(scenario);
    std::vector<Case> cases = options.by == "field"    ? hostile::fieldCases(scenario, sites)
                              : options.by == "sample" ? hostile::sampleCases(scenario, sites)
                                                       : hostile::nameCases(scenario, sites);
    if (!options.only.empty())
        std::erase_if(cases, [&](const Case& c) { return c.label.find(options.only) == std::string::npos; });
    cases = batched(cases, options.batch);
    if (options.list) {
        for (const auto& c : cases) std::printf("%s\n", c.label.c_str());
        return 0;
    }
    std::printf("hostile: %zu sites, %zu runs, %d at a time\n", sites.size(), cases.size(), options.jobs);
    std::fflush(stdout);
    fs::remove_all(options.work);
    std::vector<hostile::Job> jobs;
    const auto job = [&](const fs::path& dir, const nlohmann::json& s, std::set<std::string> fields) {
        fs::create_directories(dir);
        std::ofstream(dir / "scenario.json") << s.dump();
        jobs.push_back({{self, "--play", (dir / "scenario.json").string()}, dir, std::move(fields)});
    };
    job(options.work / "baseline", scenario, {});
    const auto base = hostile::runAll(jobs, 1, hostile::Limits{}, [](std::size_t, const RunResult&) {});
    const hostile::Baseline baseline = hostile::baselineOf(base[0]);
    const auto baseFindings = hostile::findings(base[0], baseline);
    if (baseline.tourSteps == 0 || !baseFindings.empty()) {
        std::printf("hostile: the unchanged scenario does not play the tour cleanly (see %s)\n",
                    (options.work / "baseline").c_str());
        for (const auto& f : baseFindings) std::printf("  %s\n", f.c_str());
        return 1;
    }
    const auto inSeconds = [](std::chrono::milliseconds ms) {
        return static_cast<double>(ms.count()) / 1000;
    };
    std::printf("hostile: the unchanged scenario plays %zu tour steps in %.1f s (%.1f s of CPU)\n",
                baseline.tourSteps, inSeconds(base[0].wall), inSeconds(base[0].cpu));
    // Its missing texts are faults too, reported once here; the runs report what is new in them.
    const auto missing = hostile::missingTexts(base[0]);
    for (const auto& f : missing) std::printf("  the unchanged scenario: %s\n", f.c_str());
    std::fflush(stdout);
    jobs.clear();
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const fs::path dir = options.work / ("case-" + std::to_string(i));
        job(dir, hostile::applied(scenario, cases[i]), cases[i].fields);
        std::ofstream(dir / "case.txt") << cases[i].label << "\n";
    }
    // A hang is told by the CPU time a run takes without its frames going on, which a loaded machine
    // stretches little; the clock, counted from its last progress too, is only a backstop.
    using std::chrono::seconds;
    const auto baseCpu = std::chrono::duration_cast<seconds>(base[0].cpu);
    const auto baseWall = std::chrono::duration_cast<seconds>(base[0].wall);
    const hostile::Limits limits{std::max(seconds(60), baseCpu * 8), seconds(60),
                                 std::max(seconds(900), baseWall * 40)};
    const auto started = std::chrono::steady_clock::now();
    std::size_t faulty = 0;
    std::size_t finished = 0;
    hostile::Progress progress(stdout, jobs.size(), ::isatty(STDOUT_FILENO) != 0);
    hostile::runAll(jobs, options.jobs, limits, [&](std::size_t i, const RunResult& r) {
        ++finished;
        const auto found = hostile::findings(r, baseline);
        if (found.empty()) {
            std::error_code ec;
            fs::remove_all(jobs[i].dir, ec);
        } else {
            ++faulty;
            progress.clear();
            std::printf("hostile: [%zu/%zu] %s (%s)\n", finished, jobs.size(), cases[i].label.c_str(),
                        jobs[i].dir.c_str());
            for (const auto& f : found) std::printf("  %s\n", f.c_str());
        }
        progress.update(finished, faulty);
    });
    progress.clear();
    const auto took =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started);
    std::printf("hostile: %zu runs in %.1f s, %d at a time\n", cases.size(), inSeconds(took), options.jobs);
    std::printf("hostile: %zu of %zu runs found faults\n", faulty, cases.size());
    return faulty == 0 && missing.empty() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool more = i + 1 < argc;
        if (arg == "--play" && more) return hostile::play(argv[++i]);
        if (arg == "--by" && more) {
            options.by = argv[++i];
            if (options.by != "field" && options.by != "name" && options.by != "sample") {
                std::fputs(kUsage, stderr);
                return 2;
            }
        } else if (arg == "--jobs" && more) {
            options.jobs = std::max(1, std::atoi(argv[++i]));
        } else if (arg == "--only" && more) {
            options.only = argv[++i];
        } else if (arg == "--batch" && more) {
            options.batch = static_cast<std::size_t>(std::max(1, std::atoi(argv[++i])));
        } else if (arg == "--work" && more) {
            options.work = argv[++i];
        } else if (arg == "--list") {
            options.list = true;
        } else {
            std::fputs(kUsage, stderr);
            return 2;
        }
    }
    return sweep(fs::canonical("/proc/self/exe").string(), options);
}
