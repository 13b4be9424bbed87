/*
 * Registers the time helpers, the countdowns and four chrono types with the script engine.
 * DateTime and UtcTime share one template, timePointMembers, and differ only in the function that
 * turns seconds into a time point; the calendar fields of both are read through Calendar. The
 * TimeUtil and TimeCounter descriptions then pass and return these values. Most entries point
 * straight at C++ members, but the counter's constructor and addLabel need adapters, because
 * script arguments may be absent and a script formatter has to be wrapped to run inside a GUI
 * tick.
 */
#pragma once
// What scripts see of the time helpers, the countdowns and the time values they take and give. A
// date-time, a UTC instant, a time span and a weekday are script values of their own, with fields and
// constructors: DateTime(seconds) or DateTime(year, month, day[, hour, minute, second]) in the device's
// zone, UtcTime(...) the same in UTC, TimeSpan(seconds) or TimeSpan(hours, minutes, seconds), DayOfWeek(n)
// (Sunday 0).

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "core/TimeCounter.h"
#include "core/TimeUtil.h"
#include "core/kpUtility.h"
#include "engine/script/ScriptClass.h"

namespace vell::core::script {

namespace chr = std::chrono;

// The calendar fields of a time point.
template <class TimePoint>
struct Calendar {
    // Flooring, not truncating, keeps the time of day positive before 1970: one second before the
    // epoch gives 31 December 1969, 23:59:59. The second floor removes fractions of a second.
    explicit Calendar(TimePoint t) {
        const auto day = chr::floor<chr::days>(t);
        date = chr::year_month_day(day);
        time = chr::hh_mm_ss<chr::seconds>(chr::floor<chr::seconds>(t - day));
    }
    chr::year_month_day date;
    chr::hh_mm_ss<chr::seconds> time{};
};

// Builds a time point from calendar numbers, with absent hour, minute and second taken as 0. Only
// the date is checked. The time parts are simply added, so larger values carry over: 31 January
// with hour 24 is 1 February, 00:00.
template <class TimePoint>
TimePoint calendarTime(std::int32_t year, std::int32_t month, std::int32_t day,
                       std::optional<std::int32_t> hour, std::optional<std::int32_t> minute,
                       std::optional<std::int32_t> second) {
    const chr::year_month_day date{chr::year(year), chr::month(static_cast<unsigned>(month)),
                                   chr::day(static_cast<unsigned>(day))};
    // Catches dates that do not exist, such as 30 February, before they are turned into a day
    // count.
    if (!date.ok()) throw engine::script::ScriptError("not a date of the calendar");
    using Days = chr::time_point<typename TimePoint::clock, chr::days>;
    // sys_days serves only to count the days. The count is rewrapped in the clock of TimePoint, so
    // the numbers a script gives stay wall-clock numbers for a local time, and no zone conversion
    // takes place.
    return TimePoint(Days(static_cast<typename Days::duration>(chr::sys_days(date).time_since_epoch()))) +
           chr::hours(hour.value_or(0)) + chr::minutes(minute.value_or(0)) + chr::seconds(second.value_or(0));
}

// The fields and constructors of a date-time (local or UTC); fromSeconds gives the one of Unix seconds.
template <class D, class TimePoint>
void timePointMembers(D& d, TimePoint (*fromSeconds)(std::int64_t)) {
    // The one-argument form goes through fromSeconds, which for a local date-time applies the
    // zone. The form with three to six numbers goes through calendarTime, which does not, because
    // its numbers are already in the target's own clock.
    d.body(
        engine::script::MemberKind::Constructor, "new",
        engine::script::formsThunk(
            "DateTime",
            [fromSeconds](std::int64_t seconds) { return std::make_unique<TimePoint>(fromSeconds(seconds)); },
            [](std::int32_t y, std::int32_t m, std::int32_t day, std::optional<std::int32_t> h,
               std::optional<std::int32_t> min, std::optional<std::int32_t> s) {
                return std::make_unique<TimePoint>(calendarTime<TimePoint>(y, m, day, h, min, s));
            }));
    // Each property splits the time point anew from the value it is given, so no field can
    // disagree with another.
    d.property("Year", [](const TimePoint& t) { return static_cast<int>(Calendar(t).date.year()); });
    d.property("Month", [](const TimePoint& t) { return static_cast<unsigned>(Calendar(t).date.month()); });
    d.property("Day", [](const TimePoint& t) { return static_cast<unsigned>(Calendar(t).date.day()); });
    d.property("Hour", [](const TimePoint& t) { return Calendar(t).time.hours().count(); });
    d.property("Minute", [](const TimePoint& t) { return Calendar(t).time.minutes().count(); });
    d.property("Second", [](const TimePoint& t) { return Calendar(t).time.seconds().count(); });
    // The result is a chrono weekday, which scripts see through the DayOfWeek description further
    // down.
    d.property("DayOfWeek", [](const TimePoint& t) { return chr::weekday(chr::floor<chr::days>(t)); });
}

// The UTC counterpart of TimeUtil::intToDataTime, with no zone step. Its signature has to match
// the function pointer that timePointMembers takes.
inline TimeUtil::UtcTime utcOfSeconds(std::int64_t seconds) {
    return TimeUtil::TIME1970 + chr::seconds(seconds);
}

}  // namespace vell::core::script

