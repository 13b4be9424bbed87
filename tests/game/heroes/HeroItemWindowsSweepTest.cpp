// The item-use dialogs over a hero, opened as a jump does with the records their callers give, over
// the shipped built-in packages: no lookup into their package misses.
#include <gtest/gtest.h>

#include <cstdint>

#include "game/heroes/HeroItemUseViewCxtData.h"
#include "tests/game/WindowSweep.h"
#include "tests/game/heroes/HeroGrowthFixture.h"

namespace {

using vell::ui::ViewType;

// Item 7001 as the bag's detail panel hands it on: the heroes it can be used on.
BagItemHeroCxtData talentBook(std::initializer_list<int> heroes) {
    BagItemHeroCxtData item;
    item.id = 7001;
    item.name = "item_name_7001";
    item.ruleType = BagRuleType::Batch;
    for (int id : heroes) {
        BagHeroData row;
        row.heroId = id;
        item.heroList.push_back(row);
    }
    return item;
}

HeroUseItemCxtData countedBook() {
    HeroUseItemCxtData item;
    item.id = 7001;
    item.name = "item_name_7001";
    item.icon = "7001";
    return item;
}

class HeroItemWindowsSweepTest : public windowsweep::WindowSweep<heroestest::HeroGrowthFixture> {
  protected:
    HeroItemWindowsSweepTest() {
        items({{7001, 7}, {1001, 5}});
        objectOfUse({{7001, 1}});
        pushHeroes({hero(1000), hero(1, 2), hero(2)});
        frames(2);
    }
};

TEST_F(HeroItemWindowsSweepTest, EachBranchLooksUpNothingItsPackageLacks) {
    const windowsweep::Branch branches[] = {
        {ViewType::HeroItemUse, "an item for two heroes, none in the bag", {talentBook({1, 2}), int32_t{1}}},
        {ViewType::HeroItemUse, "an item for no hero", {talentBook({}), int32_t{1}}},
        {ViewType::SelectNumForHero, "a count of an item for a hero", {countedBook(), int32_t{1}}},
    };
    openBranches(branches);
    pushBag({{7001, 9}});
    frames(2);
    const windowsweep::Branch held[] = {
        {ViewType::HeroItemUse, "an item for two heroes, nine in the bag", {talentBook({1, 2}), int32_t{1}}},
        {ViewType::SelectNumForHero, "a count of nine held", {countedBook(), int32_t{1}}},
    };
    openBranches(held);
    failOnWarnings();
}

}  // namespace
