// The hostile-server sweep: plays the whole tour over the local server's scenario with one field of
// one message (or one field name across all messages) changed to each hostile value, each run in a
// process of its own, and reports sanitizer reports, crashes, hangs, memory growth, stopped tours and
// wrong texts in window lines. Exits 1 when it found anything.
//
// usage: hostile-sweep [--by field|name|sample] [--jobs N] [--only TEXT] [--batch N] [--work DIR] [--list]
//        hostile-sweep --play SCENARIO

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tools/devserver/DevServer.h"
#include "tools/hostile/Findings.h"
#include "tools/hostile/Mutations.h"
#include "tools/hostile/Play.h"

extern char** environ;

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

std::string readAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

struct Child {
    pid_t pid = -1;
    std::size_t index = 0;
    fs::path dir;
    std::chrono::steady_clock::time_point started;
};

// Starts the program on the scenario in `dir`, its outputs beside it.
Child spawn(const std::string& self, const fs::path& dir, std::size_t index) {
    Child child{-1, index, dir, std::chrono::steady_clock::now()};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, (dir / "screen.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    posix_spawn_file_actions_addopen(&actions, 2, (dir / "log.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    const std::string scenario = (dir / "scenario.json").string();
    std::vector<char*> argv{const_cast<char*>(self.c_str()), const_cast<char*>("--play"),
                            const_cast<char*>(scenario.c_str()), nullptr};
    if (posix_spawn(&child.pid, self.c_str(), &actions, nullptr, argv.data(), environ) != 0) child.pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    return child;
}

// Runs every scenario, `jobs` at a time; a run that passes `limit` is killed as a hang.
std::vector<RunResult> runAll(const std::string& self, const std::vector<fs::path>& dirs, int jobs,
                              std::chrono::seconds limit,
                              const std::function<void(std::size_t, const RunResult&)>& done) {
    std::vector<RunResult> results(dirs.size());
    std::deque<std::size_t> waiting;
    for (std::size_t i = 0; i < dirs.size(); ++i) waiting.push_back(i);
    std::vector<Child> running;
    while (!waiting.empty() || !running.empty()) {
        while (!waiting.empty() && static_cast<int>(running.size()) < jobs) {
            const std::size_t i = waiting.front();
            waiting.pop_front();
            Child c = spawn(self, dirs[i], i);
            if (c.pid < 0) {
                results[i].exitCode = 127;
                done(i, results[i]);
                continue;
            }
            running.push_back(c);
        }
        for (auto it = running.begin(); it != running.end();) {
            int status = 0;
            rusage usage{};
            const pid_t got = ::wait4(it->pid, &status, WNOHANG, &usage);
            if (got == 0) {
                if (std::chrono::steady_clock::now() - it->started > limit) {
                    ::kill(it->pid, SIGKILL);
                    results[it->index].timedOut = true;
                }
                ++it;
                continue;
            }
            RunResult& r = results[it->index];
            if (got > 0) {
                if (WIFEXITED(status)) r.exitCode = WEXITSTATUS(status);
                if (WIFSIGNALED(status) && !r.timedOut) r.signal = WTERMSIG(status);
                r.maxRssKb = usage.ru_maxrss;
            }
            r.out = readAll(it->dir / "screen.txt");
            r.err = readAll(it->dir / "log.txt");
            done(it->index, r);
            it = running.erase(it);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return results;
}

// The sample's cases, `batch` of them played together in one run.
std::vector<Case> batched(const std::vector<Case>& cases, std::size_t batch) {
    if (batch <= 1) return cases;
    std::vector<Case> runs;
    for (std::size_t i = 0; i < cases.size(); i += batch) {
        Case run;
        for (std::size_t k = i; k < std::min(cases.size(), i + batch); ++k) {
            run.label += (run.label.empty() ? "" : "; ") + cases[k].label;
            run.edits.insert(run.edits.end(), cases[k].edits.begin(), cases[k].edits.end());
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
    std::vector<fs::path> dirs;
    const auto write = [&](const fs::path& dir, const nlohmann::json& s) {
        fs::create_directories(dir);
        std::ofstream(dir / "scenario.json") << s.dump();
        dirs.push_back(dir);
    };
    write(options.work / "baseline", scenario);
    const auto started = std::chrono::steady_clock::now();
    auto base = runAll(self, dirs, 1, std::chrono::seconds(600), [](std::size_t, const RunResult&) {});
    const auto baseSeconds =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - started);
    const hostile::Baseline baseline = hostile::baselineOf(base[0]);
    const auto baseFindings = hostile::findings(base[0], baseline);
    if (baseline.tourSteps == 0 || !baseFindings.empty()) {
        std::printf("hostile: the unchanged scenario does not play the tour cleanly (see %s)\n",
                    (options.work / "baseline").c_str());
        for (const auto& f : baseFindings) std::printf("  %s\n", f.c_str());
        return 1;
    }
    std::printf("hostile: the unchanged scenario plays %zu tour steps in %lld s\n", baseline.tourSteps,
                static_cast<long long>(baseSeconds.count()));
    std::fflush(stdout);
    dirs.clear();
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const fs::path dir = options.work / ("case-" + std::to_string(i));
        write(dir, hostile::applied(scenario, cases[i]));
        std::ofstream(dir / "case.txt") << cases[i].label << "\n";
    }
    const auto limit = std::max(std::chrono::seconds(120), baseSeconds * 6);
    std::size_t faulty = 0;
    std::size_t finished = 0;
    runAll(self, dirs, options.jobs, limit, [&](std::size_t i, const RunResult& r) {
        ++finished;
        const auto found = hostile::findings(r, baseline);
        if (found.empty()) {
            std::error_code ec;
            fs::remove_all(dirs[i], ec);
            return;
        }
        ++faulty;
        std::printf("hostile: [%zu/%zu] %s (%s)\n", finished, dirs.size(), cases[i].label.c_str(),
                    dirs[i].c_str());
        for (const auto& f : found) std::printf("  %s\n", f.c_str());
        std::fflush(stdout);
    });
    std::printf("hostile: %zu of %zu runs found faults\n", faulty, cases.size());
    return faulty == 0 ? 0 : 1;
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
