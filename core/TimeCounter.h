#pragma once
// Pooled countdowns that tick on labels in the GUI pass, and the server-adjusted clock.

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "core/Subscription.h"

namespace vell::core {

// A countdown from CreateTimer. It answers elapsed and remaining time at once; bound to a label with
// addLabel it ticks in every GUI pass, writes the remaining time and, when it runs out, calls its end
// callback and goes back to the pool "TimerCounter". A counter still held by someone (a shared_ptr
// kept after it went back) is never handed to a new owner: its old holder can only drive its own.
class TimeCounter : public std::enable_shared_from_this<TimeCounter> {
  public:
    using TimeCountCallback = std::function<void(const std::any& param)>;
    using TimeFormat = std::function<std::string(std::int32_t time)>;
    // Writes the label's text.
    using Label = std::function<void(const std::string& text)>;
    using Ptr = std::shared_ptr<TimeCounter>;

    static constexpr std::string_view kPoolName = "TimerCounter";

    std::int64_t startTime = 0;
    std::int64_t currentTime = 0;
    std::int64_t cellTime = 0;
    Label txt;
    TimeCountCallback callback;
    std::any param;
    TimeFormat toTimeFormat;
    bool autoDispose = true;
    bool isDispose = false;

    TimeCounter() = default;
    explicit TimeCounter(std::int64_t time);
    virtual ~TimeCounter() = default;

    // Server-adjusted Unix seconds: the device clock plus the server clock offset (0 without it).
    static std::int64_t now();
    // The server clock minus the device clock in seconds; the game-state root sets it.
    static std::function<std::int64_t()>& serverOffset() { return runState().serverOffset; }
    static std::int64_t nextDay();
    // The device-local midnight starting the local day of now, and the next one.
    static std::int64_t currentDayZero();
    static std::int64_t nextDayZero();

    // A counter of leftTime seconds (also when 0) from the pool, counting from now; not ticking yet.
    static Ptr CreateTimer(std::int64_t leftTime);

    // A positive time becomes the duration; then counting restarts from now.
    void resetTime(std::int64_t time);
    void startCount();
    // Seconds elapsed since the start.
    virtual std::int64_t leftTime() const;
    virtual bool checkTimeOut() const;
    // Whole durations elapsed; 0 for a zero duration.
    virtual std::int32_t getTimeScale() const;

    std::string toTimer() const;
    std::string toEndTimer() const;
    std::string toHourTimer() const;

    // Binds a label (registered once in the GUI pass however often this is called), the end
    // callback with its argument and a formatter (none: hours, minutes and seconds).
    void addLabel(Label label, TimeCountCallback endTimeCallBack = {}, std::any param = {},
                  TimeFormat formatcall = {});
    // One GUI pass.
    void tick();
    // Unbinds and goes back to the pool; ignored inside the end callback and when already back.
    void dispose();

  private:
    void showText(const std::string& text);

    Subscription guiTick_;
    bool inPool_ = false;
    std::string shown_;
    bool hasShown_ = false;

  private:
    // What the run keeps of this class.
    struct RunState {
        std::function<std::int64_t()> serverOffset;
    };
    static RunState& runState();
};

}  // namespace vell::core
