/*
 * Checks how pushed hero records are stored, replaced and read back, and how a record derives its
 * talent, intimacy, halo and red-dot values. Pushes go through the fixture to the manager, which
 * keeps ordinary heroes in a list of keyed entries and leaves the main role, id 1000, to another
 * manager. The tests of red dots and of intimacy progress parse a message straight into a record
 * instead. Costs and caps come from content tables, so a changed table row changes the expected
 * numbers here.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "model/FormulaUtils.h"
#include "model/MainRolerDataMgr.h"
#include "tests/game/heroes/HeroesFixture.h"

namespace {

using Ids = std::optional<std::vector<std::int32_t>>;

class HeroDataMgrTest : public heroestest::HeroesFixture {};

TEST_F(HeroDataMgrTest, AnUnknownHeroIsSkippedAndTheRestOfThePushApplies) {
    // Hero 2 stands behind the unknown 77, so a loop that stopped at the bad id would fail the
    // size check.
    pushHeroes({hero(1), hero(77), hero(2), hero(1000)});
    EXPECT_TRUE(loggedError("找不到英雄编号为77"));
    ASSERT_EQ(heroes->heroDataList.size(), 2u);  // the main role stays with its own manager
    EXPECT_NE(heroes->getHeroById(2), nullptr);
    EXPECT_EQ(heroes->getHeroById(1000)->data.heroid(), 1000);
    // Hero 3 is in the content table but was not pushed, so the lookup gives null.
    EXPECT_EQ(heroes->getHeroById(3), nullptr);
}

TEST_F(HeroDataMgrTest, ALaterPushReplacesTheRecordInItsPlaceAndListenersSeeBoth) {
    pushHeroes({hero(1000), hero(1, 1), hero(2)});
    std::vector<std::pair<int, int>> seen;
    // Entries are keyed by "HeroData" followed by the hero's id. Calls flagged as first are left
    // out, so the list holds replacements only.
    auto sub = HeroDataMgr::HeroEntry::onProperValueChanged(
        "HeroData1",
        [&](std::shared_ptr<const HeroData> last, std::shared_ptr<const HeroData> now, bool first) {
            if (!first) seen.emplace_back(last->data.level(), now->data.level());
        });
    pushHeroes({hero(1, 4)});
    ASSERT_EQ(heroes->heroDataList.size(), 2u);
    // The list still has two entries with hero 1 in front: the new record went into the existing
    // entry and was not appended. That is why the listener sees levels 1 and 4 as one change.
    EXPECT_EQ(heroes->heroDataList.front()->Value()->data.level(), 4);
    EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{1, 4}}));

    // The full list puts the main role ahead of the stored heroes, and both the total and hero_num
    // count it.
    const auto list = heroes->getHeroList();
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0]->data.heroid(), 1000);
    EXPECT_EQ(list[1]->data.heroid(), 1);
    EXPECT_EQ(heroes->heroTotal(), 3);
    EXPECT_EQ(data->getValue("hero_num"), 3);
    const auto missing = heroes->getNoHaveHero();
    ASSERT_EQ(missing.size(), 1u);
    EXPECT_EQ(missing[0]->id(), 3);

    // A hero is reachable through the list and through its keyed entry, so a clear has to empty
    // both, or a lookup by key would still find the old hero.
    data->clear();
    EXPECT_TRUE(heroes->heroDataList.empty());
    EXPECT_FALSE(HeroDataMgr::HeroEntry::ContainsKey("HeroData1"));
}

TEST_F(HeroDataMgrTest, SumsOverAShopsHeroesSkipEmptySlotsAndHeroesNotOwned) {
    auto one = hero(1);
    // Profit speed travels as text and is summed as a number: "40" and "2" make 42.
    one.set_profitspeed("40");
    one.set_intimacy(3);
    auto two = hero(2, 1, 3);
    two.set_profitspeed("2");
    two.set_intimacy(5);
    auto role = hero(1000);
    role.set_intimacy(9);
    pushHeroes({role, one, two});
    struct Case {
        // No list, an empty list and a list of zeros all sum to 0; inside a list, 0 is a slot
        // without a hero.
        Ids ids;
        std::int64_t speed;
        int bonus;
    };
    const Case cases[] = {
        {std::nullopt, 0, 0},
        {std::vector<std::int32_t>{}, 0, 0},
        {std::vector<std::int32_t>{0, 0}, 0, 0},
        {std::vector<std::int32_t>{1, 0, 2}, 42, 1 + 3},  // star 1 gives 1.5 -> 1, star 3 gives 3.5 -> 3
        {std::vector<std::int32_t>{3}, 0, 0},
    };
    // The bonus is cut to a whole number for each hero before adding: 1.5 and 3.5 give 1 + 3 = 4,
    // where cutting the sum would give 5.
    for (const auto& c : cases) {
        EXPECT_EQ(HeroDataMgr::getProfitSpeeds(c.ids), c.speed);
        EXPECT_EQ(HeroDataMgr::getAddtions(c.ids), c.bonus);
    }
    // The total is 3 + 5. The main role's 9 is left out, and asking for the role by id gives 0.
    EXPECT_EQ(heroes->totalIntimacy(), 8);
    EXPECT_EQ(heroes->getHeroIntimacy(1000), 0);
    EXPECT_EQ(heroes->getHeroIntimacy(2), 5);
}

TEST_F(HeroDataMgrTest, TableLookupsAnswerTheirEdges) {
    EXPECT_EQ(HeroDataMgr::getHeroUpGradeNeedExp(5, 5), 0);
    // The need is summed over the steps between two levels: from 3 to 5 there are two, 900 in all.
    EXPECT_EQ(HeroDataMgr::getHeroUpGradeNeedExp(3, 5), 400 + 500);
    EXPECT_EQ(HeroDataMgr::getMaxLevelNum(), 10);
    EXPECT_EQ(HeroDataMgr::getMaxStarNum(), 5);
    EXPECT_EQ(HeroDataMgr::getHeroSoltUnLockLevel(2), 2);
    EXPECT_EQ(HeroDataMgr::getHeroSoltUnLockLevel(9), 6);
    EXPECT_EQ(HeroDataMgr::getHeroTalentValue(1), 3);

    vellGameData::TC_HERO_HALO_ARRAY halos;
    for (auto [id, type, ids] : {std::tuple{301, 1, "1"}, {302, 2, "1,2,3"}}) {
        auto* row = halos.add_items();
        row->set_id(id);
        row->set_halo_type(type);
        row->set_hero_id(ids);
        row->set_max_level(2);
        row->set_hero_halo_add("500,1000");
    }
    vell::test::putTable(halos);
    pushHeroes({hero(1000), hero(1), hero(2)});
    // Hero 1 stands in both rows and gets the single halo; hero 2 is in the combination alone; a
    // hero in no row gets 0.
    EXPECT_EQ(HeroDataMgr::getHeroHaloId(1), 301);
    EXPECT_EQ(HeroDataMgr::getHeroHaloId(2), 302);
    EXPECT_EQ(HeroDataMgr::getHeroHaloId(7), 0);
    EXPECT_EQ(heroes->getCombinationHaloLevel(301), 0);  // single type, though its hero is owned
    // A combination's level is the number of its heroes that are owned, here 1 and 2 out of three.
    EXPECT_EQ(heroes->getCombinationHaloLevel(302), 2);
    // A hero whose record holds no such halo reads the combination's level, and none for its own.
    const auto two = heroes->getHeroById(2);
    EXPECT_EQ(heroes->getHaloLevel(*two, 302), 2);
    EXPECT_EQ(heroes->getHaloLevel(*two, 0), 0);
}

TEST_F(HeroDataMgrTest, TheRecordDerivesTalentIntimacyAndHaloValues) {
    auto msg = hero(1, 3);
    // Each talent adds its level times its star value: 101 gives 2 * 1 and 102 gives 1 * 2, so 4
    // in sum. The attribute multiplies that by hero level 3 and is 12.
    for (auto [pos, id, level] : {std::tuple{1, 101, 2}, {2, 102, 1}}) {
        auto* t = msg.add_talent();
        t->set_pos(pos);
        t->set_talentid(id);
        t->set_level(level);
    }
    msg.add_halo()->set_haloid(301);
    msg.mutable_halo(0)->set_level(4);
    msg.set_intimacy(2);
    pushHeroes({hero(1000), msg});
    const auto h = heroes->getHeroById(1);
    EXPECT_EQ(h->talenValue(), 2 * 1 + 1 * 2);
    EXPECT_FLOAT_EQ(h->talenValueAttr(), 3.0f * 4);
    EXPECT_FLOAT_EQ(h->haloValue(), 250 / 10000.0f * 4);
    EXPECT_EQ(heroes->getHaloLevel(*h, 301), 4);
    // The lookup goes by pos, and a position without a talent throws, so callers get no empty
    // default record.
    EXPECT_EQ(h->getTalentByPos(2).talentid(), 102);
    EXPECT_THROW(h->getTalentByPos(5), std::out_of_range);

    // Level 2 begins at 100, level 3 at 200.
    struct Case {
        std::int64_t exp;
        float progress;
        const char* label;
    };
    // Progress counts from the start of the current level and divides by the level's span: (150 -
    // 100) / (200 - 100) = 0.5. The level comes from the message and not from the experience, so
    // 250 runs past the span and gives 1.5, uncapped.
    for (const Case& c : {Case{100, 0.0f, "0/100"}, Case{150, 0.5f, "50/100"}, Case{250, 1.5f, "150/100"}}) {
        auto m = msg;
        m.set_intimacyexp(c.exp);
        const auto r = HeroData::parse(m);
        EXPECT_FLOAT_EQ(r->intimacyProgress(), c.progress);
        EXPECT_EQ(r->intimacyProgressLabel(), c.label);
    }
}

TEST_F(HeroDataMgrTest, ShortFormulaTunablesAreLoggedAndCountZero) {
    // Both settings have fewer values than their formulas need. The result is a logged error and 0
    // instead of an exception, so the record still parses.
    streettest::configValues({{"formula_hero_talent", "1,2,3"}, {"formula_intimacy_upgrade", "100,1.5"}});
    const auto h = HeroData::parse(hero(1, 3));
    EXPECT_FLOAT_EQ(h->talenValueAttr(), 0);
    EXPECT_EQ(HeroData::getHeroSkillIntimacyExp(4), 0);
    EXPECT_TRUE(loggedError("formula_hero_talent holds 3 values"));
    EXPECT_TRUE(loggedError("formula_intimacy_upgrade"));
}

TEST_F(HeroDataMgrTest, StarUpDotNeedsTheCapTheNextStarAndItsItems) {
    pushHeroes({hero(1000)});
    struct Case {
        int level, star, held;
        bool dot;
    };
    const Case cases[] = {
        {1, 1, 9, false},   // below the star's level cap 2
        {2, 1, 2, true},    // at the cap, next star costs 2 of 4004
        {2, 1, 1, false},   // one short
        {10, 5, 9, false},  // the last level and the last star
        {8, 5, 9, false},   // the last star
    };
    // A push sets the held count and does not add to it: otherwise the third case would still have
    // the earlier 9 and 2 and light the dot.
    for (const auto& c : cases) {
        pushBag({{4004, c.held}});
        EXPECT_EQ(HeroData::parse(hero(1, c.level, c.star))->hasUpLevelRedPoint(), c.dot)
            << c.level << "/" << c.star << "/" << c.held;
    }
}

TEST_F(HeroDataMgrTest, TalentAndSkillDotsFollowTheirCostsAndCaps) {
    vellGameData::TC_HERO_INTIMATE_SKILL_ARRAY skills;
    // The hero's current level is the index into the cost list, so "10,20" prices the steps from
    // levels 0 and 1, and "30" only the step from 0.
    for (auto [id, cost] : {std::pair{201, "10,20"}, {202, "30"}}) {
        auto* row = skills.add_items();
        row->set_id(id);
        row->set_need_item(cost);
    }
    vell::test::putTable(skills);
    struct Case {
        int star, talentLevel, items;
        std::int64_t talentExp;
        bool dot;
    };
    const Case cases[] = {
        {1, 1, 9, 999, false},  // talent at the star's cap 1
        {2, 1, 1, 0, true},     // one talent item
        {2, 1, 0, 50, false},   // experience equal to the need of talent star 1
        {2, 1, 0, 51, true},
    };
    // Either an item or enough experience lights the dot, unless the star's cap is reached. The
    // experience must exceed the need: 50 stays dark and 51 lights it.
    for (const auto& c : cases) {
        pushBag({{4006, c.items}});
        auto msg = hero(1, 1, c.star);
        auto* t = msg.add_talent();
        t->set_talentid(101);
        t->set_level(c.talentLevel);
        msg.set_talentexp(c.talentExp);
        EXPECT_EQ(HeroData::parse(msg)->hasTalentRedPoint(), c.dot) << c.star << "/" << c.talentExp;
    }

    auto msg = hero(1);
    auto* s = msg.add_skill();
    s->set_skillid(202);
    s->set_level(1);  // cost list "30" has no entry for level 1: the last level
    msg.set_intimacyskillexp(1000);
    EXPECT_FALSE(HeroData::parse(msg)->hasSkillRedPoint());
    // The pointer still leads into msg, so changes made through it show in the next parse, which
    // builds a new record.
    s->set_skillid(201);  // level 1 costs 20
    msg.set_intimacyskillexp(19);
    EXPECT_FALSE(HeroData::parse(msg)->hasSkillRedPoint());
    // Reaching the cost is enough here, unlike talent experience, which has to go above its need.
    // The hero's overall dot follows the skill's.
    msg.set_intimacyskillexp(20);
    EXPECT_TRUE(HeroData::parse(msg)->hasSkillRedPoint());
    EXPECT_TRUE(HeroData::parse(msg)->getHeroRedPoint());
}

}  // namespace
