/*
 * Checks the time arithmetic under several device zones. Two notions of a day are kept apart: the
 * game day, which starts at 19:00 UTC in every zone tried, and local date-times, which follow the
 * device. Functions that need the current time or zone take them from the fake engine built in the
 * test, and the server offset is added on top. The offset and the day shift are static, so the
 * fixture puts them back after each test.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "core/ServiceFixture.h"
#include "core/TimeUtil.h"

namespace {

using namespace std::chrono;
using vell::core::TimeUtil;

// The zones the game-day rules are checked in: the game day follows UTC whatever the device's zone.
const seconds kZones[] = {hours(0), hours(8), hours(-7), hours(5) + minutes(30), hours(14)};

class TimeUtilTest : public ::testing::Test {
  protected:
    // The game day begins 5 hours before UTC midnight, hence the -5; values left over from one
    // test would shift the next.
    void TearDown() override {
        TimeUtil::timeOffset() = 0;
        TimeUtil::dayOffest() = hours(-5);
    }
};

// One second across 19:00 splits the day, while 19:00:00 and the next date's 18:59:59 share it
// although they are 86399 s apart.
TEST_F(TimeUtilTest, GameDayRunsFromNineteenHundredUtc) {
    struct Case {
        std::int32_t a, b;
        bool same;
    };
    const Case cases[] = {
        {1709319599, 1709319600, false},  // 2024-03-01 18:59:59 and 19:00:00 UTC
        {1709319600, 1709405999, true},   // 19:00:00 and the next day's 18:59:59
        {1709405999, 1709406000, false},
        {1709294400, 1709319599, true},  // noon and 18:59:59 of the same date
    };
    for (seconds zone : kZones) {
        vell::test::FakeClockEngine engine(1709294400, zone);
        for (const auto& c : cases) {
            EXPECT_EQ(TimeUtil::IsSameDay(c.a, c.b), c.same) << c.a << " " << c.b << " zone " << zone.count();
        }
    }
}

TEST_F(TimeUtilTest, NextGameDayStartIsNineteenHundredUtc) {
    struct Case {
        std::int64_t now, next;
    };
    const Case cases[] = {
        {1709323200, 1709406000},  // 2024-03-01 20:00 UTC -> 2024-03-02 19:00 UTC
        {1709316000, 1709319600},  // 18:00 UTC -> 19:00 UTC the same date
        {1709319600, 1709406000},  // at the boundary itself: the next one
    };
    for (seconds zone : kZones) {
        vell::test::FakeClockEngine engine(0, zone);
        for (const auto& c : cases) {
            engine.setNow(c.now);
            EXPECT_EQ(TimeUtil::GetNextDayInt(), c.next) << c.now << " zone " << zone.count();
            // This one answers for the time passed in, the call above for the engine's clock, and
            // both must agree.
            EXPECT_EQ(TimeUtil::getNextHourInt(static_cast<std::int32_t>(c.now)), c.next) << c.now;
        }
    }
}

// The Friday game day starts on Thursday at 19:00 UTC. An input already inside it gets the
// following week's start: 1709233200 + 7 * 86400 = 1709838000.
TEST_F(TimeUtilTest, NextFridayGameDay) {
    struct Case {
        std::int32_t start;
        std::int64_t friday;
    };
    const Case cases[] = {
        {1709294400, 1709838000},  // Fri 2024-03-01 12:00 UTC -> 2024-03-07 19:00 UTC
        {1709208000, 1709233200},  // Thu 2024-02-29 12:00 UTC -> 2024-02-29 19:00 UTC
        {1709235000, 1709838000},  // Thu 19:30 UTC is already the Friday game day
        {1709323200, 1709838000},  // Fri 20:00 UTC is the Saturday game day
        {1709380800, 1709838000},  // Saturday
        {1709467200, 1709838000},  // Sunday
    };
    for (seconds zone : kZones) {
        // The clock can stay at 0, since the answer depends on the start that is passed in.
        vell::test::FakeClockEngine engine(0, zone);
        for (const auto& c : cases) {
            EXPECT_EQ(TimeUtil::getNextFridayHourInt(c.start), c.friday)
                << c.start << " zone " << zone.count();
        }
    }
}

TEST_F(TimeUtilTest, ServerOffsetMovesNow) {
    vell::test::FakeClockEngine engine(1709294400, hours(8));
    EXPECT_EQ(TimeUtil::getNowInt(), 1709294400);
    TimeUtil::timeOffset() = 100;
    EXPECT_EQ(TimeUtil::getNowInt(), 1709294500);
    EXPECT_EQ(TimeUtil::getNow(), TimeUtil::intToDataTime(1709294500));
    // Local time of the device zone: 12:00 UTC is 20:01:40 at +8 with the offset.
    auto local = TimeUtil::getNow();
    // Taking away the whole days leaves the time of day.
    EXPECT_EQ(floor<seconds>(local - floor<days>(local)), hours(20) + minutes(1) + seconds(40));
}

TEST_F(TimeUtilTest, LocalDateTimesGoThroughTheZone) {
    vell::test::FakeClockEngine engine(0, hours(-3));
    const auto local = TimeUtil::intToDataTime(1709294400);  // 12:00 UTC is 09:00 at -3
    EXPECT_EQ(floor<seconds>(local - floor<days>(local)), hours(9));
    EXPECT_EQ(TimeUtil::dataTimeToInt(local), 1709294400);
    // -0.7 s becomes 0, where flooring would give -1.
    EXPECT_EQ(TimeUtil::dataTimeToInt(TimeUtil::UtcTime(seconds(-1)) + milliseconds(300)), 0);  // toward zero
    EXPECT_EQ(TimeUtil::TimeSpanToInt(milliseconds(-2500)), -2);
    EXPECT_EQ(TimeUtil::intToTimeSpan(90), seconds(90));
}

TEST_F(TimeUtilTest, WeekdaysAndSmallTexts) {
    // Sunday counts as 7, not 0, and 0 is left for a value that is no weekday.
    const std::pair<weekday, int> days[] = {{Monday, 1}, {Tuesday, 2},  {Wednesday, 3}, {Thursday, 4},
                                            {Friday, 5}, {Saturday, 6}, {Sunday, 7},    {weekday(9), 0}};
    for (const auto& [day, number] : days) EXPECT_EQ(TimeUtil::dayToInt(day), number);
    EXPECT_EQ(TimeUtil::formatStr(5), "05");
    EXPECT_EQ(TimeUtil::formatStr(7), "07");
    EXPECT_EQ(TimeUtil::formatStr(123), "123");

    vell::test::FakeClockEngine engine(1709294400, hours(13));  // Fri 12:00 UTC is Sat 01:00 at +13
    EXPECT_EQ(TimeUtil::whichday(), Saturday);

    const auto a = TimeUtil::intToDataTime(0);
    // 26 h 5 min 9 s apart: whole days are dropped, so 26 hours read as 2, and the order of the
    // two times does not matter.
    const auto b = a + hours(26) + minutes(5) + seconds(9);
    EXPECT_EQ(TimeUtil::DateDiff(a, b), "2时5分9秒");
    EXPECT_EQ(TimeUtil::DateDiff(b, a), "2时5分9秒");
    EXPECT_EQ(TimeUtil::DateDiff(a, a + hours(1) + minutes(5) + seconds(9)), "1时5分9秒");
}

// The hour is half open: 3599 s after its start still counts, 3600 s does not. One day later the
// time of day matches, but the weekday is Saturday.
TEST_F(TimeUtilTest, ResultHourIsFridayThreeOClockLocal) {
    struct Case {
        std::int64_t utc;
        bool during;
    };
    // At +8: 2024-03-01 03:00 local is 2024-02-29 19:00 UTC.
    const Case cases[] = {{1709233200, true},
                          {1709233200 + 3599, true},
                          {1709233200 - 1, false},
                          {1709233200 + 3600, false},
                          {1709233200 + 86400, false}};
    vell::test::FakeClockEngine engine(0, hours(8));
    for (const auto& c : cases) {
        engine.setNow(c.utc);
        EXPECT_EQ(TimeUtil::getIsResultDuring(), c.during) << c.utc;
    }
}

TEST_F(TimeUtilTest, DateTextToSecondsSinceYearOne) {
    EXPECT_EQ(TimeUtil::getTimeStampBySting("2024-3-1"), 63844848000);
    // No zone enters here, so the gap to the result above is just the time of day: 13 * 3600 + 5 *
    // 60 + 9 = 47109.
    EXPECT_EQ(TimeUtil::getTimeStampBySting("2024-03-01-13-05-09"), 63844895109);
    EXPECT_EQ(TimeUtil::getTimeStampBySting("1-1-1"), 0);
    // In turn: too few parts, month 13, 30 February, hour 24, year 0 and second 60. Values out of
    // range throw and do not roll over into the next unit.
    for (const char* bad : {"2024-3", "2024-13-1", "2024-2-30", "2024-3-1-24", "0-1-1", "2024-3-1-1-60"}) {
        EXPECT_THROW(TimeUtil::getTimeStampBySting(bad), std::invalid_argument) << bad;
    }
    EXPECT_ANY_THROW(TimeUtil::getTimeStampBySting("x-1-1"));
}

TEST_F(TimeUtilTest, TimeScaleSetsTheFixedStep) {
    vell::test::FakeClockEngine engine;
    // SetTimeScale derives the fixed step from the frame rate, 2 / 50 = 0.04, so the rate has to
    // be set first.
    engine.engine().time().setTargetFrameRate(50);
    TimeUtil::SetTimeScale(2);
    EXPECT_DOUBLE_EQ(engine.engine().time().timeScale(), 2);
    EXPECT_DOUBLE_EQ(engine.engine().time().fixedStep(), 0.04);
}

}  // namespace
