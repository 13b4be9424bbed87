/*
 * Starts jobs as child processes and polls them from one thread until all have ended. runAll()
 * keeps up to `jobs` of them going through spawn(), and each round it either reaps a child with
 * wait4 or compares its CPU time and progress.txt with the limits. A child past a limit is killed
 * but stays in the list until a later round reaps it, so both ways of ending fill the result in
 * the same place.
 */
#include "tools/hostile/Runner.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <deque>
#include <fstream>
#include <optional>
#include <sstream>
#include <thread>

extern char** environ;

namespace hostile {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

// A file that cannot be opened gives an empty text, which matches a new Child's empty progress, so
// a run that has written nothing yet does not count as having moved.
std::string readAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The CPU time the process has used so far, all its threads together; none once it is gone.
std::optional<std::chrono::milliseconds> cpuTime(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string stat((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The name stands in parentheses and may itself hold spaces or parentheses, so the fields are
    // counted from the last one.
    const auto close = stat.rfind(')');
    if (close == std::string::npos) return std::nullopt;
    std::istringstream fields(stat.substr(close + 2));
    std::string skip;
    // After the name: state and ten more fields, then user and system time in clock ticks.
    for (int i = 0; i < 11; ++i) fields >> skip;
    long long user = 0;
    long long system = 0;
    if (!(fields >> user >> system)) return std::nullopt;
    static const long ticks = ::sysconf(_SC_CLK_TCK);
    // With 100 ticks a second, 150 ticks become 1500 ms.
    return std::chrono::milliseconds((user + system) * 1000 / ticks);
}

// What the polling loop remembers of one running process; `index` is its place in both the jobs
// and the results.
struct Child {
    pid_t pid = -1;
    std::size_t index = 0;
    Clock::time_point started;
    std::chrono::milliseconds cpu{0};
    Clock::time_point cpuMoved;
    std::string progress;  // what progress.txt said last
    Clock::time_point progressed;
    std::chrono::milliseconds cpuAtProgress{0};
    // Empty until a limit is passed; once set, it also keeps the limits from being tested again.
    std::string hang;  // why it was ended as a hang
};

// Returns a child with pid -1 when the process could not be started.
Child spawn(const Job& job, std::size_t index) {
    Child child;
    child.index = index;
    child.started = child.cpuMoved = child.progressed = Clock::now();
    // A file left by an earlier run in this folder would be taken for this run's first progress.
    fs::remove(job.dir / "progress.txt");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, (job.dir / "screen.txt").c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, (job.dir / "log.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    std::vector<char*> argv;
    // The pointers borrow the job's strings, which outlive the call. argv[0] must be a path, since
    // posix_spawn does not search PATH.
    for (const auto& a : job.argv) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    if (posix_spawn(&child.pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) child.pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    return child;
}

std::string inSeconds(std::chrono::seconds s) {
    return std::to_string(s.count()) + " s";
}

}  // namespace

// Results are indexed like `all`, whatever order the runs end in, and `done` is called on the
// caller's thread. `jobs` must be at least 1, or nothing would start and the loop would not end.
std::vector<RunResult> runAll(const std::vector<Job>& all, int jobs, const Limits& limits,
                              const std::function<void(std::size_t, const RunResult&)>& done) {
    std::vector<RunResult> results(all.size());
    std::deque<std::size_t> waiting;
    for (std::size_t i = 0; i < all.size(); ++i) waiting.push_back(i);
    std::vector<Child> running;
    while (!waiting.empty() || !running.empty()) {
        while (!waiting.empty() && static_cast<int>(running.size()) < jobs) {
            const std::size_t i = waiting.front();
            waiting.pop_front();
            Child c = spawn(all[i], i);
            if (c.pid < 0) {
                // A job that did not start is reported as ended at once and takes up no running
                // slot.
                results[i].exitCode = 127;
                results[i].fields = all[i].fields;
                done(i, results[i]);
                continue;
            }
            running.push_back(c);
        }
        for (auto it = running.begin(); it != running.end();) {
            int status = 0;
            rusage usage{};
            // WNOHANG makes this return 0 while the child still runs, so one slow run does not
            // hold up the others.
            const pid_t got = ::wait4(it->pid, &status, WNOHANG, &usage);
            if (got == 0) {
                const auto now = Clock::now();
                if (const auto cpu = cpuTime(it->pid);
                    cpu && *cpu > it->cpu + std::chrono::milliseconds(20)) {
                    it->cpu = *cpu;
                    it->cpuMoved = now;
                }
                if (auto progress = readAll(all[it->index].dir / "progress.txt"); progress != it->progress) {
                    it->progress = std::move(progress);
                    it->progressed = now;
                    // Uses the CPU time refreshed just above. With a 60 s limit, a run that last
                    // progressed at 40 s of CPU is ended once past 100 s.
                    it->cpuAtProgress = it->cpu;
                }
                if (it->hang.empty()) {
                    if (it->cpu - it->cpuAtProgress > limits.cpu)
                        it->hang = "it used more than " + inSeconds(limits.cpu) + " of CPU without progress";
                    else if (now - it->cpuMoved > limits.idle)
                        it->hang = "it used no CPU for " + inSeconds(limits.idle);
                    else if (now - it->progressed > limits.wall)
                        it->hang = "it made no progress for " + inSeconds(limits.wall);
                    if (!it->hang.empty()) ::kill(it->pid, SIGKILL);
                }
                ++it;
                continue;
            }
            RunResult& r = results[it->index];
            r.fields = all[it->index].fields;
            if (got > 0) {
                if (WIFEXITED(status)) r.exitCode = WEXITSTATUS(status);
                using std::chrono::microseconds;
                using std::chrono::seconds;
                r.cpu = std::chrono::duration_cast<std::chrono::milliseconds>(
                    seconds(usage.ru_utime.tv_sec) + microseconds(usage.ru_utime.tv_usec) +
                    seconds(usage.ru_stime.tv_sec) + microseconds(usage.ru_stime.tv_usec));
                r.wall = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - it->started);
                r.maxRssKb = usage.ru_maxrss;
                const int signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
                // The SIGKILL sent above is reported as a timeout with its reason, not as a
                // signal, so that it does not look like a crash.
                if (!it->hang.empty()) {
                    r.timedOut = true;
                    r.hang = it->hang;
                } else {
                    r.signal = signal;
                }
            }
            // Read once the process has ended, so its output is complete, and before `done`, which
            // may delete the folder, as the sweep's does for runs without findings.
            r.out = readAll(all[it->index].dir / "screen.txt");
            r.err = readAll(all[it->index].dir / "log.txt");
            done(it->index, r);
            it = running.erase(it);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return results;
}

}  // namespace hostile
