/*
 * Converts between local date-times, UTC instants and Unix seconds, and builds the game-day logic
 * on those conversions. Most questions about days run the same way: seconds become a local
 * date-time through intToDataTime, gameDay turns that into a shifted UTC date, and dates are then
 * compared or moved by whole days. The current moment usually comes from getNow, which applies
 * timeOffset, while whichday and deviceNow read the engine clock directly. The offsets and the
 * startup time live in the run's state, so changing them affects later calls at once.
 */
#include "core/TimeUtil.h"

#include <fmt/format.h>

#include <stdexcept>
#include <vector>

#include "core/EngineAccess.h"
#include "core/Run.h"
#include "core/StringUtils.h"
#include "core/kpUtility.h"
#include "engine/script/FormHooks.h"
#include "engine/script/MethodHooks.h"

namespace vell::core {

TimeUtil::RunState& TimeUtil::runState() {
    return Run::state<RunState>();
}

using namespace std::chrono;

namespace {

// Unix seconds a date-time holds, either way from 1970 (about 292 years, less a day for the zone).
constexpr std::int64_t kDateTimeRange = duration_cast<seconds>(TimeUtil::TimeSpan::max()).count() - 86400;

}  // namespace

TimeUtil::UtcTime TimeUtil::deviceNow() {
    SCRIPT_HOOK_STATIC(TimeUtil, deviceNow);
    return engineTime().nowUtc();
}

std::int64_t TimeUtil::dataTimeToInt(DateTime date) {
    SCRIPT_HOOK_FORM_STATIC(TimeUtil, dataTimeToInt, date);
    return dataTimeToInt(engineTime().toUtc(date));
}

std::int64_t TimeUtil::dataTimeToInt(UtcTime date) {
    SCRIPT_HOOK_FORM_STATIC(TimeUtil, dataTimeToInt, date);
    return duration_cast<seconds>(date - TIME1970).count();
}

TimeUtil::DateTime TimeUtil::intToDataTime(std::int64_t t) {
    SCRIPT_HOOK_STATIC(TimeUtil, intToDataTime, t);
    // The check must come before the addition below: turning an outlying count of seconds into the
    // finer clock unit would overflow.
    if (t > kDateTimeRange || t < -kDateTimeRange)
        throw std::out_of_range(fmt::format("{} s from 1970 is outside the date-time range", t));
    return engineTime().toLocal(TIME1970 + seconds(t));
}

std::int32_t TimeUtil::TimeSpanToInt(TimeSpan time) {
    SCRIPT_HOOK_STATIC(TimeUtil, TimeSpanToInt, time);
    // The result has 32 bits, which limits the span to about 68 years either way.
    return static_cast<std::int32_t>(duration_cast<seconds>(time).count());
}

TimeUtil::DateTime TimeUtil::getNow() {
    SCRIPT_HOOK_STATIC(TimeUtil, getNow);
    const auto& time = engineTime();
    // Without an offset the engine's local time is returned with its fractions. With one, the path
    // below goes through whole seconds, so fractions are lost. The offset is added to UTC seconds
    // before the zone is applied, which keeps local clock changes right.
    if (timeOffset() == 0) return time.nowLocal();
    return intToDataTime(dataTimeToInt(time.nowUtc()) + timeOffset());
}

weekday TimeUtil::whichday() {
    SCRIPT_HOOK_STATIC(TimeUtil, whichday);
    return weekday(floor<days>(engineTime().nowLocal()));
}

std::int32_t TimeUtil::dayToInt(weekday day) {
    SCRIPT_HOOK_STATIC(TimeUtil, dayToInt, day);
    if (!day.ok()) return 0;
    // The ISO encoding differs from the C one only for Sunday, which is 7 here instead of 0.
    return static_cast<std::int32_t>(day.iso_encoding());
}

std::string TimeUtil::formatStr(std::int32_t s) {
    SCRIPT_HOOK_STATIC(TimeUtil, formatStr, s);
    return fmt::format("{:02}", s);
}

sys_days TimeUtil::gameDay(DateTime date) {
    SCRIPT_HOOK_STATIC(TimeUtil, gameDay, date);
    // With the default of -5 hours, subtracting the offset adds five hours. Monday 20:00 UTC
    // becomes Tuesday 01:00, so it belongs to Tuesday's game day, while Monday 18:59 UTC still
    // belongs to Monday's.
    return floor<days>(engineTime().toUtc(date) - dayOffest());
}

TimeUtil::TimeSpan TimeUtil::intToTimeSpan(std::int32_t t) {
    SCRIPT_HOOK_STATIC(TimeUtil, intToTimeSpan, t);
    return seconds(t);
}

std::int64_t TimeUtil::getNowInt() {
    SCRIPT_HOOK_STATIC(TimeUtil, getNowInt);
    return dataTimeToInt(getNow());
}

bool TimeUtil::IsSameDay(DateTime v1, DateTime v2) {
    SCRIPT_HOOK_FORM_STATIC(TimeUtil, IsSameDay, v1, v2);
    return gameDay(v1) == gameDay(v2);
}

bool TimeUtil::IsSameDay(DateTime v1) {
    SCRIPT_HOOK_FORM_STATIC(TimeUtil, IsSameDay, v1);
    return IsSameDay(v1, getNow());
}

bool TimeUtil::IsSameDay(std::int32_t v1) {
    SCRIPT_HOOK_FORM_STATIC(TimeUtil, IsSameDay, v1);
    return IsSameDay(intToDataTime(v1));
}

bool TimeUtil::IsSameDay(std::int32_t v1, std::int32_t v2) {
    SCRIPT_HOOK_FORM_STATIC(TimeUtil, IsSameDay, v1, v2);
    return IsSameDay(intToDataTime(v1), intToDataTime(v2));
}

std::int64_t TimeUtil::GetNextDayInt() {
    SCRIPT_HOOK_STATIC(TimeUtil, GetNextDayInt);
    return dataTimeToInt(getNextDay());
}

std::int64_t TimeUtil::getDuration() {
    SCRIPT_HOOK_STATIC(TimeUtil, getDuration);
    // While startupTime is 0 this is the whole count of seconds since 1970.
    return getNowInt() - startupTime();
}

bool TimeUtil::checkCrossDay() {
    SCRIPT_HOOK_STATIC(TimeUtil, checkCrossDay);
    // True while startupTime lies in the current game day, and false once the day has changed.
    return IsSameDay(startupTime());
}

bool TimeUtil::checkCrossWeek() {
    SCRIPT_HOOK_STATIC(TimeUtil, checkCrossWeek);
    return IsSameWeek(startupTime());
}

TimeUtil::DateTime TimeUtil::getNextDay() {
    SCRIPT_HOOK_STATIC(TimeUtil, getNextDay);
    // Adding dayOffest() undoes the shift made in gameDay. For a now of Monday 20:00 UTC the game
    // day is Tuesday, so the result is Wednesday 00:00 less five hours: Tuesday 19:00 UTC, shown
    // in local time.
    return engineTime().toLocal(gameDay(getNow()) + days(1) + dayOffest());
}

std::int64_t TimeUtil::getNextHourInt(std::int32_t startTime) {
    SCRIPT_HOOK_STATIC(TimeUtil, getNextHourInt, startTime);
    // The boundary is computed in UTC and needs no zone on the way out. A startTime of 0 falls in
    // the game day of 1 January 1970, which ends at 19:00 UTC, so the result is 68400.
    return dataTimeToInt(UtcTime(gameDay(intToDataTime(startTime)) + days(1) + dayOffest()));
}

std::int64_t TimeUtil::getNextFridayHourInt(std::int32_t startTime) {
    SCRIPT_HOOK_STATIC(TimeUtil, getNextFridayHourInt, startTime);
    sys_days d = gameDay(intToDataTime(startTime));
    unsigned wd = weekday(d).c_encoding();
    // Weekdays count from Sunday 0. Saturday needs 6 days and Friday a full 7, since the result
    // must lie after the current game day; Sunday to Thursday need 5 down to 1. A startTime of 0
    // is a Thursday, so one day is added and the result is 68400. Starting from 68400, already
    // Friday's game day, gives 673200.
    int add = wd == 6 ? 6 : (wd == 5 ? 7 : 5 - static_cast<int>(wd));
    return dataTimeToInt(UtcTime(d + days(add) + dayOffest()));
}

bool TimeUtil::getIsResultDuring() {
    SCRIPT_HOOK_STATIC(TimeUtil, getIsResultDuring);
    DateTime now = getNow();
    auto day = floor<days>(now);
    // This uses the plain local calendar day, not the game day, so dayOffest() has no influence on
    // it.
    return weekday(day) == Friday && floor<hours>(now - day) == hours(3);
}

void TimeUtil::SetTimeScale(float timeScale) {
    SCRIPT_HOOK_STATIC(TimeUtil, SetTimeScale, timeScale);
    auto& time = engineTime();
    time.setTimeScale(timeScale);
    // The fixed step shrinks and grows with the scale: at a target of 50 frames per second and a
    // scale of 0.5 it is 0.01 seconds.
    time.setFixedStep(1.0 / time.targetFrameRate() * timeScale);
}

std::int64_t TimeUtil::getTimeStampBySting(std::string_view dateStr) {
    SCRIPT_HOOK_STATIC(TimeUtil, getTimeStampBySting, dateStr);
    std::vector<std::string> pieces = kpUtility::SplitWithString(dateStr, "-");
    std::vector<std::int32_t> v = StringUtils::toIntArray(pieces);
    // The vector is padded to six entries so the indexing below is valid for short input; pieces
    // after the sixth are ignored. Only hour, minute and second can really be left out, because a
    // month or day of 0 is rejected.
    v.resize(std::max<std::size_t>(v.size(), 6), 0);
    year_month_day ymd{year(v[0]), month(static_cast<unsigned>(v[1])), day(static_cast<unsigned>(v[2]))};
    // The raw integers are tested as well as ymd.ok(), because the chrono month and day types need
    // not preserve numbers beyond their small range, and a bad piece could otherwise pass as a
    // valid date.
    if (v[0] < 1 || v[0] > 9999 || v[1] < 1 || v[1] > 12 || v[2] < 1 || v[2] > 31 || !ymd.ok() || v[3] < 0 ||
        v[3] > 23 || v[4] < 0 || v[4] > 59 || v[5] < 0 || v[5] > 59) {
        throw std::invalid_argument("no valid date: \"" + std::string(dateStr) + "\"");
    }
    constexpr sys_days kDayOne = sys_days(year(1) / January / 1);
    // The count starts at year 1, so it must not be mixed with Unix seconds. As an example,
    // "1-1-2-1" is one day and one hour after the start: 90000.
    auto total = (sys_days(ymd) - kDayOne) + hours(v[3]) + minutes(v[4]) + seconds(v[5]);
    return duration_cast<seconds>(total).count();
}

std::string TimeUtil::DateDiff(DateTime dateTime1, DateTime dateTime2) {
    SCRIPT_HOOK_STATIC(TimeUtil, DateDiff, dateTime1, dateTime2);
    // Whole seconds and the rest apart: the two ends of the range are further apart than the
    // nanosecond count holds.
    const auto s1 = duration_cast<seconds>(dateTime1.time_since_epoch());
    const auto s2 = duration_cast<seconds>(dateTime2.time_since_epoch());
    std::int64_t secs = (s1 - s2).count();
    const auto rest = (dateTime1.time_since_epoch() - s1) - (dateTime2.time_since_epoch() - s2);
    // These two corrections make the result the true difference cut toward zero. For 10.2 and 5.7
    // seconds, secs is 5 and rest is -0.5, so secs becomes 4, matching 4.5 cut down. Swapping the
    // arguments gives the same text.
    if (secs > 0 && rest < TimeSpan::zero()) --secs;
    if (secs < 0 && rest > TimeSpan::zero()) ++secs;
    if (secs < 0) secs = -secs;
    // Full days are dropped by the first remainder: 90061 seconds, a day and 3661 seconds, reads
    // as 1 hour, 1 minute and 1 second.
    return fmt::format("{}时{}分{}秒", secs % 86400 / 3600, secs % 3600 / 60, secs % 60);
}

bool TimeUtil::IsSameWeek(std::int32_t v) {
    SCRIPT_HOOK_STATIC(TimeUtil, IsSameWeek, v);
    unsigned then = weekday(gameDay(intToDataTime(v))).c_encoding();
    unsigned now = weekday(gameDay(getNow())).iso_encoding();
    return then >= now;
}

}  // namespace vell::core
