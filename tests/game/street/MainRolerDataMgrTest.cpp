/*
 * Drives MainRolerDataMgr with hand-made server messages and small tables, and checks what it
 * keeps, computes and publishes. Pushes of heroes, apparel, worn pieces and abilities go straight
 * into the manager's handlers, and the results are read back through its getters, the shared
 * properties and the red dots. The static helpers for outfit, skins and title cost depend on the
 * tables and config values a test sets, so these have to be in place before the call. The last
 * test follows the same worn list and defaults into the avatars of the create-role and pre-load
 * windows.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/resources/ResMgr.h"
#include "core/EngineFixture.h"
#include "login/GameCreateRolerCxtData.h"
#include "login/PreLoadViewCxtData.h"
#include "model/MainRolerDataMgr.h"
#include "model/RedPointSys.h"
#include "tests/game/street/StreetRoleFixture.h"
#include "ui/framework/GameTool.h"

namespace {

using streettest::apparelTable;
using streettest::configValues;
using Ints = std::vector<std::int32_t>;
using Texts = std::vector<std::string>;

// The property entries are static and outlive a test, so they are cleared before the manager is
// created; otherwise it would start with the heroes and worn pieces of the test before.
struct MainRolerDataMgrTest : EngineFixture {
    MainRolerDataMgrTest() {
        MainRolerDataMgr::HeroEntry::clear();
        MainRolerDataMgr::WornEntry::clear();
        UserData::Entry::clear();
        mgr = &engine().createObject("data").addComponent<MainRolerDataMgr>();
    }
    // The speed text has no meaning of its own here: it tells two records of the same hero apart.
    static moraline::HeroDataMsg hero(int id, const char* speed = "1") {
        moraline::HeroDataMsg msg;
        msg.set_heroid(id);
        msg.set_profitspeed(speed);
        return msg;
    }
    MainRolerDataMgr* mgr = nullptr;
};

TEST_F(MainRolerDataMgrTest, FullOutfitCompletesTheWornListWithDefaultsNotRuledOut) {
    // hair 1, hair ornament 9, hat 10; the worn hat rules out type 9.
    apparelTable({{1, "hair", "-1", "-1", 1, "-1"},
                  {2, "orn", "-1", "-1", 9, "-1"},
                  {3, "hat", "-1", "-1", 10, "-1"},
                  {4, "bighat", "-1", "-1", 10, "9"},
                  {5, "cap", "-1", "-1", 10, "-1"}});
    configValues({{"init_protagonist_makeup", "1,2,3"}});
    struct Case {
        Ints worn;
        Ints full;
    };
    const Case cases[] = {
        {{4}, {4, 1}},        // the ornament excluded by type, the default hat replaced
        {{}, {1, 2, 3}},      // nothing worn: the default outfit
        {{4, 5}, {4, 5, 1}},  // two worn pieces of one type both stay
        {{2}, {2, 1, 3}},     // a worn ornament replaces the default one
    };
    // The order counts too: worn pieces come first, then the defaults in config order. For {4},
    // default 1 is of the free type 1 and joins, 2 is of type 9 and is ruled out by piece 4, and 3
    // is of type 10, which piece 4 already fills, so the result is {4, 1}.
    for (const auto& c : cases) EXPECT_EQ(MainRolerDataMgr::getFullApparelList(c.worn), c.full);
}

TEST_F(MainRolerDataMgrTest, SkinEntriesNameTheTextureAndFollowWithTheEffect) {
    apparelTable({{1, "hair", "tex", "glow", 1, "-1"},
                  {2, "dress", "-1", "-1", 2, "-1"},
                  {3, "coat", "", "", 3, "-1"}});
    configValues({{"init_protagonist_makeup", ""}});
    // A "-1" in the texture column leaves the bare name and a "-1" in the effect column adds no
    // entry. Piece 1 has both and so gives two entries, and the list can be longer than the list
    // of pieces.
    EXPECT_EQ(MainRolerDataMgr::getFullSkin(Ints{1, 2, 3}),
              (Texts{"hair#tex", "effect#glow", "dress", "coat#"}));
    EXPECT_TRUE(MainRolerDataMgr::getFullSkin(nullptr).empty());
}

TEST_F(MainRolerDataMgrTest, AnUnknownHeroIsSkippedAndTheRestOfThePushApplies) {
    // The second number decides the role: 1001 with 1 is the main role, 1002 with 2 is not. The
    // unknown hero 7 goes first in the push, so the main role is only found if the loop goes on
    // after the error.
    streettest::heroTable({{1001, 1}, {1002, 2}});
    moraline::SyncAllHeroDataMsg push;
    *push.add_herodata() = hero(7);     // no table row
    *push.add_herodata() = hero(1002);  // not the main role
    *push.add_herodata() = hero(1001, "5");
    mgr->SyncAllHeroDataMsg(push);

    ASSERT_NE(mgr->mainRoler(), nullptr);
    EXPECT_EQ(mgr->mainRoler()->heroid(), 1001);
    EXPECT_EQ(mgr->mainRolerDataList.size(), 1u);
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(errors.front().find("找不到英雄编号为7"), std::string::npos);

    // A second push of the main role replaces the record with a new object.
    const auto first = mgr->mainRoler();
    moraline::SyncAllHeroDataMsg again;
    *again.add_herodata() = hero(1001, "9");
    mgr->SyncAllHeroDataMsg(again);
    EXPECT_EQ(mgr->mainRolerDataList.size(), 1u);
    EXPECT_NE(mgr->mainRoler(), first);
    EXPECT_EQ(mgr->mainRoler()->profitspeed(), "9");
    // The property carries the same object as the manager, so after a push both have to change
    // together.
    EXPECT_EQ(MainRolerDataMgr::HeroEntry::getProperty("HeroData1001")->Value(), mgr->mainRoler());
}

TEST_F(MainRolerDataMgrTest, ApparelPushesAreDeltasByPiece) {
    auto piece = [](int no, int num, bool read) {
        moraline::ApparelDataMsg msg;
        msg.set_apparelno(no);
        msg.set_num(num);
        msg.set_read(read);
        return msg;
    };
    moraline::SyncAllApparelDataMsg push;
    *push.add_appareldata() = piece(1, 1, false);
    *push.add_appareldata() = piece(2, 1, true);
    *push.add_appareldata() = piece(3, 0, false);  // not owned, no count: ignored
    mgr->SyncAllApparelDataMsg(push);
    ASSERT_EQ(mgr->getAllAppareData().size(), 2u);
    // The dot stands for a piece not yet read: piece 1 came with read false, piece 2 with true.
    EXPECT_TRUE(mgr->getAppareHasRed(1));
    EXPECT_FALSE(mgr->getAppareHasRed(2));

    moraline::SyncAllApparelDataMsg delta;
    *delta.add_appareldata() = piece(1, 0, true);  // removes
    *delta.add_appareldata() = piece(2, 3, true);  // replaces in place
    mgr->SyncAllApparelDataMsg(delta);
    ASSERT_EQ(mgr->getAllAppareData().size(), 1u);
    // The count in a push is the new total and not an addition: piece 2 had 1, the push says 3,
    // and 3 is kept, not 4.
    EXPECT_EQ(mgr->getAppareData(2)->num(), 3);

    // The request takes the list by reference and empties it. A caller that still needs the
    // numbers afterwards has to copy them first.
    std::vector<std::int32_t> seen{2};
    mgr->ReadApparelReq(seen);
    EXPECT_TRUE(seen.empty());
}

TEST_F(MainRolerDataMgrTest, TheNextTitleIsAffordableWithItsExperience) {
    streettest::titleTable(3);                          // title 2 needs 100, title 3 needs 200
    EXPECT_FALSE(MainRolerDataMgr::canUpLevel(1, -1));  // the currency has no value yet
    streettest::titleExp(100);
    struct Case {
        int level;
        std::int64_t value;
        bool can;
    };
    // A value of -1 means the currency now held, here 100. So {1, -1} compares 100 with the 100 of
    // title 2 and passes, while {2, -1} compares it with 200 and fails. Any other value is
    // compared as given, and at level 3 no amount helps because there is no title 4.
    const Case cases[] = {{1, -1, true}, {1, 99, false}, {2, -1, false}, {2, 200, true}, {3, 10000, false}};
    for (const auto& c : cases)
        EXPECT_EQ(MainRolerDataMgr::canUpLevel(c.level, c.value), c.can) << c.level << " " << c.value;
}

TEST_F(MainRolerDataMgrTest, TheRoleTitleDotFollowsTheHighestFashionAgainstTheNextTitle) {
    streettest::titleTable(3);  // title 2 needs fashion 1000, title 3 needs 2000
    auto* dots = &engine().createObject("dots").addComponent<RedPointSys>();
    auto level = Property<std::int32_t>::getProperty("level");
    level->Value(1);
    auto ability = [this](std::int64_t history) {
        moraline::PlayerAbilityDataMsg msg;
        msg.set_historyfashion(history);
        mgr->PlayerAbilityDataMsg(msg);
    };
    auto lit = [dots] { return dots->getValue(RedPointType::MainRoler); };

    // 1000 is exactly what title 2 needs, so the dot is due at once, and the 101 dark frames come
    // from the waiting time alone.
    ability(1000);
    frames(101);
    EXPECT_FALSE(lit());  // the first check after start waits
    frames(1);
    EXPECT_TRUE(lit());

    // Later pushes are judged on the next frame.
    level->Value(2);
    ability(1999);
    frames(1);
    EXPECT_FALSE(lit());
    ability(2000);
    frames(1);
    EXPECT_TRUE(lit());
    level->Value(3);  // the highest title: nothing to reach
    ability(99999);
    frames(1);
    EXPECT_FALSE(lit());

    // The logout hides the role-title and the wardrobe family dots.
    dots->updata(RedPointType::MainRoler, RedPointStatus::Show);
    dots->updata(RedPointType::FixClothes, RedPointStatus::Show);
    mgr->clear();
    EXPECT_FALSE(lit());
    EXPECT_FALSE(dots->getValue(RedPointType::FixClothes));
}

TEST_F(MainRolerDataMgrTest, FashionTheWornListAndTheLogoutReset) {
    moraline::PlayerAbilityDataMsg ability;
    ability.set_herofashion(30);
    ability.set_apprenticefashion(12);
    ability.set_historyfashion(99);
    mgr->PlayerAbilityDataMsg(ability);
    // The two current values add up, 30 + 12 = 42; the history value of 99 takes no part in it.
    EXPECT_EQ(Property<std::int64_t>::getProperty("fashionpow")->Value(), 42);

    EXPECT_TRUE(mgr->getMainRolerApparelList().empty());
    moraline::ShowApparelMsg worn;
    worn.add_apparelnos(5);
    worn.add_apparelnos(6);
    mgr->ShowApparelMsg(worn);
    EXPECT_EQ(mgr->getMainRolerApparelList(), (Ints{5, 6}));

    streettest::heroTable({{1001, 1}});
    moraline::SyncAllHeroDataMsg heroes;
    *heroes.add_herodata() = hero(1001);
    mgr->SyncAllHeroDataMsg(heroes);
    EXPECT_NE(mgr->getHeroThumbUrl().find("/Assets/Resources/ui/hero/thumb/img_1001.png"), std::string::npos);

    // The texture cache serves the captured portrait at the thumbnail's path.
    vell::ui::GameTool::mainRolerTexture() =
        std::make_shared<engine::assets::Texture>("portrait", 1, 1, std::vector<std::uint8_t>(4));
    const auto portrait = vell::content::ResMgr::textures().loadResource(mgr->getHeroThumbUrl());
    ASSERT_NE(portrait, nullptr);
    // The cache entry and the captured portrait are shared beyond this test, so both are dropped
    // here and no later lookup of the thumbnail finds this picture.
    vell::content::ResMgr::textures().disposeNTexture(mgr->getHeroThumbUrl());
    vell::ui::GameTool::mainRolerTexture().reset();

    mgr->clear();
    EXPECT_TRUE(mgr->getMainRolerApparelList().empty());
    EXPECT_EQ(mgr->mainRoler(), nullptr);
    EXPECT_EQ(mgr->data.historyFashion, 99);  // kept across logout
}

}  // namespace

namespace {

TEST_F(MainRolerDataMgrTest, TheCreateRoleAndPreLoadAvatarsWearTheMainRoleSkins) {
    apparelTable({{1, "hair", "-1", "-1", 1, "-1"}, {2, "dress", "tex", "-1", 2, "-1"}});
    configValues({{"init_protagonist_makeup", "1"}, {"init_protagonist_apparel", "2"}});
    GameCreateRolerCxtData create;
    create.initData();
    // Apparel comes before make-up: piece 2 gives "dress#tex" and piece 1 then "hair". The second
    // half expects the same list, but there piece 2 comes from the worn push and only piece 1 is
    // filled in from the defaults.
    EXPECT_EQ(create.spineSkins, (Texts{"dress#tex", "hair"}));

    moraline::ShowApparelMsg worn;
    worn.add_apparelnos(2);
    mgr->ShowApparelMsg(worn);
    PreLoadViewCxtData preload;
    preload.initData();
    EXPECT_EQ(preload.spineSkins, (Texts{"dress#tex", "hair"}));
}

}  // namespace
