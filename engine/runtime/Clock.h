#pragma once

#include <chrono>

namespace engine::runtime {

// The device's clocks: the wall clock with its time zone and a monotonic clock that paces frames.
class Clock {
  public:
    using WallTime = std::chrono::system_clock::time_point;

    virtual ~Clock() = default;
    // Device wall clock (UTC).
    virtual WallTime now() const = 0;
    // Local time minus UTC at the given instant, in the device's time zone.
    virtual std::chrono::seconds utcOffset(WallTime at) const = 0;
    // Monotonic time from an arbitrary origin.
    virtual std::chrono::nanoseconds monotonic() const = 0;
};

// The real clocks of the machine.
class SystemClock final : public Clock {
  public:
    WallTime now() const override;
    std::chrono::seconds utcOffset(WallTime at) const override;
    std::chrono::nanoseconds monotonic() const override;
};

// A clock that moves only when told to; its time zone is a fixed offset.
class FakeClock final : public Clock {
  public:
    explicit FakeClock(WallTime start = WallTime{std::chrono::seconds{1'700'000'000}},
                       std::chrono::seconds utcOffset = std::chrono::seconds{0})
        : now_(start), offset_(utcOffset) {}

    WallTime now() const override { return now_; }
    std::chrono::seconds utcOffset(WallTime) const override { return offset_; }
    std::chrono::nanoseconds monotonic() const override { return monotonic_; }

    // Moves both the wall clock and the monotonic clock forward.
    void advance(std::chrono::nanoseconds by) {
        now_ += std::chrono::duration_cast<WallTime::duration>(by);
        monotonic_ += by;
    }
    void advanceSeconds(double seconds) {
        advance(std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::duration<double>(seconds)));
    }
    // Sets the wall clock only (as a user changing the device's time would).
    void setNow(WallTime now) { now_ = now; }
    void setUtcOffset(std::chrono::seconds offset) { offset_ = offset; }

  private:
    WallTime now_;
    std::chrono::seconds offset_;
    std::chrono::nanoseconds monotonic_{0};
};

}  // namespace engine::runtime
