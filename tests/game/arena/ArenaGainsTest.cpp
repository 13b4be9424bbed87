// The heroes' arena gains: level, experience bar and bonuses of a row, the highest level's next
// values, a level that needs no experience, and every row collapsed when the screen is shown again.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "content/tables/TC_HERO_SKILLS.pb.h"
#include "engine/ui/Controller.h"
#include "engine/ui/List.h"
#include "engine/ui/Probe.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "game/arena/ArenaLaunchers.h"
#include "game/arena/pvp/ArenaCompetitiveGainView.h"
#include "tests/game/WindowSweep.h"
#include "tests/game/arena/ArenaFixture.h"

namespace {

using vell::ui::ViewType;

// Heroes are pushed with an arena level and experience, and the screen or its bare model is then
// compared with the small skill table installed here. The table has to be in place before a model
// is built, since the model computes its rows on construction.
class ArenaGainsTest : public arenatest::ArenaFixture {
  protected:
    ArenaGainsTest() {
        picture("ui/hero/icon/img_1");  // the head of the fixture's hero 1
        // Level l needs the listed experience and adds 150 * l hundredths of a percent of chance.
        vellGameData::TC_HERO_SKILLS_ARRAY skills;
        // Level 3 therefore has a chance of 450, shown as "4.5%", and level 4 has 600, shown as
        // "6%"; damage of 3000 shows as "30%". Level 4 is the last row and needs 0 experience,
        // which gives the tests both the missing next level and the zero divisor.
        for (auto [level, need] : {std::pair{1, 100}, {2, 150}, {3, 200}, {4, 0}}) {
            auto* row = skills.add_items();
            row->set_id(level);
            row->set_need_skills_exp(need);
            row->set_crit_rate_add(150 * level);
            row->set_crit_damage_add(1000 * level);
        }
        vell::test::putTable(skills);
    }
    // The hero's ordinary level stays 1; the arena level and experience are separate fields and
    // the ones these tests vary.
    static moraline::HeroDataMsg arenaHero(int id, int level, int exp) {
        auto h = hero(id, 1);
        h.set_arenalv(level);
        h.set_arenaexp(exp);
        return h;
    }
    ArenaCompetitiveGainView* open() {
        showArenaCompetitiveGainView(*ui);
        frames(30);
        return shownWindow<ArenaCompetitiveGainView>(ViewType::ArenaCompetitiveGain);
    }
    // Gives null when the list has no such child, because a dynamic_cast of null is null; the test
    // of left-out heroes relies on that for an empty list.
    static Bnd::dungeon::UIHeroGainInfoItem* row(ArenaCompetitiveGainView& w, int i) {
        auto* list = w.getUI<Bnd::dungeon::UIArenaCompetitiveGainView>()->list_heroGainInfo;
        return dynamic_cast<Bnd::dungeon::UIHeroGainInfoItem*>(list->getChildAt(i));
    }
};

TEST_F(ArenaGainsTest, ARowShowsLevelExperienceAndBothBonuses) {
    pushHeroes({arenaHero(1, 3, 40)});
    auto* w = open();
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->contextData->heroGainInfoDatas.size(), 1u);
    const auto& d = w->contextData->heroGainInfoDatas[0];
    EXPECT_EQ(d.heroName, "Lina");
    EXPECT_EQ(d.arenaLevel, "Lv.3");
    // 40 of the 200 that level 3 needs is 20 percent. The bar and its title are checked as well,
    // since they are separate outputs of the same two numbers.
    EXPECT_FLOAT_EQ(d.progress, 20.0f);
    EXPECT_EQ(d.hitChancePer, "4.5%");
    EXPECT_EQ(d.nextChancePer, "6%");
    EXPECT_EQ(d.damagePerNum, "30%");
    EXPECT_EQ(d.nextDamagePerNum, "40%");
    auto* item = row(*w, 0);
    ASSERT_NE(item, nullptr);
    EXPECT_DOUBLE_EQ(item->progress_uplevel->value(), 20.0);
    auto* title = dynamic_cast<engine::ui::TextField*>(item->progress_uplevel->getChildByPath("title"));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->text(), "40/200");
    EXPECT_EQ(item->com_AdditionInfo->txt_hitChancePer2->var("label").value_or(""), "6%");
}

