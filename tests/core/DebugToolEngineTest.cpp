/*
 * Checks the debug log inside a running engine: an engine object or component passed second
 * becomes the line's context, and the time stamp follows the engine clock, its time zone and the
 * server offset.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "EngineFixture.h"
#include "core/AudioMgr.h"
#include "core/DebugTool.h"
#include "core/TimeCounter.h"

using vell::core::DebugTool;
using vell::core::TimeCounter;

namespace {

struct DebugToolEngineTest : EngineFixture {};

}  // namespace

TEST_F(DebugToolEngineTest, AnEngineObjectAsSecondArgumentIsTheContext) {
    auto& object = engine().createObject("shop");
    auto& component = object.addComponent<vell::core::AudioMgr>();
    // Drops whatever creating the object and component may have logged.
    lines.clear();
    contexts.clear();
    DebugTool::Log("object", &object);
    DebugTool::Log("component", &component);
    DebugTool::LogError("error", &object);
    EXPECT_EQ(contexts, (std::vector<std::string>{"shop", "shop", "shop"}));
}

TEST_F(DebugToolEngineTest, TheTimeIsTheServerAdjustedClockInTheEnginesTimeZone) {
    using namespace std::chrono;
    clock().setNow(engine::runtime::Clock::WallTime{seconds{1680674828}});  // 2023-04-05 06:07:08 UTC
    clock().setUtcOffset(hours{-3});
    lines.clear();
    DebugTool::Log("west");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], "时间:2023.04.05 03:07:08:west");

    // The server offset moves the time.
    TimeCounter::serverOffset() = [] { return std::int64_t{90}; };
    lines.clear();
    DebugTool::Log("server");
    ASSERT_EQ(lines.size(), 1u);
    // 90 seconds after the 03:07:08 logged above.
    EXPECT_EQ(lines[0], "时间:2023.04.05 03:08:38:server");
    // The hook is shared state, so it is cleared to keep the offset out of later tests.
    TimeCounter::serverOffset() = nullptr;
}
