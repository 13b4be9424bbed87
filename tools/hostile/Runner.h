#pragma once
// Runs the sweep's programs side by side, each its screen and log into files of its folder, and tells
// a hang from a slow run on a loaded machine: a run is a hang when it has used more CPU time than its
// bound (the kernel's limit ends it), when it uses no CPU at all for a while (it waits on nothing that
// comes), or, as a backstop, when it has not ended after a generous time on the clock.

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
    std::filesystem::path dir;      // screen.txt (standard output) and log.txt (standard error) go here
    std::set<std::string> fields;   // what the run changed, for its findings
};

struct Limits {
    std::chrono::seconds cpu{600};   // CPU time of the whole process
    std::chrono::seconds idle{120};  // without any CPU time used
    std::chrono::seconds wall{3600};
};

// Runs every job, `jobs` at a time; `done` is told of each as it ends, in the order they end.
std::vector<RunResult> runAll(const std::vector<Job>& all, int jobs, const Limits& limits,
                              const std::function<void(std::size_t, const RunResult&)>& done);

}  // namespace hostile