// The two fields fail differently: a negative experience is reported and counted as 0 while the
// hero stays, but a level out of range removes the whole row. The level's limit is one below the
// largest 32-bit value because the next level, level + 1, has to fit too.
TEST_F(ArenaGainsTest, ALevelWithoutANextOneLeavesItsHeroOutAndANegativeExperienceShowsZero) {
    constexpr std::int32_t kMax32 = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t kMin32 = std::numeric_limits<std::int32_t>::min();
    const struct {
        std::int32_t level, exp;
        const char* bar;      // the experience bar's title; empty: the hero is left out
        const char* refusal;  // empty: none
    } cases[] = {{3, 40, "40/200", ""},
                 {3, -1, "0/200", "HeroDataMsg.arenaExp -1 is outside 0..2147483647; refused"},
                 {3, kMin32, "0/200", "HeroDataMsg.arenaExp -2147483648 is outside"},
                 {kMax32, 0, "", "HeroDataMsg.arenaLv 2147483647 is outside 0..2147483646; refused"},
                 {-1, 0, "", "HeroDataMsg.arenaLv -1 is outside"},
                 {kMin32, 0, "", "HeroDataMsg.arenaLv -2147483648 is outside"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.level) + "/" + std::to_string(c.exp));
        pushHeroes({arenaHero(1, c.level, c.exp)});
        // Cleared after the push and before the opening, so the single expected error is one
        // logged while the screen builds its rows.
        errors.clear();
        auto* w = open();
        ASSERT_NE(w, nullptr);
        auto* item = row(*w, 0);
        // Tests the first character, so an empty string selects the branch for a hero that is left
        // out.
        if (*c.bar) {
            ASSERT_NE(item, nullptr);
            auto* title =
                dynamic_cast<engine::ui::TextField*>(item->progress_uplevel->getChildByPath("title"));
            ASSERT_NE(title, nullptr);
            EXPECT_EQ(title->text(), c.bar);
        } else {
            EXPECT_EQ(item, nullptr);
            EXPECT_TRUE(w->contextData->heroGainInfoDatas.empty());
        }
        if (*c.refusal) {
            EXPECT_TRUE(loggedError(c.refusal)) << ::testing::PrintToString(errors);
            EXPECT_EQ(errors.size(), 1u) << ::testing::PrintToString(errors);
        } else {
            EXPECT_TRUE(errors.empty()) << ::testing::PrintToString(errors);
        }
        // Destroyed rather than hidden, so the next case builds its window and model from the
        // newly pushed hero.
        ui->DestroyWindow({ViewType::ArenaCompetitiveGain});
        frames(5);
    }
}

TEST_F(ArenaGainsTest, BonusesOfTheHighestLevelAndAFullBarWhenNothingIsNeeded) {
    pushHeroes({arenaHero(1, 4, 30)});
    // The model is built without a window: it reads the pushed heroes in its constructor, which is
    // all these figures need.
    const ArenaCompetitiveGainViewCxtData model;
    ASSERT_EQ(model.heroGainInfoDatas.size(), 1u);
    const auto& d = model.heroGainInfoDatas[0];
    EXPECT_EQ(d.hitChancePer, "6%");
    EXPECT_EQ(d.nextChancePer, d.hitChancePer) << "past the last row the next level is the same";
    EXPECT_EQ(d.nextDamagePerNum, d.damagePerNum);
    EXPECT_EQ(d.needExp, 0);
    EXPECT_FLOAT_EQ(d.progress, 100.0f) << "no experience needed is a full bar, not a division by zero";
}

TEST_F(ArenaGainsTest, EveryRowIsCollapsedWhenTheScreenIsShownAgain) {
    pushHeroes({arenaHero(1, 1, 10), arenaHero(2, 2, 20)});
    auto* w = open();
    ASSERT_NE(w, nullptr);
    auto* first = row(*w, 0);
    ASSERT_NE(first, nullptr);
    ASSERT_TRUE(engine::ui::probe::press(*first->btn_extend));
    // Judges a row by what is drawn of its details, so it holds for whatever means the view uses
    // to hide them.
    const auto opened = [](auto* item) {
        return !engine::ui::probe::drawnOf(*item->com_AdditionInfo).empty();
    };
    EXPECT_TRUE(opened(first)) << "the pressed row shows its details";
    EXPECT_FALSE(opened(row(*w, 1))) << "only the pressed row opens";
    ASSERT_TRUE(engine::ui::probe::press(*first->btn_extend));
    EXPECT_FALSE(opened(first));
    // Opened a third time so that the screen is left with an expanded row; otherwise the check at
    // the end would pass even if showing the screen collapsed nothing.
    ASSERT_TRUE(engine::ui::probe::press(*first->btn_extend));
    ASSERT_TRUE(engine::ui::probe::press(*w->getUI<Bnd::dungeon::UIArenaCompetitiveGainView>()->btn_back));
    frames(30);
    ASSERT_EQ(shownWindow<ArenaCompetitiveGainView>(ViewType::ArenaCompetitiveGain), nullptr);
    showArenaCompetitiveGainView(*ui);
    frames(30);
    // The window and its rows are looked up again after the second showing instead of reusing the
    // earlier pointers.
    w = shownWindow<ArenaCompetitiveGainView>(ViewType::ArenaCompetitiveGain);
    ASSERT_NE(w, nullptr);
    for (int i : {0, 1}) EXPECT_FALSE(opened(row(*w, i))) << i;
}

// Reuses the skill table and helpers of ArenaGainsTest under the sweep, so the rows are filled the
// same way as in the tests above.
struct ArenaGainsSweepTest : windowsweep::WindowSweep<ArenaGainsTest> {};

TEST_F(ArenaGainsSweepTest, TheGainsOverHeroesLookUpNothingTheirPackageLacks) {
    const windowsweep::Shown shown[] = {
        {ViewType::ArenaCompetitiveGain, "a hero part way and one at the top",
         [this] {
             // Hero 1 draws a partly filled bar of 40/200; hero 2 is at the last table row, where
             // no experience is needed and the bar is full.
             pushHeroes({arenaHero(1, 3, 40), arenaHero(2, 4, 0)});
             showArenaCompetitiveGainView(*ui);
         }},
    };
    openShown(shown);
    failOnWarnings();
}

}  // namespace
