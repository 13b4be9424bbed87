// The console: its one level filter, and a whole run over the default scenario, where errors are faults
// only while the analytics records, shown as ordinary lines, still reach the SDK's crash log as errors.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "app/Console.h"
#include "core/DebugTool.h"
#include "engine/runtime/LogRepeats.h"
#include "login/GameLoggerSys.h"
#include "tests/e2e/ClientFixture.h"

namespace {

using engine::runtime::Log;
using engine::runtime::LogLevel;
using vell::core::DebugTool;

class ConsoleTest : public e2e::ClientFixture {};

// The time the log counts repeats by, moved by the test: from an hour on, past every earlier repeat.
struct LogTime {
    LogTime() = default;
    LogTime(const LogTime&) = delete;
    ~LogTime() {
        pass();
        engine::runtime::logRepeats::setClock(previous);
    }
    // A second on: what came before is no repeat of what comes after.
    void pass() {
        now += std::chrono::seconds(1);
        engine::runtime::logRepeats::writeCounts();
    }
    std::chrono::steady_clock::time_point now = std::chrono::steady_clock::now() + std::chrono::hours(1);
    engine::runtime::logRepeats::Now previous = engine::runtime::logRepeats::setClock([this] { return now; });
};

TEST_F(ConsoleTest, TheRoadPrintsNoErrorButFaultsAndAnalyticsStillReachTheCrashLog) {
    std::vector<std::string> console;
    struct Quiet {
        ~Quiet() { engine::runtime::Log::setOutput({}); }
    } quiet;  // the client logs after the test, when it ends
    inClientRun = [&] {
        // The client's lines go to the engine's log, as in the program.
        vell::core::DebugTool::setSink({});
        app::openConsole(LogLevel::Warning, [&](std::string_view line) { console.emplace_back(line); });
    };
    startServer();
    startClient();
    ASSERT_TRUE(runUntil([&] { return client->inGame(); })) << screenText();

    // Faults that stay until their features land: pushes of features without a handler.
    const std::vector<std::string> faults{"Event::fireIn: event(BuildingDataListMsg) not found!"};
    for (const auto& line : console) {
        if (!line.starts_with("[error]")) continue;
        bool fault = false;
        for (const auto& f : faults) fault = fault || line.find(f) != std::string::npos;
        EXPECT_TRUE(fault) << line;
    }
    for (const auto& line : console) EXPECT_EQ(line.find("Cavo LogEvent"), std::string::npos) << line;

    int records = 0;
    for (const auto& call : client->java().callsTo("EngineLogService"))
        if (call.method == "logCrash" && !call.args.empty() && call.args[0] &&
            call.args[0]->find("Cavo LogEvent=====trackName========") != std::string::npos)
            ++records;
    EXPECT_GE(records, 16) << "each of the road's custom events writes two error lines";

    // From info on the records are on the console, as ordinary lines.
    LogTime logTime;
    logTime.pass();
    console.clear();
    app::openConsole(LogLevel::Info, [&](std::string_view line) { console.emplace_back(line); });
    GameLoggerSys::LogEvent(GameLoggerSys::EvnetType::event_123, "0");
    ASSERT_FALSE(console.empty());
    EXPECT_EQ(console.front(), "[info] Cavo LogEvent=====trackName========event_123");
}

// The client's lines and the engine's pass one level filter; the client's LogWarning is an ordinary line.
TEST(ConsoleLevelTest, OneFilterPassesTheClientsLinesAndTheEnginesByLevel) {
    struct Case {
        LogLevel level;
        bool scriptOpensTheLog;  // a script switches the client's log on after the console opens
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {LogLevel::Error, false, {"[error] client failed", "[error] engine failed"}},
        {LogLevel::Error, true, {"[error] client failed", "[error] engine failed"}},
        {LogLevel::Warning,
         false,
         {"[warning] engine warned", "[error] client failed", "[error] engine failed"}},
        {LogLevel::Warning,
         true,
         {"[warning] engine warned", "[error] client failed", "[error] engine failed"}},
        {LogLevel::Info,
         false,
         {"[info] client said", "[info] engine said", "[info] client warned", "[warning] engine warned",
          "[error] client failed", "[error] engine failed"}},
    };
    struct Restore {
        Log::Output output = Log::setOutput({});
        ~Restore() { Log::setOutput(output); }
    } restore;
    DebugTool::setSink({});  // the client's lines go to the engine's log, as in the program
    const std::regex time("时间:[0-9.]{10} [0-9:]{8}:");
    LogTime logTime;
    for (const auto& c : cases) {
        logTime.pass();  // each case writes the lines of the one before
        SCOPED_TRACE(std::string(engine::runtime::toString(c.level)) +
                     (c.scriptOpensTheLog ? ", opened" : ""));
        std::vector<std::string> printed;
        app::openConsole(c.level, [&](std::string_view line) {
            printed.push_back(std::regex_replace(std::string(line), time, ""));
        });
        if (c.scriptOpensTheLog) DebugTool::isOpen() = true;
        DebugTool::Log("client said");
        Log::info("engine said");
        DebugTool::LogWarning("client warned");
        Log::warning("engine warned");
        DebugTool::LogError("client failed");
        Log::error("engine failed");
        EXPECT_EQ(printed, c.lines);
    }
}

}  // namespace
