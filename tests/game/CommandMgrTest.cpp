/*
 * Checks that a CommandMgr component logs a broadcast Run_Command while its object lives, and logs
 * nothing once the object is destroyed and a frame has run.
 */
#include <gtest/gtest.h>

#include "core/EngineFixture.h"
#include "core/Messenger.h"
#include "game/tasks/CommandMgr.h"

using vell::core::Messenger;

namespace {

struct CommandMgrTest : EngineFixture {
    void SetUp() override { Messenger<>::RemoveAllListeners(); }
};

}  // namespace

TEST_F(CommandMgrTest, LogsTheCommandsOfRunCommandWhileItLives) {
    auto& object = engine().createObject("commands");
    object.addComponent<CommandMgr>();
    frames(1);
    // Drops whatever start-up logged, so that lines[0] below is the broadcast's own line.
    lines.clear();
    Messenger<std::string, std::string>::Broadcast("Run_Command", "gold", "100");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find(":onDoCommand==gold"), std::string::npos);

    object.destroy();
    frames(1);
    lines.clear();
    Messenger<std::string, std::string>::Broadcast("Run_Command", "gold", "100");
    EXPECT_TRUE(lines.empty());
}
