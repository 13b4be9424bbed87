// The console of a whole run over the default scenario: errors there are faults only, while the
// analytics records, shown as ordinary lines, still reach the SDK's crash log as errors.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Console.h"
#include "login/GameLoggerSys.h"
#include "tests/e2e/ClientFixture.h"

namespace {

using engine::runtime::LogLevel;

class ConsoleTest : public e2e::ClientFixture {};

TEST_F(ConsoleTest, TheRoadPrintsNoErrorButFaultsAndAnalyticsStillReachTheCrashLog) {
    // The client's lines go to the engine's log, as in the program.
    vell::core::DebugTool::setSink({});
    std::vector<std::string> console;
    struct Quiet {
        ~Quiet() { engine::runtime::Log::setOutput({}); }
    } quiet;  // the client logs after the test, when it ends
    app::openConsole(LogLevel::Warning, [&](std::string_view line) { console.emplace_back(line); });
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
    console.clear();
    app::openConsole(LogLevel::Info, [&](std::string_view line) { console.emplace_back(line); });
    GameLoggerSys::LogEvent(GameLoggerSys::EvnetType::event_123, "0");
    ASSERT_FALSE(console.empty());
    EXPECT_EQ(console.front(), "[info] Cavo LogEvent=====trackName========event_123");
}

}  // namespace
