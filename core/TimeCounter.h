#pragma once
// Countdowns and the server-adjusted clock.

#include <cstdint>

namespace vell::core {

class TimeCounter {
  public:
    // Server-adjusted Unix seconds: the device clock plus the server offset kept by Data (0 without it).
    static std::int64_t now();
};

}  // namespace vell::core
