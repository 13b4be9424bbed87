/*
 * Checks the path of a log entry from the writing call to the listeners and the printing output.
 * The fixtures replace the process-wide output, and for repeated entries also the clock, and
 * restore them at the end, so tests don't affect each other. With the clock under its control a
 * test decides when a second has passed, and the counts of held-back repeats come out then. The
 * last test prints to the real stderr, redirected to a temporary file.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <mutex>
#include <thread>

#include "engine/runtime/Log.h"
#include "engine/runtime/LogRepeats.h"

namespace engine::runtime {
namespace {

using ::testing::ElementsAre;

// Owns copies of the text and context, so that entries can be compared after the listener call
// that delivered them.
struct Line {
    LogLevel level;
    std::string text;
    std::string context;
    friend bool operator==(const Line&, const Line&) = default;
};

class LogTest : public ::testing::Test {
  protected:
    LogTest()
        : previous_(Log::setOutput([this](const LogMessage& m) { printed.push_back(toString(m.level)); })) {}
    ~LogTest() override { Log::setOutput(previous_); }
    // Declared before previous_, so it exists by the time the constructor installs the output that
    // writes to it. It stores views, which relies on toString returning text that stays valid.
    std::vector<std::string_view> printed;

  private:
    Log::Output previous_;
};

TEST_F(LogTest, ListenersSeeEveryEntryUntilTheirHandleEnds) {
    std::vector<Line> lines;
    Subscription sub = Log::addListener([&](const LogMessage& m) {
        lines.push_back({m.level, std::string(m.text), std::string(m.context)});
    });
    Log::info("one");
    Log::warning("two", "object");
    Log::error("three");
    sub.reset();
    Log::error("unseen");
    EXPECT_THAT(lines, ElementsAre(Line{LogLevel::Info, "one", ""}, Line{LogLevel::Warning, "two", "object"},
                                   Line{LogLevel::Error, "three", ""}));
    // The output is independent of the subscription: "unseen" is still printed after the listener
    // has gone.
    EXPECT_THAT(printed, ElementsAre("info", "warning", "error", "error"));
}

TEST_F(LogTest, AnEntryShownAtAnotherLevelStaysItsOwnLevelForListeners) {
    std::vector<LogLevel> heard;
    std::vector<LogLevel> shown;
    Subscription sub = Log::addListener([&](const LogMessage& m) {
        heard.push_back(m.level);
        shown.push_back(m.console);
    });
    // The last argument changes only the level for the console; level itself stays Error.
    Log::write(LogLevel::Error, "a record", {}, LogLevel::Info);
    Log::error("a fault");
    EXPECT_THAT(heard, ElementsAre(LogLevel::Error, LogLevel::Error));
    EXPECT_THAT(shown, ElementsAre(LogLevel::Info, LogLevel::Error));
}

TEST_F(LogTest, ListenerMayLogAndUnsubscribeItself) {
    int calls = 0;
    // Declared ahead of the listener so that the listener can capture it and end its own
    // subscription in the middle of a call.
    Subscription sub;
    sub = Log::addListener([&](const LogMessage&) {
        ++calls;
        Log::warning("from the listener");  // printed, not sent to listeners again
        sub.reset();
    });
    Log::info("first");
    Log::info("second");
    EXPECT_EQ(calls, 1);
    EXPECT_THAT(printed, ElementsAre("info", "warning", "info"));
}

// Four threads write 200 entries each, 800 in all. The printed list has no lock of its own, so the
// test depends on the log calling its output from one thread at a time.
TEST_F(LogTest, WritesFromManyThreadsAreSerialised) {
    std::mutex m;
    int count = 0;
    Subscription sub = Log::addListener([&](const LogMessage& message) {
        std::lock_guard lock(m);
        count += message.text.starts_with("busy ");
    });
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([t] {
            for (int i = 0; i < 200; ++i) Log::info("busy " + std::to_string(t) + "." + std::to_string(i));
        });
    for (auto& th : threads) th.join();
    EXPECT_EQ(count, 800);
    EXPECT_GE(printed.size(), 800u);
}

TEST_F(LogTest, AnEntryIsOneEscapedLineWhateverItsText) {
    std::vector<Line> lines;
    Subscription sub = Log::addListener([&](const LogMessage& m) {
        lines.push_back({m.level, std::string(m.text), std::string(m.context)});
    });
    // Line breaks and control characters become visible escapes, so text can't start a line that
    // looks like another entry. The direction override U+202E is escaped too, and bytes that
    // aren't valid UTF-8, 0xff and the lone 0xc3, turn into U+FFFD.
    Log::error("mainHead \"1\n[error] forged\x1b[2J\r\a\xe2\x80\xae\xff\" is not a decimal id",
               "obj\nect\xc3");
    EXPECT_THAT(lines,
                ElementsAre(Line{LogLevel::Error,
                                 "mainHead \"1\\n[error] forged\\x1b[2J\\r\\x07\\u202e\xef\xbf\xbd\" is "
                                 "not a decimal id",
                                 "obj\\nect\xef\xbf\xbd"}));
}

class LogRepeatsTest : public LogTest {
  protected:
    // Members are initialised in the order of their declaration: now first, as the clock reads it,
    // then the clock, which also writes out old counts, and the listener last, so it hears none of
    // them.
    LogRepeatsTest()
        : previousClock_(installClock()),
          sub_(Log::addListener([this](const LogMessage& m) { lines.emplace_back(m.text); })) {}
    // Lets pending counts fall due and writes them while the test clock still works, then puts the
    // old clock back, since the test's own clock reads a member of this object.
    ~LogRepeatsTest() override {
        now += std::chrono::hours(1);
        logRepeats::writeCounts();
        logRepeats::setClock(previousClock_);
    }
    // An hour on from the repeats of tests before, which are told before this test listens.
    std::chrono::steady_clock::time_point now = std::chrono::steady_clock::now() + std::chrono::hours(1);
    std::vector<std::string> lines;

  private:
    logRepeats::Now installClock() {
        auto previous = logRepeats::setClock([this] { return now; });
        logRepeats::writeCounts();
        return previous;
    }
    logRepeats::Now previousClock_;
    Subscription sub_;
};

TEST_F(LogRepeatsTest, AFloodOfOneEntryIsWrittenOnceWithItsCountOnceASecond) {
    // The first error is written and 999 are held back. The "between" entries, 100 of them, differ
    // from it and from each other, so they pass and don't interrupt the count.
    for (int i = 0; i < 1000; ++i) {
        Log::error("event(X) not found!");
        if (i % 10 == 0) Log::info("between " + std::to_string(i));
        now += std::chrono::microseconds(100);  // 0.1 s in all
    }
    EXPECT_EQ(lines.size(), 1u + 100u);
    EXPECT_EQ(lines.front(), "event(X) not found!");
    lines.clear();
    logRepeats::writeCounts();  // within the second: nothing yet
    EXPECT_TRUE(lines.empty());
    now += std::chrono::seconds(1);
    logRepeats::writeCounts();
    EXPECT_THAT(lines, ElementsAre("(999 more in the last second) event(X) not found!"));
    lines.clear();
    // After the second the entry is written again, and a flood that goes on is told again.
    Log::error("event(X) not found!");
    Log::error("event(X) not found!");
    now += std::chrono::seconds(1);
    // Writing the entry after its second is over first brings out the pending count, without a
    // call of writeCounts.
    Log::error("event(X) not found!");
    EXPECT_THAT(lines, ElementsAre("event(X) not found!", "(1 more in the last second) event(X) not found!",
                                   "event(X) not found!"));
}

TEST_F(LogRepeatsTest, EntriesDifferingInLevelOrContextAreNotRepeats) {
    Log::error("same");
    Log::warning("same");
    Log::error("same", "object");
    Log::write(LogLevel::Error, "same", {}, LogLevel::Info);
    // Only this fifth entry matches an earlier one in text, level, context and console level, so
    // four lines are written.
    Log::error("same");
    EXPECT_THAT(lines, ElementsAre("same", "same", "same", "same"));
}

TEST_F(LogRepeatsTest, AFloodOfDistinctEntriesKeepsABoundedCount) {
    // Beyond the entries it counts, the log gives up the oldest (telling its count): memory stays bounded
    // and no count is lost.
    for (int round = 0; round < 3; ++round)
        for (int i = 0; i < 200; ++i) Log::error("line " + std::to_string(i));
    EXPECT_EQ(lines.size(), 3u * 200u);  // each comes back after the oldest was given up
    // The third round has just written this entry and still counts it, so these two are held back
    // and told as "2 more".
    Log::error("line 199");
    Log::error("line 199");
    now += std::chrono::seconds(1);
    logRepeats::writeCounts();
    EXPECT_EQ(lines.back(), "(2 more in the last second) line 199");
}

}  // namespace
}  // namespace engine::runtime

namespace engine::runtime {
namespace {

TEST(LogOutput, AnEntryIsPrintedWholeEvenWithANul) {
    std::FILE* capture = std::tmpfile();
    ASSERT_NE(capture, nullptr);
    std::fflush(stderr);
    // Keeps the real stderr open under another number so it can be restored. The flushes around
    // the exchange make buffered text go to the side it was written for.
    const int saved = ::dup(::fileno(stderr));
    ::dup2(::fileno(capture), ::fileno(stderr));
    // The length is given as 12 (6 + the NUL + 5), since a view made from the literal alone would
    // end at the NUL.
    Log::printToStderr({LogLevel::Error, std::string_view("before\0after", 12), "ctx"});
    std::fflush(stderr);
    ::dup2(saved, ::fileno(stderr));
    ::close(saved);
    std::rewind(capture);
    char buffer[64] = {};
    const size_t n = std::fread(buffer, 1, sizeof buffer, capture);
    std::fclose(capture);
    // 27 bytes: 8 for "[error] ", 12 for the text and 7 for " (ctx)" with its line end.
    EXPECT_EQ(std::string(buffer, n), std::string("[error] before\0after (ctx)\n", 27));
}

}  // namespace
}  // namespace engine::runtime
