/*
 * Turns counts of ended runs into a status text and writes it to the given stream, over one
 * terminal row or as separate lines. update() takes the text from line(), which formats both its
 * times with clockText(). clear() blanks the row, and shown_ tells it whether there is one.
 */
#include "tools/hostile/Progress.h"

#include <fmt/format.h>

namespace hostile {

std::string clockText(std::chrono::seconds s) {
    const auto n = s.count();
    if (n < 60) return fmt::format("{} s", n);
    if (n < 3600) return fmt::format("{}:{:02}", n / 60, n % 60);
    return fmt::format("{}:{:02}:{:02}", n / 3600, n / 60 % 60, n % 60);
}

Progress::Progress(std::FILE* out, std::size_t total, bool inPlace)
    : out_(out), total_(total), inPlace_(inPlace) {}

std::string Progress::line(std::size_t done, std::size_t total, std::size_t faults,
                           std::chrono::seconds elapsed) {
    std::string text = fmt::format("hostile: {}/{} runs ({}%), {} {}, {} so far", done, total,
                                   total ? done * 100 / total : 100, faults, faults == 1 ? "fault" : "faults",
                                   clockText(elapsed));
    // The rest is taken to run at the average pace so far: 10 of 40 runs in 60 s leaves 60 * 30 /
    // 10 = 180 s, "3:00". With none done there is no pace to divide by.
    if (done > 0 && done < total)
        text += ", about " + clockText(elapsed * static_cast<long>(total - done) / static_cast<long>(done)) +
                " left";
    return text;
}

void Progress::update(std::size_t done, std::size_t faults) {
    const auto elapsed =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - started_);
    if (inPlace_) {
        // Padded over what a longer line before it left.
        std::fprintf(out_, "\r%-100s", line(done, total_, faults, elapsed).c_str());
        shown_ = true;
    } else {
        if (done * kSteps < nextStep_ * total_) return;
        while (nextStep_ <= kSteps && done * kSteps >= nextStep_ * total_) ++nextStep_;
        std::fprintf(out_, "%s\n", line(done, total_, faults, elapsed).c_str());
    }
    std::fflush(out_);
}

void Progress::clear() {
    if (!shown_) return;
    std::fprintf(out_, "\r%-100s\r", "");
    shown_ = false;
}

}  // namespace hostile
