#pragma once
// The sweep's progress line: runs done of the total, faults so far, the time it has taken and an
// estimate of the time left. On a terminal the line is rewritten in place; otherwise a line is printed
// each time another twentieth of the runs has ended.

#include <chrono>
#include <cstddef>
#include <cstdio>
#include <string>

namespace hostile {

// "1:05:09", "4:07" or "12 s".
std::string clockText(std::chrono::seconds s);

class Progress {
  public:
    Progress(std::FILE* out, std::size_t total, bool inPlace);

    // After each run: shows the line when it is due.
    void update(std::size_t done, std::size_t faults);
    // Before other output: takes the line rewritten in place off the terminal.
    void clear();

    // The line for `done` of the runs with `faults`, `elapsed` after the start.
    static std::string line(std::size_t done, std::size_t total, std::size_t faults,
                            std::chrono::seconds elapsed);

  private:
    std::FILE* out_;
    std::size_t total_;
    bool inPlace_;
    bool shown_ = false;  // a line rewritten in place is on the terminal
    static constexpr std::size_t kSteps = 20;
    std::size_t nextStep_ = 1;  // in twentieths of the total
    std::chrono::steady_clock::time_point started_ = std::chrono::steady_clock::now();
};

}  // namespace hostile
