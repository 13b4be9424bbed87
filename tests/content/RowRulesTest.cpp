// Rules that config accessors apply: feature unlocks, task targets, numeric compares, name cuts,
// item kinds and icons, and the rows that other rows name.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "content/tables/ActivityRows.h"
#include "content/tables/ApparelRows.h"
#include "content/tables/ItemRows.h"
#include "content/tables/ProgressRows.h"
#include "content/tables/RoleRows.h"
#include "content/tables/SystemRows.h"
#include "content/tables/TC_DUNGEON.pb.h"
#include "content/tables/TC_HERO.pb.h"
#include "content/tables/TC_PET.pb.h"
#include "content/tables/TaskRows.h"
#include "content/tables/TravelRows.h"
#include "tests/content/TableFixture.h"

using namespace vellGameData;
using vell::test::putTable;
using vell::test::tableOf;
using Ints = std::vector<int32_t>;

namespace {

// Three results have to stay apart: a list of conditions, an empty list for a rule that asks for
// nothing, and nullopt for text that can't be read. One bad part voids the whole rule, so "a>=3,"
// gives nullopt although its first condition is well formed.
TEST(UnlockRules, Grammar) {
    using Op = UnlockOp;
    struct Case {
        std::string text;
        std::optional<std::vector<UnlockCondition>> want;
    };
    // An operator may begin with another one, so the longer must win: cutting "a==2" at a single
    // "=" would leave "=2", which is no number. The minus in "a<-2" belongs to the number. Spaces
    // are not trimmed, so " -1" is not the "-1" marker and, having no operator, fails.
    const std::vector<Case> cases = {
        {"-1", std::vector<UnlockCondition>{}},
        {"", std::vector<UnlockCondition>{}},
        {"hero_num>=3", std::vector<UnlockCondition>{{"hero_num", Op::GreaterEqual, 3}}},
        {"hero_num>=3,vip_leve>=1",
         std::vector<UnlockCondition>{{"hero_num", Op::GreaterEqual, 3}, {"vip_leve", Op::GreaterEqual, 1}}},
        {"a<=2", std::vector<UnlockCondition>{{"a", Op::LessEqual, 2}}},
        {"a>2", std::vector<UnlockCondition>{{"a", Op::Greater, 2}}},
        {"a<-2", std::vector<UnlockCondition>{{"a", Op::Less, -2}}},
        {"a!=2", std::vector<UnlockCondition>{{"a", Op::NotEqual, 2}}},
        {"a==2", std::vector<UnlockCondition>{{"a", Op::Equal, 2}}},
        {"a=2", std::vector<UnlockCondition>{{"a", Op::Equal, 2}}},
        // ">=" at the start has no text before it, so a later operator splits the condition.
        {">=2", std::vector<UnlockCondition>{{">", Op::Equal, 2}}},
        {"a>=", std::nullopt},
        {"hero_num", std::nullopt},
        {"a>=x", std::nullopt},
        {"a>=3,", std::nullopt},
        {" -1", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(parseUnlockRule(c.text), c.want) << '"' << c.text << '"';
}

// A feature opens when the server flag is set or when one of its two rules holds. With the values
// below "hero_num>=4" fails on 3, but "dungeon_id=103" in the second column still opens the
// feature.
TEST(UnlockRules, FeatureOpen) {
    UnlockValues values;
    values.heroNum = 3;
    values.vipLevel = 0;
    values.dungeonId = 103;
    EXPECT_EQ(values.valueOf("hero_num"), 3);
    EXPECT_EQ(values.valueOf("Hero_num"), 0);  // names match exactly; unknown names read as 0
    EXPECT_EQ(values.valueOf("gold"), 0);

    struct Case {
        std::string unlock1, unlock2;
        bool opened, want;
    };
    // The marker "-1" works differently in the two columns. In unlock1 it opens the feature,
    // whatever "hero_num>=99" beside it says; in unlock2 it offers no second way in, or
    // "hero_num>=4" with "-1" would be open. An unknown name is no error: gold reads as 0, so
    // "gold<1" holds.
    const std::vector<Case> cases = {
        {"-1", "hero_num>=99", false, true},
        {"hero_num>=3,vip_leve>=1", "-1", false, false},  // both conditions must hold
        {"hero_num>=3,vip_leve>=0", "-1", false, true},
        {"hero_num>=4", "-1", false, false},
        {"hero_num>=4", "dungeon_id=103", false, true},
        {"hero_num>=4", "dungeon_id>103", false, false},
        {"hero_num>=4", "-1", true, true},  // the server's list of opened features
        {"gold>=1", "-1", false, false},
        {"gold<1", "-1", false, true},
        {"hero_num>=x", "-1", false, false},  // a malformed rule never holds
    };
    for (const auto& c : cases) {
        TC_SYSTEM_UNLOCK row;
        row.set_unlock1(c.unlock1);
        row.set_unlock2(c.unlock2);
        EXPECT_EQ(isFeatureOpen(row, c.opened, values), c.want) << c.unlock1 << " | " << c.unlock2;
    }
}

// The task type decides which part of the condition is the target. For "1002,30", type 12 takes
// the second number and type 11 the first. Type 7 differs by table: an achievement gives the whole
// text, a daily task the first number. Type 12 without a second part gives empty text and does not
// fall back to the first.
TEST(TaskRows, Conditions) {
    struct Case {
        int32_t type;
        std::string condition;
        std::string achievement, daily;
    };
    const std::vector<Case> cases = {
        {12, "1002,30", "30", "30"},    {11, "1002,30", "1002", "1002"},
        {15, "2001,2", "2001", "2001"}, {7, "1002,30", "1002,30", "1002"},
        {12, "1002", "", ""},
    };
    for (const auto& c : cases) {
        TC_TASK_ACHIEVEMENT achievement;
        achievement.set_task_type(c.type);
        achievement.set_task_completion_condition(c.condition);
        TC_TASK_DAILY daily;
        daily.set_task_type(c.type);
        daily.set_task_completion_condition(c.condition);
        EXPECT_EQ(Condition(achievement), c.achievement) << c.type << " " << c.condition;
        EXPECT_EQ(Condition(daily), c.daily) << c.type << " " << c.condition;
    }
}

// getCondition copies some targets and works out others: types 52, 53 and 57 take the second
// number, type 55 counts the listed ids (four ids give "4"), and type 25 looks up a stage by its
// id.
TEST(TaskRows, MainLineConditions) {
    TC_DUNGEON stage;
    stage.set_id(1203);
    stage.set_chapter_id(12);
    stage.set_stage_id(3);
    // The stage must be in the table before type 25 is read: the 12 and the 3 in the answer are
    // this row's chapter_id and stage_id. Id 999 has no row and gives empty text.
    putTable(tableOf<TC_DUNGEON_ARRAY>(stage));
    struct Case {
        int32_t type;
        std::string condition, want;
    };
    const std::vector<Case> cases = {
        {12, "1002,5", "5"},
        {52, "1,3", "3"},
        {53, "2,4", "4"},
        {57, "1,5", "5"},
        {55, "3001,3003,3005,3007", "4"},
        {58, "3004", "1"},
        {25, "1203", "12-3.(8)"},
        {25, "999", ""},
        {1, "7,9", "7"},
        {57, "1", ""},
    };
    for (const auto& c : cases) {
        TC_TASK_MAIN_LINE task;
        task.set_task_type(c.type);
        task.set_task_completion_condition(c.condition);
        EXPECT_EQ(getCondition(task), c.want) << c.type << " " << c.condition;
    }
}

TEST(TaskRows, RewardArraysAndTypeName) {
    TC_TASK_ACHIEVEMENT achievement;
    achievement.set_reward("2,100;4003,5;4004");
    // An entry without a count is no reward: left out of both arrays alike.
    EXPECT_EQ(itemIdArray(achievement), (Ints{2, 4003}));
    // The arrays are paired by index: 2 goes with 100 and 4003 with 5. If just one of them skipped
    // a broken entry, later counts would move to the wrong items.
    EXPECT_EQ(itemNumArray(achievement), (Ints{100, 5}));

    vell::test::useTexts({"task_type_7"});
    TC_TASK_TYPE type;
    type.set_id(7);
    type.set_key_name("task_type_7");
    // realName goes from task_type to this row and from its key_name to the language text, so both
    // tables must be filled first.
    putTable(tableOf<TC_TASK_TYPE_ARRAY>(type));
    TC_TASK_DAILY daily;
    daily.set_task_type(7);
    daily.set_reward("1,1000;x,2");
    EXPECT_EQ(realName(daily), "text:task_type_7");
    EXPECT_EQ(itemIdArray(daily), (Ints{1}));  // an entry whose id is no number is left out
    EXPECT_EQ(itemNumArray(daily), (Ints{1000}));
    daily.set_task_type(8);
    EXPECT_EQ(realName(daily), "");
}

// The texts are compared as numbers, not letter by letter: "2" comes before "10", and "1e3" counts
// as 1000 and beats 999. When one side is no number, nullopt keeps that apart from 0 for equal.
TEST(ActivityRows, NumericCompare) {
    const TC_ACTIVITY_TYPE activity;
    struct Case {
        std::string a, b;
        std::optional<int> want;
    };
    const std::vector<Case> cases = {
        {"100", "99.5", 1},      {"5", "5.0", 0},   {"2", "10", -1},
        {"-3", "-2", -1},        {"1e3", "999", 1}, {"abc", "1", std::nullopt},
        {"1", "", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(compare(activity, c.a, c.b), c.want) << c.a << " vs " << c.b;
    // 12.25 has an exact binary form, so a plain equality check needs no tolerance.
    EXPECT_EQ(getValue(activity, "12.25"), 12.25);
}

// The column holds a system id and, after a comma, an optional parameter that defaults to "1".
// "-1" comes back as a number; nullopt is for text that is no number.
TEST(ActivityRows, MenuSystem) {
    TC_ACTIVITY_COORDINATE entry;
    entry.set_system("1700");
    EXPECT_EQ(systemType(entry), 1700);
    EXPECT_EQ(paramStr(entry), "1");
    entry.set_system("1700,3");
    EXPECT_EQ(systemType(entry), 1700);
    EXPECT_EQ(paramStr(entry), "3");
    entry.set_system("-1");
    EXPECT_EQ(systemType(entry), -1);
    entry.set_system("x");
    EXPECT_EQ(systemType(entry), std::nullopt);
}

TEST(ApparelRows, NameCutAndLists) {
    // Five ideographs are 10 units and fit; eight are cut to the first five and "...".
    const std::string five = "晚宴舞会真";
    const std::string eight = "晚宴舞会真丝长裙";
    // The table is filled by hand because useTexts gives values of the form "text:" plus the key,
    // and here the length of the value matters.
    vell::test::putTable(tableOf<TC_LANGUAGE_ARRAY>(
        [&] {
            TC_LANGUAGE a;
            a.set_key_language("five");
            a.set_value(five);
            return a;
        }(),
        [&] {
            TC_LANGUAGE b;
            b.set_key_language("eight");
            b.set_value(eight);
            return b;
        }(),
        [&] {
            TC_LANGUAGE c;
            c.set_key_language("latin");
            c.set_value("Silk dress of the gala");
            return c;
        }()));
    TC_APPAREL apparel;
    apparel.set_key_name("five");
    EXPECT_EQ(realName(apparel), five);
    apparel.set_key_name("eight");
    EXPECT_EQ(realName(apparel), "晚宴舞会真...");
    EXPECT_EQ(realNameFull(apparel), eight);
    // Latin letters take less room than ideographs: eleven characters stay, the space after
    // "dress" among them, where five ideographs do.
    apparel.set_key_name("latin");
    EXPECT_EQ(realName(apparel), "Silk dress ...");

    TC_APPAREL_MENU menu;
    menu.set_type_id("1,2,3");
    EXPECT_EQ(types(menu), (Ints{1, 2, 3}));
    TC_APPAREL_SUIT suit;
    for (const char* none : {"-1", ""}) {
        suit.set_unlock_suit_id(none);
        EXPECT_EQ(apparelList(suit), Ints{});
    }
    // An empty part spoils the whole list, unlike a reward column, where a bad entry is skipped.
    // nullopt keeps this apart from "-1", which is a valid empty list.
    suit.set_unlock_suit_id("3001,,3003");
    EXPECT_EQ(apparelList(suit), std::nullopt);
}

TEST(ItemRows, KindsAndIcons) {
    TC_APPAREL apparel;
    apparel.set_id(3001);
    apparel.set_icon("hat");
    apparel.set_quality("4");
    putTable(tableOf<TC_APPAREL_ARRAY>(apparel));
    struct Case {
        int32_t id, type;
        ItemType kind;
        std::string icon, shopIcon, thumb, quality;
    };
    // The item type picks the folder. Type 2 uses the hero folders and is the one kind here with a
    // thumb; type 3 has a hero icon but a bag icon in the shop; types 5 and 9 use the bag folder.
    // Type 4 goes by the item id to the apparel table, so 3001 ends in that row's "hat".
    const std::vector<Case> cases = {
        {1002, 2, ItemType::Item, "ui/hero/icon/1002", "ui/hero/thumb/1002", "ui/hero/thumb/1002", ""},
        {2001, 3, ItemType::Item, "ui/hero/icon/2001", "ui/bags/icon/2001", "", ""},
        {3001, 4, ItemType::APPERAL, "ui/apparel/icon/hat", "ui/apparel/icon/hat", "", "4"},
        {3999, 4, ItemType::APPERAL, "", "", "", ""},  // no apparel row
        {901, 9, ItemType::Item, "ui/bags/icon/901", "ui/bags/icon/901", "", ""},
        {4001, 5, ItemType::Item, "ui/bags/icon/4001", "ui/bags/icon/4001", "", ""},
    };
    for (const auto& c : cases) {
        TC_ITEM item;
        item.set_id(c.id);
        item.set_item_type(c.type);
        EXPECT_EQ(itemType(item), c.kind) << c.id;
        EXPECT_EQ(itemIcon(item), c.icon) << c.id;
        EXPECT_EQ(turnTabelShopIcon(item), c.shopIcon) << c.id;
        EXPECT_EQ(thumbIcon(item), c.thumb) << c.id;
        if (c.type == 4) {
            EXPECT_EQ(apparelQuality(item), c.quality) << c.id;
        }
    }
}

TEST(RowLinks, NamedRows) {
    vell::test::useTexts({"hero_1003", "pet_2101", "voice"});
    TC_HERO hero;
    hero.set_id(1003);
    hero.set_key_name("hero_1003");
    putTable(tableOf<TC_HERO_ARRAY>(hero));
    TC_PET pet;
    pet.set_id(1003);  // an id equal to the hero's: pets are found by pet_id
    pet.set_pet_id(2101);
    pet.set_key_name("pet_2101");
    putTable(tableOf<TC_PET_ARRAY>(pet));
    TC_ROLE_HEAD_PORTRAIT portrait;
    portrait.set_id(1003);
    portrait.set_type(1);
    EXPECT_EQ(realName(portrait), "text:hero_1003");
    // Type 2 searches the pets by pet_id. A search by id would find the pet row with id 1003 and
    // return its name here.
    portrait.set_type(2);
    EXPECT_EQ(realName(portrait), "");
    portrait.set_id(2101);
    EXPECT_EQ(realName(portrait), "text:pet_2101");

    TC_CHARACTER_RES res;
    res.set_id(7001);
    res.set_img("student");
    res.set_dub("voice_student");
    putTable(tableOf<TC_CHARACTER_RES_ARRAY>(res));
    TC_TRAVEL_CHARACTER character;
    character.set_res_id(7001);
    EXPECT_EQ(getHummanSound(character, true), "voice_student_2");
    EXPECT_EQ(getHummanSound(character, false), "voice_student_1");
    EXPECT_EQ(heroImage(character), "ui/hero/image/student");
    // No resource row has id 1. resInfo reports that with a null pointer, and getHummanSound then
    // gives empty text instead of a bare "_2".
    character.set_res_id(1);
    EXPECT_EQ(resInfo(character), nullptr);
    EXPECT_EQ(getHummanSound(character, true), "");

    TC_NEW_PLAYER_GUIDE step;
    step.set_res_id(7001);
    // Both sides are pointers, so this checks identity: resInfo returns the row held by the
    // database, not a copy of it.
    EXPECT_EQ(resInfo(step),
              &vell::content::ProtoDatabase::getInstance().GetData<TC_CHARACTER_RES>()->Get(0));
    EXPECT_EQ(heroImage(step), "ui/hero/image/student");
    step.set_res_id(404);
    EXPECT_EQ(resInfo(step), nullptr);
    EXPECT_EQ(heroSpineUrl(step), "");
}

}  // namespace
