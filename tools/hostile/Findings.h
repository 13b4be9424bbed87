#pragma once
// What the sweep reports of one run of the client over a hostile scenario: sanitizer reports,
// crashes, hangs, memory growth, a stopped tour, routines that died, and texts a player should
// never read in a window line.

#include <chrono>
#include <cstddef>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace hostile {

// One run of the client as the sweep saw it.
struct RunResult {
    int exitCode = 0;       // when it exited
    int signal = 0;         // when a signal ended it
    bool timedOut = false;  // ended as a hang
    std::string hang;       // why
    long maxRssKb = 0;
    std::chrono::milliseconds cpu{0};   // the CPU time it used
    std::chrono::milliseconds wall{0};  // the time it took
    std::string out;                    // the screen lines
    std::string err;                    // the log and any sanitizer report
    std::set<std::string> fields;       // the names of the fields the run's scenario changed
};

// What an unchanged scenario gives: the texts a player reads, the tour's length and the memory taken.
struct Baseline {
    std::set<std::string> texts;
    std::size_t tourSteps = 0;
    long maxRssKb = 0;
};

// The texts of the window lines of a run's screen ("window shown: X: a | b", "window X now shows: a | b").
std::vector<std::string> windowTexts(std::string_view screen);

// Why a text is wrong to show: a negative number, NaN, inf, a 64-bit extreme, an unfilled "{0}" or the
// missing-text marker of a key the client names (a server error code without a row is right); empty
// when it is fine.
std::string wrongText(std::string_view text);

// The missing-text markers of keys the client names among the run's window texts, each one line: a
// fault in any run, the unchanged scenario's too.
std::vector<std::string> missingTexts(const RunResult& run);

// The number of "tour: " lines of a screen.
std::size_t tourLines(std::string_view screen);

Baseline baselineOf(const RunResult& run);

// Every fault of the run, each one line; empty when there is none. Texts the baseline shows too are
// the baseline's (its missing texts are reported with it); a damage the run changed is drawn as "-"
// and its number, by design.
std::vector<std::string> findings(const RunResult& run, const Baseline& baseline);

}  // namespace hostile
