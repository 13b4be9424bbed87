#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <mutex>
#include <thread>

#include "engine/runtime/Log.h"

namespace engine::runtime {
namespace {

using ::testing::ElementsAre;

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
    EXPECT_THAT(printed, ElementsAre("info", "warning", "error", "error"));
}

TEST_F(LogTest, AnEntryShownAtAnotherLevelStaysItsOwnLevelForListeners) {
    std::vector<LogLevel> heard;
    std::vector<LogLevel> shown;
    Subscription sub = Log::addListener([&](const LogMessage& m) {
        heard.push_back(m.level);
        shown.push_back(m.console);
    });
    Log::write(LogLevel::Error, "a record", {}, LogLevel::Info);
    Log::error("a fault");
    EXPECT_THAT(heard, ElementsAre(LogLevel::Error, LogLevel::Error));
    EXPECT_THAT(shown, ElementsAre(LogLevel::Info, LogLevel::Error));
}

TEST_F(LogTest, ListenerMayLogAndUnsubscribeItself) {
    int calls = 0;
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

TEST_F(LogTest, WritesFromManyThreadsAreSerialised) {
    std::mutex m;
    int count = 0;
    Subscription sub = Log::addListener([&](const LogMessage&) {
        std::lock_guard lock(m);
        ++count;
    });
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([] {
            for (int i = 0; i < 200; ++i) Log::info("busy");
        });
    for (auto& th : threads) th.join();
    EXPECT_EQ(count, 800);
    EXPECT_EQ(printed.size(), 800u);
}

}  // namespace
}  // namespace engine::runtime

namespace engine::runtime {
namespace {

TEST(LogOutput, AnEntryIsPrintedWholeEvenWithANul) {
    std::FILE* capture = std::tmpfile();
    ASSERT_NE(capture, nullptr);
    std::fflush(stderr);
    const int saved = ::dup(::fileno(stderr));
    ::dup2(::fileno(capture), ::fileno(stderr));
    Log::printToStderr({LogLevel::Error, std::string_view("before\0after", 12), "ctx"});
    std::fflush(stderr);
    ::dup2(saved, ::fileno(stderr));
    ::close(saved);
    std::rewind(capture);
    char buffer[64] = {};
    const size_t n = std::fread(buffer, 1, sizeof buffer, capture);
    std::fclose(capture);
    EXPECT_EQ(std::string(buffer, n), std::string("[error] before\0after (ctx)\n", 27));
}

}  // namespace
}  // namespace engine::runtime
