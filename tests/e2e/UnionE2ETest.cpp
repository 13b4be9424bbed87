// The union against the local game server: outside a union the headless player finds a union by id
// and applies, then creates a union; the new union arrives by the pushes after the answer.
#include <gtest/gtest.h>

#include "game/union/UnionDataMgr.h"
#include "net/messages/ProtoColID.h"
#include "tests/e2e/ClientFixture.h"

namespace {

using namespace std::chrono_literals;

class UnionE2ETest : public e2e::ClientFixture {};

TEST_F(UnionE2ETest, TheUnionStepSearchesAppliesAndCreates) {
    startServer();
    tour = {"union"};
    startReturningClient();
    ASSERT_TRUE(runUntil([&] { return sawScreen("tour: union"); }, 60s)) << screenText();
    EXPECT_TRUE(sawScreen("tour: union ok")) << screenText();
    EXPECT_EQ(server->received(ProtoColID::S_SEARCH_UNION), 1);
    EXPECT_EQ(server->received(ProtoColID::S_APPLY_JOIN_UNION), 1);
    EXPECT_EQ(server->received(ProtoColID::S_CREATE_UNION), 1);
    EXPECT_TRUE(sawScreen("| 絲綢巷 Lv.2 | 盟主：米拉 |")) << screenText();
    EXPECT_TRUE(sawScreen("the row is on its joined page")) << screenText();
    EXPECT_TRUE(sawScreen("| 絲絨街 Lv.1 | 成員：1/15 |")) << screenText();
    // The leader reads the password in the success dialog only; it is typed masked and never logged.
    EXPECT_TRUE(sawScreen("success: \"聯盟名稱：絲絨街\", password shown as typed")) << screenText();
    EXPECT_TRUE(sawScreen("********* |")) << "the form masks it as typed\n" << screenText();
    for (const auto& line : screen) {
        if (line.find("silk-2026") != std::string::npos) {
            EXPECT_NE(line.find("UnionCreateSucessView"), std::string::npos) << line;
        }
    }
    EXPECT_FALSE(logHas("silk-2026"));
    ASSERT_NE(UnionDataMgr::getInstance(), nullptr);
    EXPECT_TRUE(UnionDataMgr::getInstance()->hasJoinInUnion());
    EXPECT_EQ(UnionDataMgr::getInstance()->unionId(), 10002);
    EXPECT_EQ(UnionDataMgr::getInstance()->postType(), UnionPostType::Leader);
}

}  // namespace
