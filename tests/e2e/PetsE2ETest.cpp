// Pets against the local game server: the headless player adopts a pet with a card in the pet room,
// merges two equal pets by dragging one onto the other and stars a rare pet up from the rare room;
// the pet pushes that come with each answer carry the new pets and stars.
#include <gtest/gtest.h>

#include "model/PetDataMgr.h"
#include "net/messages/ProtoColID.h"
#include "tests/e2e/ClientFixture.h"

namespace {

using namespace std::chrono_literals;

class PetsE2ETest : public e2e::ClientFixture {};

TEST_F(PetsE2ETest, TheStepAdoptsMergesByDragAndStarsARarePetUp) {
    startServer();
    tour = {"pets"};
    startReturningClient();
    ASSERT_TRUE(runUntil([&] { return sawScreen("tour: pets"); }, 60s)) << screenText();
    EXPECT_TRUE(sawScreen("tour: pets ok")) << screenText();
    for (int command : {ProtoColID::S_ADOPT_PET, ProtoColID::S_COMPOSE_PET, ProtoColID::S_PET_UP_STAR})
        EXPECT_EQ(server->received(command), 1) << command;
    EXPECT_TRUE(sawScreen("adopted with a card (2 -> 1 cards)")) << screenText();
    EXPECT_TRUE(sawScreen("merged two equal pets by drag")) << screenText();

    auto* pets = PetDataMgr::getInstance();
    ASSERT_NE(pets, nullptr);
    const auto merged = pets->getData(std::int64_t{250004});
    ASSERT_NE(merged, nullptr);
    EXPECT_EQ(merged->data.petno(), 2502);
    const auto rare = pets->getData(std::int64_t{250011});
    ASSERT_NE(rare, nullptr);
    EXPECT_EQ(rare->data.star(), 1);
}

}  // namespace