template <>
struct engine::script::ScriptClass<vell::core::TimeUtil::DateTime> {
    static constexpr const char* name = "DateTime";
    template <class D>
    static void members(D& d) {
        vell::core::script::timePointMembers(d, &vell::core::TimeUtil::intToDataTime);
    }
};

template <>
struct engine::script::ScriptClass<vell::core::TimeUtil::UtcTime> {
    static constexpr const char* name = "UtcTime";
    template <class D>
    static void members(D& d) {
        vell::core::script::timePointMembers(d, &vell::core::script::utcOfSeconds);
    }
};

template <>
struct engine::script::ScriptClass<vell::core::TimeUtil::TimeSpan> {
    static constexpr const char* name = "TimeSpan";
    template <class D>
    static void members(D& d) {
        using Span = vell::core::TimeUtil::TimeSpan;
        namespace chr = std::chrono;
        // Two forms exist, a single number of seconds or exactly three numbers. The three are
        // summed without limits, so TimeSpan(0, 90, 0) is one and a half hours.
        d.body(engine::script::MemberKind::Constructor, "new",
               engine::script::formsThunk(
                   "TimeSpan",
                   [](std::int64_t seconds) { return std::make_unique<Span>(chr::seconds(seconds)); },
                   [](std::int64_t h, std::int64_t m, std::int64_t s) {
                       return std::make_unique<Span>(chr::hours(h) + chr::minutes(m) + chr::seconds(s));
                   }));
        // The only property that keeps fractions of a second and covers the whole span; the ones
        // below are the parts of a day-hour-minute-second reading.
        d.property("TotalSeconds", [](const Span& s) { return chr::duration<double>(s).count(); });
        d.property("Days", [](const Span& s) { return chr::duration_cast<chr::days>(s).count(); });
        // The remainder leaves the hours beyond full days. A span of 90061 seconds reads as Days
        // 1, Hours 1, Minutes 1 and Seconds 1. A negative span gives parts that are negative or
        // zero: -90 seconds is Minutes -1 and Seconds -30.
        d.property("Hours", [](const Span& s) { return chr::duration_cast<chr::hours>(s).count() % 24; });
        d.property("Minutes", [](const Span& s) { return chr::duration_cast<chr::minutes>(s).count() % 60; });
        d.property("Seconds", [](const Span& s) { return chr::duration_cast<chr::seconds>(s).count() % 60; });
    }
};

template <>
struct engine::script::ScriptClass<std::chrono::weekday> {
    static constexpr const char* name = "DayOfWeek";
    template <class D>
    static void members(D& d) {
        // The number is not checked here. The chrono type stores 7 as 0, so both mean Sunday;
        // numbers above 7 are kept as an invalid weekday, for which TimeUtil.dayToInt returns 0.
        d.constructor([](std::int32_t day) {
            return std::make_unique<std::chrono::weekday>(static_cast<unsigned>(day));
        });
        d.property("value", [](const std::chrono::weekday& w) { return w.c_encoding(); });
    }
};

