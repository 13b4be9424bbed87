// Accessors that pick entries out of list-text columns, and what they do with short or bad lists.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "content/ProtoDatabase.h"
#include "content/tables/DungeonRows.h"
#include "content/tables/HeroGrowthRows.h"
#include "content/tables/HeroRows.h"
#include "content/tables/PetRows.h"
#include "content/tables/RechargeRows.h"
#include "content/tables/StreetRows.h"
#include "content/tables/UnionRows.h"
#include "tests/content/TableFixture.h"

using namespace vellGameData;
using vell::test::putTable;
using vell::test::tableOf;
using Ints = std::vector<int32_t>;

namespace {

// The percentage column is -1, so any bonus has to come from the fixed one.
TC_PET normalPet(const std::string& level, const std::string& fixed) {
    TC_PET pet;
    pet.set_pet_type(1);
    pet.set_level(level);
    pet.set_pet_fixed_add(fixed);
    pet.set_pet_percentage_add("-1");
    return pet;
}

// Six stars, three bonuses of each kind and two costs: a star can be valid for the pet and still
// lie past one of its lists.
TC_PET rarePet() {
    TC_PET pet;
    pet.set_pet_type(2);
    pet.set_star("0,1,2,3,4,5");
    pet.set_pet_fixed_add("0,-5,200");
    pet.set_pet_percentage_add("500,2500,x");
    pet.set_need_item("4008,1;4008,2");
    return pet;
}

TEST(PetRows, BonusesPerStar) {
    const TC_PET rare = rarePet();
    struct Case {
        int star;
        int64_t addition;
        float percent;
        std::string fixedText;
    };
    // Percentages are stored in ten-thousandths: 500 / 10000 = 0.05 and 2500 / 10000 = 0.25. The
    // number accessor turns -5 into 0, while the text accessor hands it out unchanged.
    const std::vector<Case> cases = {
        {0, 0, 0.05f, "0"},    {1, 0, 0.25f, "-5"},  // a negative bonus counts as 0
        {2, 200, 0.0f, "200"},                       // "x" is not a number
        {3, 0, 0.0f, ""},                            // past the lists
        {-1, 0, 0.0f, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(getAddtion(rare, c.star), c.addition) << c.star;
        EXPECT_FLOAT_EQ(getPercent(rare, c.star), c.percent) << c.star;
        EXPECT_EQ(getFixed_add(rare, c.star), c.fixedText) << c.star;
    }
    EXPECT_EQ(getPercentage_add(rare, 1), "2500");
    EXPECT_EQ(getAddByType(rare, 1), "2500");
    // Costs are split at semicolons first, so index 1 is the whole pair "4008,2".
    EXPECT_EQ(getNeedItem(rare, 1), "4008,2");
    EXPECT_EQ(getNeedItem(rare, 2), "");
    EXPECT_EQ(getPetType(rare), 1);

    const TC_PET normal = normalPet("14", "-1");
    EXPECT_EQ(getAddtion(normal, 0), 0);
    EXPECT_EQ(getAddtion(normal, 7), 0);
    EXPECT_EQ(getPercent(normal, 0), 0.0f);
    // For type 1 the star plays no part: the fixed column comes back whole, where a type 2 pet
    // gets the one percentage entry of its star.
    EXPECT_EQ(getAddByType(normalPet("1", "100,200"), 3), "100,200");
    EXPECT_EQ(getPetType(normal), 0);
}

// Type 1 goes by its level, where 14 has a successor and 15 has none, and a level that is not a
// number counts as having none. Type 2 goes by the star, and 5 is the last in its list.
TEST(PetRows, HasNext) {
    EXPECT_TRUE(hasNext(normalPet("14", "1"), 0));
    EXPECT_FALSE(hasNext(normalPet("15", "1"), 0));
    EXPECT_FALSE(hasNext(normalPet("abc", "1"), 0));
    const TC_PET rare = rarePet();
    for (int star = 0; star <= 4; ++star) EXPECT_TRUE(hasNext(rare, star)) << star;
    EXPECT_FALSE(hasNext(rare, 5));
}

TEST(HeroRows, SkillListIsKept) {
    struct Case {
        std::string ids;
        std::optional<Ints> want;
    };
    // An empty entry reads as 0, so "" gives one 0 and "3,,5" gives three numbers, while -1 stands
    // for an empty list. One entry that is not a number voids the whole list and gives null.
    const std::vector<Case> cases = {
        {"-1", Ints{}}, {"3,,5", Ints{3, 0, 5}}, {"201,202", Ints{201, 202}},
        {"", Ints{0}},  {"3,x", std::nullopt},
    };
    for (const auto& c : cases) {
        TC_HERO hero;
        hero.set_intimate_skill_id(c.ids);
        const auto* list = skills(hero);
        if (!c.want) {
            EXPECT_EQ(list, nullptr) << c.ids;
            continue;
        }
        ASSERT_NE(list, nullptr) << c.ids;
        EXPECT_EQ(*list, *c.want) << c.ids;
        // Callers get a pointer to a kept list, so the address is compared and not just the
        // contents.
        EXPECT_EQ(skills(hero), list) << "the same list on every call";
        // Same row object, new text: a list kept by the row's address alone would still return the
        // old ids here.
        hero.set_intimate_skill_id("9");
        ASSERT_NE(skills(hero), nullptr);
        EXPECT_EQ(*skills(hero), Ints{9}) << "a changed row is read again";
    }
}

TEST(HeroRows, ArtComesFromTheCharacterRow) {
    TC_CHARACTER_RES res;
    res.set_id(1002);
    res.set_img("anna");
    res.set_background_img("anna_bg");
    res.set_spine("anna_spine");
    res.set_dub("voice_anna");
    TC_CHARACTER_RES plain;
    plain.set_id(6001);
    plain.set_spine("-1");
    // The art accessors look the character row up by res_id, so the table has to be in place
    // before they are called.
    putTable(tableOf<TC_CHARACTER_RES_ARRAY>(res, plain));
    TC_HERO hero;
    hero.set_res_id(1002);
    EXPECT_EQ(heroImage(hero), "ui/hero/image/anna");
    EXPECT_EQ(heroImageBg(hero), "ui/bg/anna_bg");
    EXPECT_EQ(heroSpineUrl(hero), "spine/hero/prefabs/anna_spine");
    EXPECT_EQ(heroThumb(hero), "ui/hero/thumb/anna");
    EXPECT_EQ(heroIcon(hero), "ui/hero/icon/anna");
    EXPECT_EQ(humanSoundUrl(hero), "voice_anna");
    // A spine of -1 is returned as it stands, without the folder in front, so callers can still
    // recognise it.
    EXPECT_EQ(heroSpineUrl(plain), "-1");
    // With no such row the result is an empty string, not a path that ends after the folder.
    hero.set_res_id(404);
    EXPECT_EQ(resInfo(hero), nullptr);
    EXPECT_EQ(heroImage(hero), "");
}

TEST(HeroGrowthRows, HaloLevels) {
    TC_HERO_HALO halo;
    halo.set_halo_type(0);
    halo.set_max_level(3);
    halo.set_hero_halo_add("100,200,300");
    halo.set_need_item("4005,1;4005,2;4005,3");
    EXPECT_FALSE(isSingleType(halo));
    struct Case {
        int level;
        int32_t addition, itemId, itemNums;
    };
    // The two columns are read one apart. The bonus of level n is entry n - 1, so level 1 gives
    // 100, while the cost at level n is entry n, the price of the next step. Level 3 is the
    // maximum and so has a bonus of 300 but no cost.
    const std::vector<Case> cases = {
        {0, 0, 4005, 1}, {1, 100, 4005, 2}, {3, 300, 0, 0}, {4, 0, 0, 0}, {-1, 0, 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(getAddtion(halo, c.level), c.addition) << c.level;
        EXPECT_EQ(getNeedItemId(halo, c.level), c.itemId) << c.level;
        EXPECT_EQ(getNeedItemNums(halo, c.level), c.itemNums) << c.level;
    }
    halo.set_need_item("-1");
    // With -1 as the cost column the id is 1, even at level 7, which is above max_level.
    EXPECT_EQ(getNeedItemId(halo, 7), 1);
    halo.set_halo_type(1);
    EXPECT_TRUE(isSingleType(halo));
    // Level 5 is now allowed by max_level but has no entry, so the default of 0 applies.
    halo.set_max_level(5);  // more levels than entries
    EXPECT_EQ(getAddtion(halo, 5), 0);

    halo.set_hero_id("1003,1004");
    const auto* ids = heroIds(halo);
    ASSERT_NE(ids, nullptr);
    EXPECT_EQ(*ids, (Ints{1003, 1004}));
    EXPECT_EQ(heroIds(halo), ids);
}

TEST(HeroGrowthRows, IntimacyFashionText) {
    TC_HERO_INTIMATE_SKILL skill;
    skill.set_intimate_fixed_add("-1");
    skill.set_intimate_percentage_add("150,2500,5000,1,x");
    skill.set_need_item("10,20,30");
    struct Case {
        int level;
        std::string want;
    };
    // A fixed column of -1 switches to percentages in hundredths of a percent, with trailing zeros
    // cut: 150 gives "1.5%", 5000 gives "50%" and 1 gives "0.01%". Levels count from 1, so 0 gives
    // an empty text.
    const std::vector<Case> cases = {
        {1, "1.5%"}, {2, "25%"}, {3, "50%"}, {4, "0.01%"}, {5, ""}, {6, ""}, {0, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(getFashion(skill, c.level), c.want) << c.level;
    skill.set_intimate_fixed_add("300,600");
    EXPECT_EQ(getFashion(skill, 1), "300");
    // Once fixed bonuses exist there is no falling back: level 3 is past their two entries and
    // stays empty, though the percentage list has a third.
    EXPECT_EQ(getFashion(skill, 3), "");
    // Three prices cover the steps from levels 0, 1 and 2, so level 3 is full and has no price.
    EXPECT_FALSE(isFullOrNot(skill, 2));
    EXPECT_TRUE(isFullOrNot(skill, 3));
    EXPECT_EQ(getNeedItemNums(skill, 0), "10");
    EXPECT_EQ(getNeedItemNums(skill, 3), "");
}

// Rights are columns where exactly 1 grants. Testing for non-zero would wrongly let 2 and -1
// through.
TEST(UnionRows, RightsGrantOnlyOnOne) {
    TC_UNION_JOB post;
    post.set_detail(1);
    post.set_application(2);
    post.set_member_management(-1);
    post.set_password(1);
    post.set_lord_transfer(0);
    post.set_disband(0);
    EXPECT_TRUE(detailAuthority(post));
    EXPECT_FALSE(applicationAuthority(post));
    EXPECT_FALSE(memberManagementAuthority(post));
    EXPECT_TRUE(passWordAuthority(post));
    EXPECT_FALSE(transferAuthority(post));
    EXPECT_FALSE(disbandAuthority(post));
}

TEST(UnionRows, ShopLimitsByLevel) {
    TC_UNION_SHOP good;
    good.set_union_max_num("-1,-1,5,10");
    // The lock level is the first one, counted from 1, whose limit is not -1; here that is the
    // third entry, 5.
    EXPECT_EQ(getLockLevel(good), 3);
    // Levels outside the list give -1, the same answer as a level whose entry is -1.
    const std::vector<std::pair<int, int32_t>> limits = {{1, -1}, {2, -1}, {3, 5}, {4, 10}, {5, -1}, {0, -1}};
    for (const auto& [level, limit] : limits) EXPECT_EQ(getCanBuyNum(good, level), limit) << level;
    // With no level that unlocks the good the result is 0. In "1,x" the first entry is a valid
    // limit, yet the bad second one voids the list for this accessor.
    for (const char* never : {"-1", "", "-1,-1", "1,x"}) {
        good.set_union_max_num(never);
        EXPECT_EQ(getLockLevel(good), 0) << never;
    }
}

TEST(StreetRows, ProductPricePerLevel) {
    TC_BUILD_PRODUCT product;
    // Prices are handed out as text, since the last one does not fit in 32 bits. Levels count from
    // 0 here.
    product.set_need_gold("100,1000,123456789012345");
    EXPECT_EQ(getNeedMoney(product, 0), "100");
    EXPECT_EQ(getNeedMoney(product, 2), "123456789012345");
    EXPECT_EQ(getNeedMoney(product, 3), "");
}

TEST(RechargeRows, PrivilegeIds) {
    struct Case {
        std::string text;
        Ints want;
    };
    // The id is the first number of each pair. Repeated ids stay, and a bad entry is dropped on
    // its own without voiding the others.
    const std::vector<Case> cases = {
        {"1,2000;3,1", {1, 3}}, {"4", {4}}, {"-1", {}}, {"", {}}, {"2,1;2,5", {2, 2}}, {"x,1;5,1", {5}},
    };
    for (const auto& c : cases) {
        TC_PRIVILEGE privilege;
        privilege.set_privilege_type(c.text);
        EXPECT_EQ(GetPrivilegeIDs(privilege), c.want) << c.text;
    }
}

TEST(DungeonRows, EnemiesByNumber) {
    TC_CHARACTER_RES r101, r103;
    r101.set_id(101);
    r101.set_img("e101");
    r103.set_id(103);
    r103.set_img("e103");
    putTable(tableOf<TC_CHARACTER_RES_ARRAY>(r101, r103));
    TC_DUNGEON stage;
    stage.set_res_id("101,102,103");
    stage.set_enemy_lines("7");
    stage.set_fashion("1000,2000,12000000000");
    stage.set_gold("5,6,7.5");
    // The stage takes its icon from the last enemy in res_id, here 103.
    EXPECT_EQ(getStageIcon(stage), "ui/hero/icon/e103");
    EXPECT_EQ(getEnemyNpcId(stage, 1), 101);
    EXPECT_EQ(getEnemyNpcId(stage, 4), 0);
    EXPECT_EQ(getEnemyImage(stage, 1), "ui/hero/image/e101");
    EXPECT_EQ(getEnemyImage(stage, 2), "");  // no art row for 102
    // A single line value serves for any enemy number, even 9, which is past the three enemies.
    // Once the column is a list, numbers count from 1 and 0 gives 0.
    for (int idx : {1, 2, 3, 9}) EXPECT_EQ(getEnemyLine(stage, idx), 7) << idx;
    stage.set_enemy_lines("1,2,3");
    EXPECT_EQ(getEnemyLine(stage, 2), 2);
    EXPECT_EQ(getEnemyLine(stage, 0), 0);
    // Fashion and gold come back as text, so a value above 32 bits and a fraction such as 7.5 pass
    // through unchanged.
    EXPECT_EQ(getEnemyFashion(stage, 3), "12000000000");
    EXPECT_EQ(getEnemyGold(stage, 3), "7.5");
    EXPECT_EQ(getEnemyGold(stage, 0), "");
}

TEST(DungeonRows, Rewards) {
    TC_DUNGEON stage;
    stage.set_reward("5,10;6");
    stage.set_unlock_system_preview("-1");
    // Pairs are flattened into one list, and a missing count is filled with 0, so its length stays
    // even.
    EXPECT_EQ(rewardList(stage), (Ints{5, 10, 6, 0}));
    EXPECT_EQ(specialRewardList(stage), std::nullopt);
    stage.set_reward("-1");
    stage.set_unlock_system_preview("901,1");
    EXPECT_EQ(rewardList(stage), Ints{});
    EXPECT_EQ(specialRewardList(stage), (Ints{901, 1}));
    // The trailing semicolon leaves an empty entry, which voids the whole list, the good pair
    // included. The special list tells no rewards apart by giving nullopt, where rewardList gives
    // an empty list.
    stage.set_reward("5,10;");
    stage.set_unlock_system_preview("");
    EXPECT_EQ(rewardList(stage), Ints{});
    EXPECT_EQ(specialRewardList(stage), std::nullopt);
}

// The last character is split off and the rest is the dungeon id: "12038" gives row 1203, chapter
// 12, stage 3, and the tail 8. An unknown id, a text too short to hold an id, or a tail that is
// not a digit gives an empty label.
TEST(DungeonRows, RankLabel) {
    TC_DUNGEON stage;
    stage.set_id(1203);
    stage.set_chapter_id(12);
    stage.set_stage_id(3);
    putTable(tableOf<TC_DUNGEON_ARRAY>(stage));
    EXPECT_EQ(rankDungeonLabel("12038"), "12-3.(8)");
    EXPECT_EQ(rankDungeonLabel("12035"), "12-3.(5)");
    EXPECT_EQ(rankDungeonLabel("99998"), "");
    EXPECT_EQ(rankDungeonLabel("8"), "");
    EXPECT_EQ(rankDungeonLabel(""), "");
    EXPECT_EQ(rankDungeonLabel("1203x"), "");
}

// Short or bad lists give the type's default and say in the error log which column is at fault.
TEST(RowLists, BadListsAreLoggedWithTheirColumn) {
    TC_PET pet = rarePet();
    TC_UNION_SHOP good;
    good.set_union_max_num("1,x");
    TC_BUILD_PRODUCT product;
    product.set_need_gold("100");
    TC_HERO_HALO halo;
    // max_level allows level 2 but the bonus list has one entry, so asking for it is a fault in
    // the table and gets logged.
    halo.set_max_level(2);
    halo.set_hero_halo_add("5");
    TC_DUNGEON stage;
    stage.set_res_id("101,abc");
    struct Case {
        std::string what;
        std::function<bool()> givesDefault;
        std::string column;
    };
    // The calls are wrapped in functions so that they run inside the loop, after the log that has
    // to catch their line exists.
    const std::vector<Case> cases = {
        {"pet bonus past the list", [&] { return getAddtion(pet, 9) == 0; }, "TC_PET.pet_fixed_add"},
        {"pet percent not a number", [&] { return getPercent(pet, 2) == 0; }, "TC_PET.pet_percentage_add"},
        {"shop limit not a number", [&] { return getCanBuyNum(good, 2) == -1; },
         "TC_UNION_SHOP.union_max_num"},
        {"product price past the list", [&] { return getNeedMoney(product, 1).empty(); },
         "TC_BUILD_PRODUCT.need_gold"},
        {"halo bonus past the list", [&] { return getAddtion(halo, 2) == 0; }, "TC_HERO_HALO.hero_halo_add"},
        {"enemy id not a number", [&] { return getEnemyNpcId(stage, 2) == 0; }, "TC_DUNGEON.res_id"},
    };
    for (const auto& c : cases) {
        // A new log per case ties the one expected line to that case's accessor.
        vell::test::ErrorLog log;
        EXPECT_TRUE(c.givesDefault()) << c.what;
        ASSERT_EQ(log.lines.size(), 1u) << c.what;
        EXPECT_NE(log.lines[0].find(c.column), std::string::npos) << log.lines[0];
    }
    // Good entries beside bad ones log nothing: star 2 has a valid fixed bonus, and level 1 of
    // "1,x" is read without complaint about the x.
    vell::test::ErrorLog quiet;
    EXPECT_EQ(getAddtion(pet, 2), 200);
    EXPECT_EQ(getCanBuyNum(good, 1), 1);
    EXPECT_TRUE(quiet.lines.empty());
}

}  // namespace
