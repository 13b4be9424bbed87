#include <gtest/gtest.h>

#include <chrono>

#include "EngineFixture.h"
#include "core/AudioMgr.h"
#include "core/Data.h"
#include "core/DebugTool.h"

using vell::core::DebugTool;

namespace {

struct DebugToolEngineTest : EngineFixture {};

}  // namespace

TEST_F(DebugToolEngineTest, AnEngineObjectAsSecondArgumentIsTheContext) {
    auto& object = engine().createObject("shop");
    auto& component = object.addComponent<vell::core::AudioMgr>();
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

    // Once the game state exists, its server offset moves the time.
    engine().createObject("root").addComponent<Data>().offServerTime = 90;
    lines.clear();
    DebugTool::Log("server");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], "时间:2023.04.05 03:08:38:server");
}
