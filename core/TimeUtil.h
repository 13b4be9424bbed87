#pragma once
// Conversions between date-times and Unix seconds.

#include <chrono>
#include <cstdint>

namespace vell::core {

class TimeUtil {
  public:
    using DateTime = std::chrono::system_clock::time_point;

    // Server minus device seconds.
    static inline std::int32_t timeOffset = 0;

    // The device's now, from the engine's clock when an engine runs.
    static DateTime deviceNow();
    static std::int64_t dataTimeToInt(DateTime time);
};

}  // namespace vell::core