template <>
struct engine::script::ScriptClass<vell::core::TimeUtil> {
    static constexpr const char* name = "vell.core.TimeUtil";
    // This equals the class token in the SCRIPT_HOOK lines of TimeUtil.cpp; keep the two the same.
    static constexpr const char* hook = "TimeUtil";
    template <class D>
    static void members(D& d) {
        using T = vell::core::TimeUtil;
        // These four are accessors returning references into the run's state, not copies.
        // Assigning dayOffest moves the boundary used by gameDay, and with it IsSameDay,
        // getNextDay and the next-boundary functions.
        d.variable("timeOffset", &T::timeOffset);
        d.variable("startupTime", &T::startupTime);
        d.variable("dayOffest", &T::dayOffest);
        d.variable("timeOffest", &T::timeOffest);
        d.value("TIME1970", [] { return T::TIME1970; });
        d.value("MinuteTimeCount", [] { return T::MinuteTimeCount; });
        d.value("HourTimeCount", [] { return T::HourTimeCount; });
        d.value("DaySpan", [] { return T::DaySpan; });
        d.value("DayTimeCount", [] { return T::DayTimeCount; });
        d.value("TIMESCALE", [] { return T::TIMESCALE; });
        d.function("deviceNow", &T::deviceNow);
        // The two forms differ by the type of time value: a local DateTime is converted through
        // the zone first, while a UtcTime is counted directly.
        d.function("dataTimeToInt", static_cast<std::int64_t (*)(T::DateTime)>(&T::dataTimeToInt),
                   static_cast<std::int64_t (*)(T::UtcTime)>(&T::dataTimeToInt));
        d.function("intToDataTime", &T::intToDataTime);
        d.function("intToTimeSpan", &T::intToTimeSpan);
        d.function("TimeSpanToInt", &T::TimeSpanToInt);
        d.function("getNow", &T::getNow);
        d.function("getNowInt", &T::getNowInt);
        d.function("whichday", &T::whichday);
        d.function("dayToInt", &T::dayToInt);
        d.function("formatStr", &T::formatStr);
        // Four overloads share this name: one or two values, given as date-times or as 32-bit Unix
        // seconds. The one-value forms compare with getNow(), so timeOffset affects them but not
        // the others.
        d.function("IsSameDay", static_cast<bool (*)(T::DateTime, T::DateTime)>(&T::IsSameDay),
                   static_cast<bool (*)(T::DateTime)>(&T::IsSameDay),
                   static_cast<bool (*)(std::int32_t, std::int32_t)>(&T::IsSameDay),
                   static_cast<bool (*)(std::int32_t)>(&T::IsSameDay));
        d.function("getNextDay", &T::getNextDay);
        d.function("GetNextDayInt", &T::GetNextDayInt);
        d.function("getNextHourInt", &T::getNextHourInt);
        d.function("getNextFridayHourInt", &T::getNextFridayHourInt);
        d.function("getIsResultDuring", &T::getIsResultDuring);
        d.function("SetTimeScale", &T::SetTimeScale);
        d.function("getTimeStampBySting", &T::getTimeStampBySting);
        d.function("DateDiff", &T::DateDiff);
        d.function("getDuration", &T::getDuration);
        d.function("checkCrossDay", &T::checkCrossDay);
        d.function("checkCrossWeek", &T::checkCrossWeek);
        d.function("IsSameWeek", &T::IsSameWeek);
    }
};

