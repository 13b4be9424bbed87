#include "engine/runtime/Time.h"

namespace engine::runtime {

Time::LocalTime Time::toLocal(WallTime utc) const {
    return LocalTime{utc.time_since_epoch() + clock_->utcOffset(utc)};
}

Time::WallTime Time::toUtc(LocalTime local) const {
    // The offset at the instant the local time would have as UTC, corrected once for a change of
    // offset in between (daylight saving).
    const WallTime guess{local.time_since_epoch()};
    const auto first = clock_->utcOffset(guess);
    const auto second = clock_->utcOffset(guess - first);
    return guess - second;
}

}  // namespace engine::runtime
