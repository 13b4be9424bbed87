#include "core/Run.h"

#include <atomic>

namespace vell::core {

namespace {

Run*& currentRun() {
    static Run* run = nullptr;
    return run;
}

}  // namespace

Run::Run() : previous_(currentRun()) {
    currentRun() = this;
}

Run::~Run() {
    // Newest first: a slot made later may use an earlier one while it goes.
    for (auto it = order_.rbegin(); it != order_.rend(); ++it) slots_[*it].reset();
    if (currentRun() == this) currentRun() = previous_;
}

Run& Run::current() {
    if (Run* run = currentRun()) return *run;
    // Never destroyed, so what ends after static destruction began still finds a run.
    static Run* fallback = new Run;
    return *fallback;
}

std::size_t Run::nextIndex() {
    static std::atomic<std::size_t> next{0};
    return next++;
}

}  // namespace vell::core
