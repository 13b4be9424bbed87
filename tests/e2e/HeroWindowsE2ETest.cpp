// The hero windows against the local game server: the headless player levels a hero up once and ten
// times from its info window, the pushes that follow raise its level, and it sends a hero into a shop.
#include <gtest/gtest.h>

#include "model/BuildeDataMgr.h"
#include "model/HeroDataMgr.h"
#include "net/messages/ProtoColID.h"
#include "tests/e2e/ClientFixture.h"

namespace {

using namespace std::chrono_literals;

class HeroWindowsE2ETest : public e2e::ClientFixture {};

TEST_F(HeroWindowsE2ETest, TheStepLevelsAHeroUpAndSendsAHeroIntoAShop) {
    startServer();
    tour = {"heroes-windows"};
    startReturningClient();
    ASSERT_TRUE(runUntil([&] { return sawScreen("tour: heroes-windows"); }, 60s)) << screenText();
    EXPECT_TRUE(sawScreen("tour: heroes-windows ok")) << screenText();
    EXPECT_EQ(server->received(ProtoColID::S_UP_TALENT_LEVEL), 2);
    EXPECT_EQ(server->received(ProtoColID::S_SEND_TALENT_INTO_BUILDING), 1);
    EXPECT_TRUE(sawScreen("one level: the hero data's level went 3 -> 4; now \"麗娜 Lv.4\"")) << screenText();
    EXPECT_TRUE(sawScreen("ten levels: the hero data's level went 4 -> 10; now \"麗娜 Lv.10\""))
        << screenText();

    auto* heroes = HeroDataMgr::getInstance();
    ASSERT_NE(heroes, nullptr);
    const auto hero = heroes->getHeroById(1);
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->data.level(), 10);
    ASSERT_NE(BuildeDataMgr::getInstance(), nullptr);
    EXPECT_EQ(BuildeDataMgr::getInstance()->getHeroEntryBuilde(2), 1002);
}

}  // namespace
