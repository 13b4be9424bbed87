// The tasks step against the local game server: the daily tasks read, a finished task and an
// activity box claimed, the main-line task bar before and after; then the main task claimed from its
// dialog, which reports the claim.
#include <gtest/gtest.h>

#include "core/Language.h"
#include "game/tasks/MainTaskView.h"
#include "game/tasks/TaskDataMgr.h"
#include "game/tasks/TasksLaunchers.h"
#include "net/messages/ProtoColID.h"
#include "tests/e2e/ClientFixture.h"
#include "ui/framework/UIMgr.h"

namespace {

using namespace std::chrono_literals;

class TasksE2ETest : public e2e::ClientFixture {};

TEST_F(TasksE2ETest, TheTasksStepClaimsATaskAndABoxAndTheMainTaskIsClaimedFromItsDialog) {
    startServer();
    tour = {"tasks"};
    startReturningClient();
    ASSERT_TRUE(runUntil([&] { return sawScreen("tour: tasks"); }, 60s)) << screenText();
    EXPECT_TRUE(sawScreen("tour: tasks ok")) << screenText();
    // The task texts as the client's language table gives them.
    using vell::core::Language;
    const std::string mainTask = Language::getText("task_main_2");
    EXPECT_TRUE(sawScreen("main-line task bar: " + mainTask + "(3/5)")) << screenText();
    EXPECT_TRUE(sawScreen(
        "activity points 60; boxes in the task data: 20 opened, 50 can open, 80 locked, 100 locked"))
        << screenText();
    EXPECT_TRUE(sawScreen("the player claims \"" + Language::getText("task_type_1") + " | ")) << screenText();
    EXPECT_TRUE(sawScreen(
        "activity points 80; boxes in the task data: 20 opened, 50 opened, 80 can open, 100 locked"))
        << screenText();
    EXPECT_TRUE(sawScreen("main-line task bar: " + mainTask + "(5/5)可领取")) << screenText();
    EXPECT_EQ(server->received(ProtoColID::S_GET_TASK_REWARD), 1);
    EXPECT_EQ(server->received(ProtoColID::S_GET_DAILY_ACTIVE_REWARD), 1);

    // The claimable main task from its dialog.
    auto* ui = vell::ui::UIMgr::getInstance();
    ASSERT_NE(ui, nullptr);
    showMainTaskView(*ui);
    ASSERT_TRUE(runUntil([&] { return shown(vell::ui::ViewType::MainTask); }, 10s));
    auto* dialog = ui->GetGameWindow<MainTaskView>(vell::ui::ViewType::MainTask);
    ASSERT_NE(dialog, nullptr);
    ASSERT_NE(dialog->contextData, nullptr);
    EXPECT_EQ(dialog->contextData->curStatus, 1);
    dialog->contextData->GetTaskRewardReq({});
    ASSERT_TRUE(runUntil([&] { return server->received(ProtoColID::S_GET_TASK_REWARD) == 2; }, 10s));
    EXPECT_TRUE(runUntil([&] { return logHas("event_112"); }, 10s));
}

}  // namespace
