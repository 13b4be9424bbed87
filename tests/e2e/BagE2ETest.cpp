// The bag against the local game server: the headless player uses one item singly and one in a
// batch from the detail panel, composes a recipe as often as the bag allows and opens a shortage.
#include <gtest/gtest.h>

#include "game/items/BagDataMgr.h"
#include "net/messages/ProtoColID.h"
#include "tests/e2e/ClientFixture.h"

namespace {

using namespace std::chrono_literals;

class BagE2ETest : public e2e::ClientFixture {};

TEST_F(BagE2ETest, TheBagStepUsesComposesAndShowsAShortage) {
    startServer();
    tourUpTo("bag");
    startClient();
    ASSERT_TRUE(runUntil([&] { return sawScreen("tour: bag"); }, 120s)) << screenText();
    EXPECT_TRUE(sawScreen("tour: bag ok")) << screenText();
    // One use by the items step, two by the bag step.
    EXPECT_EQ(server->received(ProtoColID::S_USE_ITEM), 3);
    EXPECT_EQ(server->received(ProtoColID::S_COMPOSE_ITEM), 1);
    EXPECT_TRUE(sawScreen("bag use: ")) << screenText();
    EXPECT_TRUE(sawScreen("compose: ")) << screenText();
    EXPECT_TRUE(sawScreen("shortage source: ")) << screenText();
    EXPECT_EQ(BagDataMgr::getItemNums(std::int64_t{6052}), 0);
    EXPECT_EQ(BagDataMgr::getItemNums(std::int64_t{13}), 6);
    EXPECT_EQ(BagDataMgr::getItemNums(std::int64_t{4005}), 0);
    EXPECT_EQ(BagDataMgr::getItemNums(std::int64_t{4004}), 6);
}

}  // namespace
