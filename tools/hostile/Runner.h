#pragma once
// Runs the sweep's programs side by side, each its screen and log into files of its folder, and tells
// a hang from a slow run on a loaded machine by the run's progress: a run writes what it has done so
// far (its frames) to progress.txt in its folder, and a run that keeps changing it is no hang, however
// long it takes. A run is a hang when it uses more CPU time than its bound without a change there (it
// spins), when it uses no CPU at all for a while (it waits on nothing that comes), or, as a backstop,
// when it has not changed its progress for a generous time on the clock.

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "tools/hostile/Findings.h"

namespace hostile {

struct Job {
    std::vector<std::string> argv;  // the program and its arguments
    std::filesystem::path dir;      // screen.txt (standard output), log.txt (standard error), progress.txt
    std::set<std::string> fields;   // what the run changed, for its findings
};

// Each counted from the run's last progress.
struct Limits {
    std::chrono::seconds cpu{600};   // CPU time of the whole process
    std::chrono::seconds idle{120};  // without any CPU time used
    std::chrono::seconds wall{3600};
};

// Runs every job, `jobs` at a time; `done` is told of each as it ends, in the order they end.
std::vector<RunResult> runAll(const std::vector<Job>& all, int jobs, const Limits& limits,
                              const std::function<void(std::size_t, const RunResult&)>& done);

}  // namespace hostile
