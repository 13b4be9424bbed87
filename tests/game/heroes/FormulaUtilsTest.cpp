/*
 * Checks the bonus formulas for pets, skills, halos and apparel against sums worked out by hand. A
 * test puts its small content tables first, pushes owned heroes, pets or pieces after them, and
 * then asks the static calculators, which read that shared state. A later push adds to what
 * earlier ones left, and some expectations rely on it. The last test needs no owned heroes and
 * covers the experience curve and the text conversions.
 */
#include <gtest/gtest.h>

#include "content/tables/TC_APPAREL_SUIT.pb.h"
#include "content/tables/TC_DUNGEON.pb.h"
#include "model/FormulaUtils.h"
#include "model/MainRolerDataMgr.h"
#include "tests/game/heroes/HeroesFixture.h"

namespace {

class FormulaUtilsTest : public heroestest::HeroesFixture {
  protected:
    // Hero 1 at level 2 with talents worth 3: attribute 6.
    void ownHeroOne(std::initializer_list<std::pair<int, int>> skills = {}, int haloLevel = 1) {
        auto msg = hero(1, 2);
        auto* t = msg.add_talent();
        // Talent 101 is worth one per level, which makes the 3; the expectations below multiply
        // the resulting 6.
        t->set_talentid(101);
        t->set_level(3);
        msg.add_halo()->set_haloid(301);
        msg.mutable_halo(0)->set_level(haloLevel);
        for (auto [id, level] : skills) {
            auto* s = msg.add_skill();
            s->set_skillid(id);
            s->set_level(level);
        }
        pushHeroes({hero(1000), msg});
    }
};

TEST_F(FormulaUtilsTest, APetsBonusIsTheFloorOfItsShareOfTheAttributePlusItsFixedPart) {
    petTable({{2001, 2, "1", "5,-3", "10000,21167", "1"}, {2002, 1, "1", "-1", "-1", "1"}});
    ownHeroOne();
    struct Case {
        int no, star;
        std::int64_t bonus;
    };
    const Case cases[] = {
        {2001, 0, 6 + 5},  // the whole attribute plus 5
        {2001, 1, 12},     // 6 * 2.1167 = 12.7, a negative fixed part counts 0
        {2002, 0, 0},      // both lists "-1"
    };
    std::int64_t id = 0;
    // The star picks the entry of both lists, counted from 0: star 1 reads -3 and 21167, the
    // latter in ten-thousandths. Each pass uses a new id, so the earlier pets stay owned.
    for (const auto& c : cases) {
        pushPets({pet(++id, c.no, 1, c.star)});
        EXPECT_EQ(FormulaUtils::getPetAddtion(id, 1), c.bonus) << c.no << "/" << c.star;
    }
    // All three pets count for hero 1: 11, 12 and the 0 of pet 2002.
    EXPECT_EQ(FormulaUtils::getHeroPetAdd(1), 11 + 12);
    EXPECT_EQ(FormulaUtils::getHeroPetAdd(2), 0);
}

TEST_F(FormulaUtilsTest, SkillAndHaloBonusesScaleTheAttribute) {
    vellGameData::TC_HERO_INTIMATE_SKILL_ARRAY skills;
    // Skill levels count from 1 in these lists, and -1 marks a list that adds nothing. Skill 201
    // at level 2 reads 600 as a plain amount; 202 at level 1 reads 5000, half of the attribute, so
    // the two give 603.
    for (auto [id, fixed, percent] : {std::tuple{201, "300,600", "-1"}, {202, "-1", "5000,10000"}}) {
        auto* row = skills.add_items();
        row->set_id(id);
        row->set_intimate_fixed_add(fixed);
        row->set_intimate_percentage_add(percent);
    }
    vell::test::putTable(skills);
    vellGameData::TC_HERO_HALO_ARRAY halos;
    auto* combo = halos.add_items();
    combo->set_id(302);
    combo->set_halo_type(2);
    combo->set_hero_id("1,2");
    combo->set_max_level(1);
    combo->set_hero_halo_add("5000");
    vell::test::putTable(halos);

    ownHeroOne({{201, 2}, {202, 1}});
    EXPECT_FLOAT_EQ(FormulaUtils::getHeroSkillFixAdd(1), 0.5f * 6 + 600);
    // Personal 250/10000 at level 1, the combination at one owned member: 0.5.
    EXPECT_FLOAT_EQ(FormulaUtils::getHeroHaloAdd(1), (0.025f + 0.5f) * 6);
    pushHeroes({hero(2)});  // two members: above max_level 1, the combination adds 0
    EXPECT_FLOAT_EQ(FormulaUtils::getHeroHaloAdd(1), 0.025f * 6);

    pushHeroes({hero(2)});
    EXPECT_FLOAT_EQ(FormulaUtils::getHeroSkillFixAdd(2), 0);  // no skill learned
}

TEST_F(FormulaUtilsTest, TheApparelBonusCountsPiecesAndCompleteSuits) {
    streettest::apparelTable({{3001, "a", "-1", "-1", 1, "-1"}, {3002, "b", "-1", "-1", 2, "-1"}});
    // Changes the loaded rows in place, so it has to come after the table is put.
    auto* rows = vell::content::ProtoDatabase::getInstance().GetData<vellGameData::TC_APPAREL>();
    (*rows)[0].set_apparel_fixed_add(10);
    vellGameData::TC_APPAREL_SUIT_ARRAY suits;
    // Suit 901 is complete with 3001 and 3002; 902 asks for no pieces and counts as complete; 903
    // lacks 3009, so its 500 stays out.
    for (auto [id, pieces, fixed, percent] :
         {std::tuple{901, "3001,3002", 1000, 5000}, {902, "-1", 7, -1}, {903, "3001,3009", 500, -1}}) {
        auto* row = suits.add_items();
        row->set_id(id);
        row->set_unlock_suit_id(pieces);
        row->set_suit_fixed_add(fixed);
        row->set_suit_percentage_add(percent);
    }
    vell::test::putTable(suits);
    auto role = hero(1000, 2);
    auto* t = role.add_talent();
    t->set_talentid(101);
    t->set_level(1);  // attribute 2
    pushHeroes({role});
    moraline::SyncAllApparelDataMsg owned;
    for (int id : {3001, 3002}) {
        auto* piece = owned.add_appareldata();
        // Copies count one by one, so three of 3001 give 30, while the suit they belong to counts
        // once.
        piece->set_apparelno(id);
        piece->set_num(id == 3001 ? 3 : 1);
    }
    MainRolerDataMgr::getInstance()->SyncAllApparelDataMsg(owned);
    EXPECT_FLOAT_EQ(FormulaUtils::getMainRolerApparelAdd(), 30 + 1000 + 7 + 2 * 0.5f);
}

TEST_F(FormulaUtilsTest, TheIntimacyCurveAndTheTextFormulas) {
    // Level 1 is the origin of the curve, and level 0 is not clamped: it gives -100.
    for (auto [level, exp] : {std::pair{1, 0}, {2, 100}, {3, 200}, {0, -100}})
        EXPECT_EQ(HeroData::getHeroSkillIntimacyExp(level), exp) << level;

    vellGameData::TC_DUNGEON_ARRAY dungeons;
    auto* row = dungeons.add_items();
    row->set_id(12);
    row->set_chapter_id(3);
    row->set_stage_id(4);
    vell::test::putTable(dungeons);
    // The last digit goes into the brackets and the rest is a dungeon id: 125 reads row 12. An id
    // with no row, such as 99, gives empty text.
    EXPECT_EQ(FormulaUtils::parseRankDungeonValue(std::string_view("125")), "3-4.(5)");
    EXPECT_EQ(FormulaUtils::parseRankDungeonValue(std::string_view("995")), "");
    // A number is split by its digits and needs no row: 305 gives 3, 0 and 5. Zero has an answer
    // of its own.
    EXPECT_EQ(FormulaUtils::parseRankDungeonValue(0), "1-1.(0)");
    EXPECT_EQ(FormulaUtils::parseRankDungeonValue(305), "3-0.(5)");

    struct Case {
        const char* text;
        bool numeric, integer;
    };
    // Empty text and a lone sign pass both checks, so true does not promise a digit.
    for (const Case& c :
         {Case{"", true, true}, Case{"+", true, true}, Case{".", true, false}, Case{"1.5", true, false},
          Case{"-12", true, true}, Case{"1.2.3", false, false}, Case{"a1", false, false}}) {
        EXPECT_EQ(FormulaUtils::IsNumeric(c.text), c.numeric) << c.text;
        EXPECT_EQ(FormulaUtils::IsInt(c.text), c.integer) << c.text;
    }
}

}  // namespace
