// Hero growth against the local game server: the headless player trains a talent, raises an
// intimacy skill, gives a gift, stars a hero up and equips a pet; the pushes that follow each answer
// carry the new values.
#include <gtest/gtest.h>

#include "model/HeroDataMgr.h"
#include "model/PetDataMgr.h"
#include "net/messages/ProtoColID.h"
#include "tests/e2e/ClientFixture.h"

namespace {

using namespace std::chrono_literals;

class HeroGrowthE2ETest : public e2e::ClientFixture {};

TEST_F(HeroGrowthE2ETest, TheStepTrainsRaisesGivesStarsUpAndEquips) {
    // The star stones that the items steps leave in the bag.
    addScenario("star-stones");
    startServer();
    tour = {"activities", "heroes-growth"};  // the login pop-ups open over the step's dialogs until closed
    startReturningClient();
    ASSERT_TRUE(runUntil([&] { return sawScreen("tour: heroes-growth"); }, 60s)) << screenText();
    EXPECT_TRUE(sawScreen("tour: heroes-growth ok")) << screenText();
    for (int command : {ProtoColID::S_UP_TALENT_APTITUDE, ProtoColID::S_UP_TALENT_INTIMACY_SKILL,
                        ProtoColID::S_UP_TALENT_STAR_LEVEL, ProtoColID::S_EQUIP_PET})
        EXPECT_EQ(server->received(command), 1) << command;
    EXPECT_TRUE(sawScreen("talent trained: the hero data's level went 1 -> 2")) << screenText();
    EXPECT_TRUE(sawScreen("intimacy skill raised: the hero data's level went 1 -> 2")) << screenText();
    EXPECT_TRUE(
        sawScreen("gift given: the hero data's intimacy level went 1 -> 2; the window reads 親密度：2"))
        << screenText();
    EXPECT_TRUE(sawScreen("starred up: the hero data's stars went 1 -> 2")) << screenText();

    auto* heroes = HeroDataMgr::getInstance();
    ASSERT_NE(heroes, nullptr);
    const auto hero = heroes->getHeroById(2401);
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->data.starlevel(), 2);
    EXPECT_EQ(hero->data.intimacy(), 2);
    auto* pets = PetDataMgr::getInstance();
    ASSERT_NE(pets, nullptr);
    const auto pet = pets->getPetByPos(2401, 0);
    ASSERT_NE(pet, nullptr);
    EXPECT_EQ(pet->data.petid(), 24901);
}

}  // namespace
