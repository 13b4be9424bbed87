/*
 * Drives countdown counters against a fake clock. CreateTimer hands out a counter, which may come
 * from a pool; addLabel hooks it into the GUI callback, and a GUI pass writes the remaining time
 * if the second has changed. The pass that finds the time up shows zeros, runs the end callback
 * and leaves the counter in the pool. Tests therefore move the clock with seconds() first and run
 * a pass afterwards to see the effect. The pool, the GUI callback and the server offset outlive a
 * single test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "content/tables/TC_LANGUAGE.pb.h"
#include "core/GameCore.h"
#include "core/ObjectPool.h"
#include "core/ServiceFixture.h"
#include "core/TimeCounter.h"
#include "core/TimeUtil.h"
#include "core/kpUtility.h"

namespace {

using vell::core::GameCore;
using vell::core::TimeCounter;
using Pool = vell::core::ObjectPool<TimeCounter::Ptr>;

// Noon UTC on 2024-03-01, in seconds since 1970.
constexpr std::int64_t kStart = 1709294400;

// Tells how often the counter sits in the free list; 2 would mean it was put back twice and could
// go to two owners.
std::size_t timesInPool(const TimeCounter::Ptr& counter) {
    auto free = Pool::getAllObjects(TimeCounter::kPoolName);
    return static_cast<std::size_t>(std::count(free.begin(), free.end(), counter));
}

class TimeCounterTest : public ::testing::Test {
  protected:
    vell::test::FakeClockEngine engine{kStart};
    std::vector<std::string> shown;

    TimeCounter::Label label() {
        // The closure refers to this fixture, so a counter that holds it must not tick after the
        // test has ended.
        return [this](const std::string& text) { shown.push_back(text); };
    }
    static void guiPass() { GameCore::onGUICallback()(); }
    // now() includes the server offset while setNow() sets the engine clock, so this steps by
    // exactly n only while no offset is set.
    void seconds(std::int64_t n) { engine.setNow(TimeCounter::now() + n); }
};

TEST_F(TimeCounterTest, LabelCountsDownAndTheEndCallbackRunsOnce) {
    auto counter = TimeCounter::CreateTimer(90);
    std::vector<int> ends;
    // The 7 travels as std::any and reaches the end callback, whose cast must name the same type
    // or it throws.
    counter->addLabel(
        label(), [&](const std::any& p) { ends.push_back(std::any_cast<int>(p)); }, 7);
    guiPass();
    guiPass();  // same second: the label is not written again
    seconds(1);
    guiPass();
    EXPECT_EQ(shown, (std::vector<std::string>{"00:01:30", "00:01:29"}));
    // 1 + 89 = 90 s, so the next pass ends the counter and the one after it must not call back
    // again.
    seconds(89);
    guiPass();
    guiPass();
    EXPECT_EQ(shown.back(), "00:00:00");
    EXPECT_EQ(ends, (std::vector<int>{7}));
    EXPECT_TRUE(counter->isDispose);
    EXPECT_EQ(timesInPool(counter), 1u);
    // The pooled counter has let go of its label and with it of whatever the closure refers to.
    EXPECT_FALSE(counter->txt);
}

TEST_F(TimeCounterTest, FormatterShowsUntilExpiryThenZeros) {
    vellGameData::TC_LANGUAGE day;
    // The formatter takes its day word from the language table, so the row has to exist before the
    // first pass.
    day.set_key_language("txt_shijian_tian");
    day.set_value("天");
    vell::test::putRows<vellGameData::TC_LANGUAGE_ARRAY>(day);

    auto counter = TimeCounter::CreateTimer(2 * 86400 + 3 * 3600);
    counter->addLabel(label(), {}, {}, vell::core::kpUtility::getTimeStringFromSeconds2);
    guiPass();
    EXPECT_EQ(shown.back(), "2天");
    seconds(2 * 86400 + 3 * 3600);
    guiPass();
    EXPECT_EQ(shown.back(), "00:00:00");
}

TEST_F(TimeCounterTest, DisposeRulesAndTheZeroCallback) {
    auto counter = TimeCounter::CreateTimer(0);  // runs out on the first pass
    int calls = 0;
    counter->addLabel(label(), [&](const std::any&) {
        ++calls;
        counter->dispose();  // ignored inside the callback
        EXPECT_FALSE(counter->isDispose);
    });
    guiPass();
    guiPass();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(shown, (std::vector<std::string>{"00:00:00"}));
    EXPECT_EQ(timesInPool(counter), 1u);
    // The counter is already in the pool, so this must not add a second entry.
    counter->dispose();
    EXPECT_EQ(timesInPool(counter), 1u);
}

TEST_F(TimeCounterTest, ResetTimeAndElapsedTime) {
    auto counter = TimeCounter::CreateTimer(10);
    seconds(25);
    // Despite its name, leftTime() is the time elapsed since the start: 25 s on a 10 s counter.
    EXPECT_EQ(counter->leftTime(), 25);
    EXPECT_TRUE(counter->checkTimeOut());
    // The number of whole periods elapsed, 25 / 10 = 2.
    EXPECT_EQ(counter->getTimeScale(), 2);
    EXPECT_EQ(counter->toTimer(), "00:25");
    counter->resetTime(0);  // keeps 10 s, counts again
    EXPECT_EQ(counter->cellTime, 10);
    EXPECT_EQ(counter->leftTime(), 0);
    counter->resetTime(30);
    seconds(5);
    EXPECT_EQ(counter->cellTime, 30);
    EXPECT_FALSE(counter->checkTimeOut());
    // toEndTimer() shows what remains, 30 - 5 = 25, whereas toTimer() above shows what has
    // elapsed.
    EXPECT_EQ(counter->toEndTimer(), "00:25");
    EXPECT_EQ(counter->toHourTimer(), "00:00:25");
    counter->resetTime(-4);
    EXPECT_EQ(counter->cellTime, 30);
    counter->cellTime = 0;
    // A zero length gives 0 here and must not lead to a division by zero.
    EXPECT_EQ(counter->getTimeScale(), 0);
    counter->dispose();
}

// Three addLabel() calls on one counter make a single subscription, so one dispose() removes it
// entirely.
TEST_F(TimeCounterTest, RepeatedAddLabelRegistersOnce) {
    const std::size_t before = GameCore::onGUICallback().size();
    auto counter = TimeCounter::CreateTimer(60);
    for (int i = 0; i < 3; ++i) counter->addLabel(label());
    EXPECT_EQ(GameCore::onGUICallback().size(), before + 1);
    counter->dispose();
    EXPECT_EQ(GameCore::onGUICallback().size(), before);
}

TEST_F(TimeCounterTest, HeldCounterIsNeverHandedToAnotherOwner) {
    auto first = TimeCounter::CreateTimer(5);
    first->addLabel(label());
    seconds(5);
    guiPass();  // ran out: back in the pool, still held by `first`
    ASSERT_TRUE(first->isDispose);

    // The pool holds the first counter, but a reference to it is still out, so a different one has
    // to be handed over.
    auto second = TimeCounter::CreateTimer(100);
    EXPECT_NE(second, first);
    std::vector<std::string> secondShown;
    second->addLabel([&](const std::string& t) { secondShown.push_back(t); });

    first->resetTime(50);  // the stale holder drives only its own counter
    guiPass();
    EXPECT_EQ(secondShown, (std::vector<std::string>{"00:01:40"}));
    EXPECT_EQ(second->cellTime, 100);
    second->dispose();
}

TEST_F(TimeCounterTest, ReleasedCounterIsReused) {
    auto counter = TimeCounter::CreateTimer(5);
    // A raw pointer, because another Ptr would count as a holder and keep the counter from being
    // reused.
    const TimeCounter* address = counter.get();
    counter->dispose();
    counter.reset();
    auto again = TimeCounter::CreateTimer(0);
    EXPECT_EQ(again.get(), address);
    EXPECT_FALSE(again->isDispose);
    EXPECT_EQ(again->cellTime, 0);  // the earlier owner's 5 s do not stay with it
    EXPECT_TRUE(again->checkTimeOut());
    again->dispose();
}

TEST_F(TimeCounterTest, NowFollowsTheServerOffset) {
    EXPECT_EQ(TimeCounter::now(), kStart);
    TimeCounter::serverOffset() = [] { return std::int64_t{100}; };
    EXPECT_EQ(TimeCounter::now(), kStart + 100);
    // Exactly 24 hours ahead, not the next midnight.
    EXPECT_EQ(TimeCounter::nextDay(), kStart + 100 + 86400);
    // The offset is static and would shift the clock of later tests.
    TimeCounter::serverOffset() = nullptr;
}

TEST_F(TimeCounterTest, LocalDayBoundaries) {
    vell::test::FakeClockEngine east(1709323200, std::chrono::hours(8));  // 2024-03-02 04:00 at +8
    // Midnight at +8 is four hours before the set time: 1709323200 - 4 * 3600.
    EXPECT_EQ(TimeCounter::currentDayZero(), 1709308800);                 // 2024-03-02 00:00 at +8
    EXPECT_EQ(TimeCounter::nextDayZero(), 1709308800 + 86400);
}

}  // namespace

namespace {

// An end callback, run in the GUI pass, may dispose its own counter or another ticking one, start a
// new one, or drop the last reference to its own counter or another: the pass goes on safely and each
// counter keeps what was asked.
TEST_F(TimeCounterTest, AnEndCallbackMayChangeTheTickingCountersFromInsideItsCall) {
    enum class Act { DisposeSelf, DisposeOther, StartNew, DropSelf, DropOther };
    struct Case {
        const char* name;
        Act act;
        bool otherTicks;  // the other counter still writes its label after the end
        bool newTicks;
    };
    for (const auto& c : {Case{"disposes itself", Act::DisposeSelf, true, false},
                          Case{"disposes another", Act::DisposeOther, false, false},
                          Case{"starts a new one", Act::StartNew, true, true},
                          Case{"drops its own counter", Act::DropSelf, true, false},
                          Case{"drops another's counter", Act::DropOther, true, false}}) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> otherShown, newShown;
        TimeCounter::Ptr ending = TimeCounter::CreateTimer(1);
        TimeCounter::Ptr other = TimeCounter::CreateTimer(60);
        TimeCounter::Ptr started;
        int ends = 0;
        other->addLabel([&](const std::string& text) { otherShown.push_back(text); });
        ending->addLabel(label(), [&](const std::any&) {
            ++ends;
            switch (c.act) {
                case Act::DisposeSelf:
                    ending->dispose();
                    break;
                case Act::DisposeOther:
                    other->dispose();
                    break;
                case Act::StartNew:
                    started = TimeCounter::CreateTimer(30);
                    started->addLabel([&](const std::string& text) { newShown.push_back(text); });
                    break;
                case Act::DropSelf:
                    // Drops the test's only reference to the counter while that counter's own end
                    // callback is still running.
                    ending.reset();
                    break;
                case Act::DropOther:
                    other.reset();
                    break;
            }
        });
        guiPass();
        seconds(1);
        guiPass();
        EXPECT_EQ(ends, 1);
        // Earlier writes are discarded and the clock moves on, because a label is written only
        // when the second changes. New entries then prove that the counter still ticks.
        otherShown.clear();
        seconds(1);
        guiPass();
        guiPass();
        EXPECT_EQ(ends, 1) << "the end callback runs once";
        // A dropped counter is null here and must have gone silent: being subscribed does not keep
        // it ticking.
        EXPECT_EQ(!otherShown.empty(), c.otherTicks && other != nullptr)
            << ::testing::PrintToString(otherShown);
        EXPECT_EQ(!newShown.empty(), c.newTicks);
        if (ending) {
            EXPECT_TRUE(ending->isDispose);
            EXPECT_EQ(timesInPool(ending), 1u) << "back in the pool once";
        }
        // The label closures refer to vectors of this loop round, so counters still ticking have
        // to be removed before it ends.
        for (auto* counter : {&other, &started})
            if (*counter) (*counter)->dispose();
    }
}

}  // namespace
