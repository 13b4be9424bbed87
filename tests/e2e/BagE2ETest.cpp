// The bag against the local game server: the headless player uses one item singly and one in a
// batch from the detail panel, composes a recipe as often as the bag allows and opens a shortage.
#include <gtest/gtest.h>

#include "model/BagDataMgr.h"
#include "net/messages/ProtoColID.h"
#include "tests/e2e/ClientFixture.h"

namespace {

using namespace std::chrono_literals;

class BagE2ETest : public e2e::ClientFixture {};

TEST_F(BagE2ETest, TheBagStepUsesComposesAndShowsAShortage) {
    startServer();
    tour = {"bag"};
    startReturningClient();
    ASSERT_TRUE(runUntil([&] { return sawScreen("tour: bag"); }, 60s)) << screenText();
    EXPECT_TRUE(sawScreen("tour: bag ok")) << screenText();
    // Two uses by the bag step (in the whole tour the items step's use comes before them).
    EXPECT_EQ(server->received(ProtoColID::S_USE_ITEM), 2);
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
