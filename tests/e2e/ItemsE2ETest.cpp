// The bag and the heroes against the local game server: the login pushes fill the bag, the heroes
// and the pets; the headless player's step uses an item and its reward opens the reward pop-up.
#include <gtest/gtest.h>

#include "model/BagDataMgr.h"
#include "model/HeroDataMgr.h"
#include "model/PetDataMgr.h"
#include "model/RedPointSys.h"
#include "net/messages/ProtoColID.h"
#include "tests/e2e/ClientFixture.h"

namespace {

using namespace std::chrono_literals;

class ItemsE2ETest : public e2e::ClientFixture {};

TEST_F(ItemsE2ETest, TheStepUsesAnItemAndItsRewardShowsAsCells) {
    startServer();
    tour = {"heroes-core"};
    startReturningClient();
    ASSERT_TRUE(runUntil([&] { return sawScreen("tour: heroes-core"); }, 60s)) << screenText();
    EXPECT_TRUE(sawScreen("tour: heroes-core ok")) << screenText();
    EXPECT_EQ(server->received(ProtoColID::S_USE_ITEM), 1);
    EXPECT_TRUE(sawScreen("reward: ")) << screenText();
    EXPECT_EQ(BagDataMgr::getItemNums(std::int64_t{13}), 9);
    EXPECT_EQ(BagDataMgr::getItemNums(std::int64_t{4004}), 4);
    // The frames name 4011: its dot is written.
    EXPECT_EQ(RedPointSys::getInstance()->datas.count(RedPointSys::getKey(RedPointType::HeadFrame, 4011)),
              1u);

    auto* heroes = HeroDataMgr::getInstance();
    ASSERT_NE(heroes, nullptr);
    EXPECT_EQ(heroes->heroTotal(), 4);  // heroes 1, 2 and 2401 and the main role
    const auto hero = heroes->getHeroById(1);
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->talenValue(), 4);
    EXPECT_EQ(hero->intimacyProgressLabel(), "50/100");
    ASSERT_NE(PetDataMgr::getInstance(), nullptr);
    EXPECT_EQ(PetDataMgr::getInstance()->getPetByHeroId(1).size(), 1u);
    EXPECT_TRUE(PetDataMgr::getInstance()->hasInIllustare(2002));
}

TEST_F(ItemsE2ETest, TheStepFailsWhenTheUsedItemsCountStays) {
    // The server answers the use without pushing the bag.
    for (auto& answer : scenario["replies"]["20051"])
        if (answer["when"] == nlohmann::json{{"itemId", 13}, {"num", 1}}) answer["frames"].erase(1);
    startServer();
    tour = {"heroes-core"};
    startReturningClient();
    ASSERT_TRUE(runUntil([&] { return sawScreen("tour: heroes-core"); }, 60s)) << screenText();
    EXPECT_TRUE(sawScreen("tour: heroes-core failed: the used item's count stayed 10")) << screenText();
}

}  // namespace