namespace vell::core::script {

// A script's formatter of a counter's label: its text of the seconds left. A formatter that fails
// (logged) or gives no text leaves the default text.
inline TimeCounter::TimeFormat scriptFormat(engine::script::LuaRef fn) {
    // An empty formatter must stay an empty function, because toHourTimer tests for that to choose
    // its own default text.
    if (!fn) return {};
    return [fn = std::move(fn)](std::int32_t time) {
        if (engine::script::LuaState* env = fn.state()) {
            // The lock is held for the whole exchange with the Lua stack, from reading its height
            // to restoring it.
            std::lock_guard lock(env->mutex());
            lua_State* L = env->raw();
            const int top = lua_gettop(L);
            fn.push(L);
            lua_pushinteger(L, time);
            std::optional<std::string> text;
            // The stack is read only after a successful call. The type test accepts real strings
            // alone, so a formatter returning the number 5 falls back to the default text instead
            // of having it converted.
            if (env->protectedCall(1, 1, "TimeCounter formatter") && lua_type(L, -1) == LUA_TSTRING)
                text = engine::script::get<std::string>(L, -1);
            // Restores the stack whether the call succeeded or not, so nothing piles up over
            // repeated ticks. The text was copied into a std::string beforehand, since Lua may
            // free a string once it has left the stack.
            lua_settop(L, top);
            if (text) return *text;
        }
        return kpUtility::getTimeStringFromSeconds(time);
    };
}

}  // namespace vell::core::script

// A counter reaches a script as a share of it: it stays the script's while the script holds it, also
// after dispose (the pool hands a held counter to nobody else).
template <>
struct engine::script::ScriptClass<vell::core::TimeCounter> {
    static constexpr const char* name = "vell.core.TimeCounter";
    static constexpr const char* hook = "TimeCounter";
    template <class D>
    static void members(D& d) {
        using T = vell::core::TimeCounter;
        namespace es = engine::script;
        // Without an argument the counter is not started: its startTime is 0, so leftTime gives
        // the full clock value until startCount or resetTime is called. With one it counts from
        // now. Either way it is made as a shared_ptr, which addLabel and dispose rely on, and
        // dispose will put it in the pool although it did not come from there.
        d.body(es::MemberKind::Constructor, "new", [](lua_State* L) {
            const auto time = es::detail::argument<std::optional<std::int64_t>>(L, 1);
            es::pushShared(L, time ? std::make_shared<T>(*time) : std::make_shared<T>());
            return 1;
        });
        // These four are computed from the clock, yet registered with d.value like the constants
        // of TimeUtil, not with d.function like CreateTimer.
        d.value("now", &T::now);
        d.value("nextDay", &T::nextDay);
        d.value("currentDayZero", &T::currentDayZero);
        d.value("nextDayZero", &T::nextDayZero);
        d.function("CreateTimer", &T::CreateTimer);
        d.field("startTime", &T::startTime);
        d.field("currentTime", &T::currentTime);
        d.field("cellTime", &T::cellTime);
        // These two flags steer the C++ side directly. While autoDispose is false dispose does
        // nothing, though tick sets it back to true after the end callback; while isDispose is
        // true tick returns without writing.
        d.field("autoDispose", &T::autoDispose);
        d.field("isDispose", &T::isDispose);
        d.property("leftTime", &T::leftTime);
        d.method("resetTime", &T::resetTime);
        d.method("startCount", &T::startCount);
        d.method("checkTimeOut", &T::checkTimeOut);
        d.method("getTimeScale", &T::getTimeScale);
        d.method("toTimer", &T::toTimer);
        d.method("toEndTimer", &T::toEndTimer);
        d.method("toHourTimer", &T::toHourTimer);
        d.body(
            es::MemberKind::Method, "addLabel",
            es::methodThunk([](T& self, std::function<void(std::string)> label,
                               std::function<void(std::any)> end, std::any param, es::LuaRef formatcall) {
                // An absent formatter is allowed and only a value of another type is refused. The
                // counter itself is argument 1, which makes the formatter number 5.
                if (formatcall && !formatcall.isFunction())
                    throw es::ScriptError("argument 5: expected a function");
                // The adapters are made only around functions that exist. A lambda wrapped around
                // an empty function would itself count as set, so the tests on txt in showText and
                // on callback in tick would pass, and the call would then throw.
                self.addLabel(
                    label ? T::Label([label](const std::string& text) { label(text); }) : T::Label(),
                    end ? T::TimeCountCallback([end](const std::any& p) { end(p); }) : T::TimeCountCallback(),
                    std::move(param), vell::core::script::scriptFormat(std::move(formatcall)));
            }),
            &T::addLabel);
        d.method("tick", &T::tick);
        d.method("dispose", &T::dispose);
    }
};
