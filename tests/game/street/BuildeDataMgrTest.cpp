/*
 * Checks how the shop records come out of the tables and then change with pushes, dungeon progress
 * and a clear. The fixture loads the tables first, because a pushed id without a row is skipped.
 * The tests then deliver a message or set the stage property and read the records back through the
 * manager. Progress takes a locked shop to buildable, a push takes it to open, and the clear
 * brings it back to locked.
 */
#include <gtest/gtest.h>

#include "model/DungeonDataMgr.h"
#include "net/messages/ProtoColID.h"
#include "tests/game/street/StreetFixture.h"

namespace {

using Status = BuildeData::StatusType;

class BuildeDataMgrTest : public streettest::StreetFixture {
  protected:
    // Shop 1002 has to be past stage 101 and 1003 past 103. Shop 1001 has star rows 0 and 1, the
    // latter with a top level of 50, and one upgrade row: level 2 for 9000 gold.
    BuildeDataMgrTest() {
        start(
            {{1001, 0}, {1002, 101}, {1003, 103}},
            {{1001, 0, 1, 0, 25, "4004,1"}, {1001, 1, 2, 1000, 50, "4004,2"}, {1002, 0, 1, 0, 25, "4004,1"}},
            {{1001, 2, 9000}});
    }
    // Sets the stage through the shared property; the manager's check runs inside this call, so
    // the shops can be read right after it.
    void dungeon(std::int32_t id) {
        auto msg = std::make_shared<moraline::DungeonDataMsg>();
        msg->set_id(id);
        DungeonDataMgr::DungeonEntry::getProperty(DungeonDataMgr::kDungeonKey)->Value(msg);
    }
};

TEST_F(BuildeDataMgrTest, BeforeAnyPushEveryShopIsALockedFirstLevel) {
    ASSERT_EQ(shopsMgr->budilerDataList.size(), 3u);
    for (const auto& entry : shopsMgr->budilerDataList) {
        EXPECT_EQ(entry->Value().status, Status::OFF);
        EXPECT_EQ(entry->Value().level, 1);
        EXPECT_EQ(entry->Value().star, 0);
        // The hero list is unset here, which is not the same as empty.
        EXPECT_FALSE(entry->Value().hero);
    }
    EXPECT_EQ(shopsMgr->getOpenBudilerNums(), 0);
    EXPECT_EQ(Property<BuildeData>::getProperty("BudilerData1002")->Value().Id, 1002);
}

TEST_F(BuildeDataMgrTest, APushOpensItsShopsAndSkipsAnIdWithoutRow) {
    moraline::BuildingDataListMsg push;
    // 4711 stands between two known ids to show that skipping it does not end the loop over the
    // push.
    for (int id : {1002, 4711, 1001}) {
        auto* shop = push.add_buildingdata();
        shop->set_buildingid(id);
        shop->set_level(3);
        shop->set_star(1);
        shop->add_hero(0);
        shop->add_hero(7);
        shop->set_basegoldspeed("5");
        shop->set_totalgoldspeed("6");
    }
    deliver(ProtoColID::U_SYNC_BUILDING_DATA, push);
    EXPECT_TRUE(loggedError("shop 4711 has no table row"));
    for (int id : {1001, 1002}) {
        const BuildeData shop = shopsMgr->getBudilerData(id);
        EXPECT_EQ(shop.status, Status::OPEN) << id;
        EXPECT_EQ(shop.level, 3);
        EXPECT_EQ(shop.totalGoldSpeed, "6");
        EXPECT_EQ(shop.hero, (std::vector<std::int32_t>{0, 7}));
    }
    EXPECT_EQ(shopsMgr->getBudilerData(1003).status, Status::OFF);
    EXPECT_EQ(shopsMgr->getOpenBudilerNums(), 2);
    // Both shops hold hero 7 and 1002 came first in the push, yet the answer follows the table's
    // order.
    EXPECT_EQ(shopsMgr->getHeroEntryBuilde(7), 1001) << "the first shop in list order";
    EXPECT_EQ(shopsMgr->getHeroEntryBuilde(8), 0);

    moraline::BuildingDataListMsg empty;
    // A push without shops leaves the open ones open.
    deliver(ProtoColID::U_SYNC_BUILDING_DATA, empty);
    EXPECT_EQ(shopsMgr->getOpenBudilerNums(), 2);
}

TEST_F(BuildeDataMgrTest, ALockedShopBecomesBuildableOncePastItsStageAndOnlyInGame) {
    struct Case {
        std::int32_t dungeon;
        vell::core::ConnectState state;
        Status shop1002;
        Status shop1003;
    };
    // The rounds share one manager, so their order matters. The stage has to be greater than the
    // shop's: 101 does not free shop 1002, 102 does, but not while still logging in, and 104 frees
    // 1003 as well.
    for (const Case& c :
         {Case{101, vell::core::ConnectState::CS_INGAME, Status::OFF, Status::OFF},
          Case{102, vell::core::ConnectState::CS_LOGIN, Status::OFF, Status::OFF},
          Case{102, vell::core::ConnectState::CS_INGAME, Status::CANBUDILE, Status::OFF},
          // Nothing moves a shop back.
          Case{101, vell::core::ConnectState::CS_INGAME, Status::CANBUDILE, Status::OFF},
          Case{104, vell::core::ConnectState::CS_INGAME, Status::CANBUDILE, Status::CANBUDILE}}) {
        // The connection state has to be set first, because changing the stage runs the check at
        // once.
        socket->curConState = c.state;
        dungeon(c.dungeon);
        EXPECT_EQ(shopsMgr->getBudilerData(1002).status, c.shop1002) << c.dungeon;
        EXPECT_EQ(shopsMgr->getBudilerData(1003).status, c.shop1003) << c.dungeon;
    }
    // A gold change checks too; a buildable shop only opens by the push.
    pushShops({{1002, 1, 0, "4"}});
    // Stage 104 is past 101, so this check must leave the open shop alone and not mark it
    // buildable again.
    data->userData().gold->Value("5");
    EXPECT_EQ(shopsMgr->getBudilerData(1002).status, Status::OPEN);
}

TEST_F(BuildeDataMgrTest, LookupsAnswerTheirRowsOrTheirNone) {
    EXPECT_EQ(shopsMgr->getBuildUpGradeData(1001, 2)->need_gold(), 9000);
    EXPECT_EQ(shopsMgr->getBuildUpGradeData(1001, 3), nullptr);
    EXPECT_EQ(shopsMgr->getBuildUpStarGradeData(1001, 1)->max_level(), 50);
    EXPECT_EQ(shopsMgr->getBuildUpStarGradeData(1002, 1), nullptr);
    EXPECT_EQ(shopsMgr->getHeroSoltUnLockLevel(1001, 2), 1);
    EXPECT_EQ(shopsMgr->getHeroSoltUnLockLevel(1001, 3), 4);
    // An unknown id gives a record by value, not a null as the row lookups do, so its status alone
    // does not tell it from a locked shop.
    EXPECT_EQ(shopsMgr->getBudilerData(4711).status, Status::OFF);
    EXPECT_FALSE(shopsMgr->isUnLock(4711));
}

TEST_F(BuildeDataMgrTest, TheBuildRequestWaitsAndOnlyASuccessPlaysTheUnlockEffect) {
    shopsMgr->BuildBuildingReq(1002);
    EXPECT_TRUE(sentAny(ProtoColID::S_BUILD_BUILDING));
    moraline::BuildBuildingResp refused;
    refused.set_ret(3);
    deliver(ProtoColID::S_BUILD_BUILDING, refused);
    EXPECT_EQ(vell::ui::EffectMgr::getEffect(vell::ui::EffectType::UnlockBuild), nullptr);
    shopsMgr->BuildBuildingReq(1002);
    moraline::BuildBuildingResp ok;
    deliver(ProtoColID::S_BUILD_BUILDING, ok);
    EXPECT_NE(vell::ui::EffectMgr::getEffect(vell::ui::EffectType::UnlockBuild), nullptr);
}

TEST_F(BuildeDataMgrTest, ClearGivesFreshEntriesAndTheOldOnesNoLongerTell) {
    pushShops({{1001, 4, 1, "9"}});
    int told = 0;
    // The first call comes from subscribing itself and is not counted.
    auto watch = Property<BuildeData>::onProperValueChanged(
        "BudilerData1001", [&](const BuildeData&, const BuildeData&, bool first) { told += first ? 0 : 1; });
    // The watcher stays bound to the old entry while a new one takes over the name, so whoever has
    // to follow a shop beyond a clear must subscribe again.
    shopsMgr->clear();
    pushShops({{1001, 5, 1, "9"}});
    EXPECT_EQ(told, 0);
    EXPECT_EQ(shopsMgr->getBudilerData(1001).level, 5);
    shopsMgr->clear();
    EXPECT_EQ(shopsMgr->getBudilerData(1001).status, Status::OFF);
    EXPECT_EQ(shopsMgr->getBudilerData(1001).level, 1);
}

}  // namespace
