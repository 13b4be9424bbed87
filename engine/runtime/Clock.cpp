/*
 * Reads the machine's wall, time zone and steady clocks on each call and keeps no state.
 */
#include "engine/runtime/Clock.h"

#include <ctime>

namespace engine::runtime {

Clock::WallTime SystemClock::now() const {
    return std::chrono::system_clock::now();
}

std::chrono::seconds SystemClock::utcOffset(WallTime at) const {
    const std::time_t t = std::chrono::system_clock::to_time_t(at);
    std::tm local{};
    // A failed conversion counts as UTC; otherwise an hour ahead of UTC gives 3600.
    if (!localtime_r(&t, &local)) return std::chrono::seconds{0};
    return std::chrono::seconds{local.tm_gmtoff};
}

std::chrono::nanoseconds SystemClock::monotonic() const {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
        std::chrono::steady_clock::now().time_since_epoch());
}

}  // namespace engine::runtime
