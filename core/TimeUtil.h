// Date-times and Unix seconds, the game day (a fixed shift of -5 hours from UTC, so a game day starts
// at 19:00 UTC), next-boundary calculations and small time texts.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/runtime/Time.h"

namespace vell::core {

class TimeUtil {
  public:
    // A wall-clock date-time in the device's time zone.
    using DateTime = engine::runtime::Time::LocalTime;
    // An instant in UTC.
    using UtcTime = engine::runtime::Time::WallTime;
    using TimeSpan = std::chrono::system_clock::duration;

    // Server minus device seconds; 0 applies no offset.
    static std::int32_t& timeOffset() { return runState().timeOffset; }
    static constexpr UtcTime TIME1970{};
    // Never assigned by the client; scripts may.
    static std::int32_t& startupTime() { return runState().startupTime; }
    static TimeSpan& dayOffest() { return runState().dayOffest; }
    static TimeSpan& timeOffest() { return runState().timeOffest; }
    static constexpr std::int32_t MinuteTimeCount = 60;
    static constexpr std::int32_t HourTimeCount = 3600;
    static constexpr std::int32_t DaySpan = 86400;
    static constexpr std::int32_t DayTimeCount = 86400;
    static constexpr std::int64_t TIMESCALE = 10000000;

    // The device's now (UTC), from the running engine's clock.
    static UtcTime deviceNow();
    // Unix seconds of a date-time, truncated toward zero; a local date-time goes through the zone.
    static std::int64_t dataTimeToInt(DateTime date);
    static std::int64_t dataTimeToInt(UtcTime date);
    static DateTime intToDataTime(std::int64_t t);
    static TimeSpan intToTimeSpan(std::int32_t t);
    static std::int32_t TimeSpanToInt(TimeSpan time);

    // Device local now, moved by timeOffset() when one is set.
    static DateTime getNow();
    static std::int64_t getNowInt();
    // Weekday of the device's local now, without offset or shift.
    static std::chrono::weekday whichday();
    // Monday 1 ... Sunday 7; 0 for a value outside the week.
    static std::int32_t dayToInt(std::chrono::weekday day);
    static std::string formatStr(std::int32_t s);

    static bool IsSameDay(DateTime v1, DateTime v2);
    static bool IsSameDay(DateTime v1);
    static bool IsSameDay(std::int32_t v1);
    static bool IsSameDay(std::int32_t v1, std::int32_t v2);

    // Start of the next game day after getNow(), as local time.
    static DateTime getNextDay();
    static std::int64_t GetNextDayInt();
    // Start of the game day after the one holding startTime, Unix seconds.
    static std::int64_t getNextHourInt(std::int32_t startTime);
    // Start of the next Friday game day strictly after the game day of startTime, Unix seconds.
    static std::int64_t getNextFridayHourInt(std::int32_t startTime);
    // True on a Friday between 03:00:00 and 03:59:59 of getNow().
    static bool getIsResultDuring();
    static void SetTimeScale(float timeScale);
    // "y-M-d-h-m-s" (missing pieces 0) as seconds since 0001-01-01 00:00:00 of the wall clock.
    static std::int64_t getTimeStampBySting(std::string_view dateStr);
    static std::string DateDiff(DateTime dateTime1, DateTime dateTime2);

    static std::int64_t getDuration();
    static bool checkCrossDay();
    static bool checkCrossWeek();
    // Game-day weekday of v (Sunday 0) not smaller than that of getNow() (Sunday 7).
    static bool IsSameWeek(std::int32_t v);

    // The game-day date of a moment: its UTC date after subtracting dayOffest().
    static std::chrono::sys_days gameDay(DateTime date);

  private:
    // What the run keeps of this class.
    struct RunState {
        std::int32_t timeOffset = 0;
        std::int32_t startupTime = 0;
        TimeSpan dayOffest = std::chrono::hours(-5);
        TimeSpan timeOffest{};
    };
    static RunState& runState();
};

}  // namespace vell::core
