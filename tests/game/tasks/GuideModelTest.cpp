// The guide model and its step chain on small tables: when each kind of guide starts, where a chain
// begins, what its advance and skip save, and the computed guide targets.
#include <gtest/gtest.h>

#include "game/tasks/guide/AIFunctionSys.h"
#include "game/tasks/guide/GuidePlayerCxtData.h"
#include "model/HeroDataMgr.h"
#include "tests/game/tasks/GuideFixture.h"

namespace {

using guidetest::Step;
using vell::ui::GameSystem;
using vell::ui::ViewType;

// The newbie chain 10 <- 12 <- 20 <- 25 <- 30, a one-step system guide 40 and a finished one 50.
const std::initializer_list<Step> kChain = {
    {10, 1, 12, -1, -1}, {12, 1, 20, 10, 40}, {20, 1, 25, 12, -1}, {25, 1, 30, 20, -1},
    {30, 1, -1, 25, 30}, {40, 1, 41, -1, -1}, {41, 1, -1, 40, 41}, {50, 1, -1, -1, -1},
};

class GuideModelTest : public guidetest::GuideFixture {};

TEST_F(GuideModelTest, WithGuidesOffNothingStarts) {
    startGuides(kChain, false);
    EXPECT_FALSE(guides->checkPlayNewBieGuide());
    EXPECT_FALSE(guides->checkPlaySystemGuide(GameSystem::HeorSys));
    EXPECT_FALSE(guides->checkPlaySystemGuide(ViewType::Hero));
    guides->playWeakGuide(40, "");
    EXPECT_FALSE(guides->isPlayWeakGuide);
    EXPECT_FALSE(guides->isPlayGuide());
}

TEST_F(GuideModelTest, TheNewbieGuideStartsFromTheHeadOfItsSavedStepUnlessFinished) {
    struct Case {
        std::vector<std::pair<std::int32_t, std::int32_t>> pushed;
        bool starts;
        std::int32_t firstShown;
    };
    const Case cases[] = {
        {{}, true, 10},            // no entry: the unlock row's step 10
        {{{3000, 25}}, true, 10},  // 25 -> 20 -> 12 -> 10, the head
        {{{3000, 12}}, true, 10},
        {{{3000, 30}}, false, 0},  // a last step: finished
        {{{3000, 0}}, false, 0},   // no row: finished
        {{{100, 40}, {3000, 50}}, false, 0},
    };
    startGuides(kChain);
    for (const auto& c : cases) {
        moraline::SyncGuideIdx sync;
        for (auto [sys, idx] : c.pushed) {
            auto* e = sync.add_data();
            e->set_systemid(sys);
            e->set_idx(idx);
        }
        guides->SyncGuideIdx(sync);
        EXPECT_EQ(guides->checkPlayNewBieGuide(), c.starts) << c.firstShown;
        frames(2);
        auto* window = overlay();
        EXPECT_EQ(window != nullptr, c.starts);
        if (window) {
            ASSERT_NE(window->contextData->currentData, nullptr);
            EXPECT_EQ(window->contextData->currentData->id, c.firstShown);
            window->close();
            frames(30);
        }
        EXPECT_FALSE(guides->isPlayNewBieGuide);
    }
}

TEST_F(GuideModelTest, AGuideThatPlaysHoldsBackOtherGuides) {
    startGuides(kChain);
    ASSERT_TRUE(guides->checkPlayNewBieGuide());
    frames(2);
    // A feature window made while the newbie guide plays starts no guide of its own.
    EXPECT_TRUE(guides->checkPlaySystemGuide(GameSystem::HeorSys));
    frames(2);
    EXPECT_EQ(overlay(ViewType::SysGuide), nullptr);
    EXPECT_FALSE(guides->isPlaySysGuide);
    guides->playWeakGuide(40, "");
    EXPECT_FALSE(guides->isPlayWeakGuide);
    overlay()->close();
    frames(30);
    // Then the feature's guide starts, under its own feature.
    EXPECT_TRUE(guides->checkPlaySystemGuide(GameSystem::HeorSys));
    frames(2);
    auto* sys = overlay<SysGuidePlayerView>(ViewType::SysGuide);
    ASSERT_NE(sys, nullptr);
    EXPECT_EQ(sys->contextData->curSys, GameSystem::HeorSys);
    EXPECT_TRUE(guides->isPlayGuide());
}

TEST_F(GuideModelTest, ASaveChangesOrAddsTheFeaturesEntryAtOnce) {
    startGuides(kChain);
    EXPECT_EQ(guides->data, nullptr);
    // No data yet: the entry is made, so a skipped guide does not play again before the next push.
    guides->SaveGuideIdxReq(GameSystem::HeorSys, 41);
    ASSERT_NE(guides->data, nullptr);
    EXPECT_EQ(guides->getGuideIdx(GameSystem::HeorSys), 41);
    EXPECT_FALSE(guides->checkPlaySystemGuide(GameSystem::HeorSys));
    push({{3000, 12}});
    guides->setRecord(GameSystem::NewBieGuide, 30);
    guides->setRecord(GameSystem::HeorSys, 40);
    EXPECT_EQ(guides->getNewBieGuideIdx(), 30);
    EXPECT_EQ(guides->getGuideIdx(GameSystem::HeorSys), 40);
    EXPECT_EQ(guides->data->data_size(), 2);
    EXPECT_EQ(saves(),
              (std::vector<std::pair<std::int32_t, std::int32_t>>{{100, 41}, {3000, 30}, {100, 40}}));
    // A push replaces the whole list.
    push({{300, 1}});
    EXPECT_EQ(guides->getNewBieGuideIdx(), 10);
    guides->clear();
    EXPECT_EQ(guides->data, nullptr);
}

TEST_F(GuideModelTest, TheHeadWalkLinksOddPredecessorsInItsOwnMapAndLeavesTheTable) {
    // A <- B <- C <- D, each row's table link pointing elsewhere.
    startGuides(
        {{1, 1, 9, -1, -1}, {2, 1, 9, 1, -1}, {3, 1, 9, 2, -1}, {4, 1, -1, 3, -1}, {9, 1, -1, -1, -1}});
    GuidePlayerCxtData chain(GameSystem::NewBieGuide, 4, "");
    EXPECT_EQ(chain.currentData->id, 1);
    EXPECT_EQ(GuideDataMgr::linkOf(3), 4);  // 1st predecessor
    EXPECT_EQ(GuideDataMgr::linkOf(1), 2);  // 3rd predecessor
    EXPECT_EQ(GuideDataMgr::linkOf(2), 9);  // 2nd keeps the table's link
    EXPECT_EQ(GuideDataMgr::getConfig(3)->link(), 9);
    EXPECT_EQ(GuideDataMgr::getConfig(1)->link(), 9);
    // Play goes 1 -> 2 -> 9, as the links read.
    chain.updataGuideData();
    EXPECT_EQ(chain.currentData->id, 2);
    chain.updataGuideData();
    EXPECT_EQ(chain.currentData->id, 9);
    // A step that is its own head changes nothing.
    GuidePlayerCxtData alone(GameSystem::NewBieGuide, 9, "");
    EXPECT_EQ(alone.currentData->id, 9);
    EXPECT_EQ(alone.nextId, -1);
}

TEST_F(GuideModelTest, AGuideIsFinishedByTheLinksTheChainsOfTheRunSet) {
    // 20 ends the table's chain, but 21 names it as the step before.
    startGuides({{20, 1, -1, -1, -1}, {21, 1, -1, 20, -1}});
    push({{100, 20}});
    EXPECT_TRUE(GuideDataMgr::isFinished(20));
    EXPECT_FALSE(guides->checkPlaySystemGuide(GameSystem::HeorSys));
    {
        GuidePlayerCxtData chain(GameSystem::NewBieGuide, 21, "");
        EXPECT_EQ(chain.currentData->id, 20);
        EXPECT_EQ(chain.nextId, 21);
    }
    // The walk linked 20 to 21 for the rest of the run: the guide saved at 20 goes on.
    EXPECT_FALSE(GuideDataMgr::isFinished(20));
    EXPECT_TRUE(GuideDataMgr::isFinished(21));
    EXPECT_TRUE(guides->checkPlaySystemGuide(GameSystem::HeorSys));
}

TEST_F(GuideModelTest, TheAdvanceSavesCheckpointsAndTheSkipSavesTheLastRow) {
    startGuides(kChain);
    GuidePlayerCxtData chain(GameSystem::NewBieGuide, 10, "");
    chain.updataGuideData();  // leaves 10 (no record)
    EXPECT_TRUE(saves().empty());
    chain.updataGuideData();  // leaves 12 (record 40)
    EXPECT_EQ(saves(), (std::vector<std::pair<std::int32_t, std::int32_t>>{{3000, 40}}));
    EXPECT_EQ(chain.currentData->id, 20);
    chain.forceGuide();
    EXPECT_EQ(saves().back(), (std::pair<std::int32_t, std::int32_t>{3000, 30}));
    EXPECT_EQ(chain.nextId, -1);
    // On the last step a skip saves nothing; the ending advance saves its record.
    const auto before = saves().size();
    chain.forceGuide();
    EXPECT_EQ(saves().size(), before);
    GuidePlayerCxtData last(GameSystem::HeorSys, 41, "p");
    EXPECT_EQ(GuidePlayerCxtData::guideParam(), "p");
    EXPECT_EQ(last.currentData->id, 40);
    last.updataGuideData();
    EXPECT_FALSE(last.isEnd);
    last.updataGuideData();
    EXPECT_TRUE(last.isEnd);
    EXPECT_EQ(saves().back(), (std::pair<std::int32_t, std::int32_t>{100, 41}));
    // A weak guide saves under no feature.
    GuidePlayerCxtData weak(GameSystem::None, 40, "");
    weak.forceGuide();
    EXPECT_EQ(saves().back(), (std::pair<std::int32_t, std::int32_t>{0, 41}));
}

TEST_F(GuideModelTest, StepRecordsReadTheirRowsAndUnknownKindsArePassedOver) {
    startGuides({{1, 2, 2, -1, -1, "100", "btn_a", 1, "3", 150, "voice_1"},
                 {2, 6, 3, 1, -1},
                 {3, 5, 4, 2, -1, "-1", "btn_b", 0, "10,20;30,40;5,6;7,8"},
                 {4, 2, -1, 3, -1, "-1", "btn_c", 0, "x"},
                 {5, 1, 77, -1, -1}});
    GuidePlayerCxtData chain(GameSystem::NewBieGuide, 1, "");
    const auto click = std::dynamic_pointer_cast<GuidePlayerCxtData::GuideData_Click>(chain.currentData);
    ASSERT_NE(click, nullptr);
    EXPECT_EQ(click->buttonName, "btn_a");
    EXPECT_FLOAT_EQ(click->rectScale, 1.5f);
    EXPECT_EQ(click->arrowDir, 3);
    EXPECT_EQ(click->hummanSound, "voice_1");
    EXPECT_TRUE(click->forceLink);
    EXPECT_EQ(click->gotoCommand.type, ViewType::Hero);
    chain.updataGuideData();  // row 2 of kind 6: the record stays, the chain moves on
    EXPECT_EQ(chain.currentData, click);
    EXPECT_EQ(chain.nextId, 3);
    chain.updataGuideData();
    const auto finger =
        std::dynamic_pointer_cast<GuidePlayerCxtData::GuideData_MoveFugiter>(chain.currentData);
    ASSERT_NE(finger, nullptr);
    EXPECT_EQ(finger->toPos, (vell::content::ListPoint{30, 40}));
    EXPECT_EQ(finger->Hsize, (vell::content::ListPoint{7, 8}));
    EXPECT_TRUE(finger->hummanSound.empty());
    chain.updataGuideData();  // a bad arrow number is logged, the scale stays 1
    const auto bad = std::dynamic_pointer_cast<GuidePlayerCxtData::GuideData_Click>(chain.currentData);
    ASSERT_NE(bad, nullptr);
    EXPECT_FLOAT_EQ(bad->rectScale, 1.0f);
    EXPECT_TRUE(loggedError("arrow direction"));
    // A link to a missing row ends the chain, logged; so does a missing start.
    GuidePlayerCxtData broken(GameSystem::NewBieGuide, 5, "");
    broken.updataGuideData();
    EXPECT_TRUE(broken.isEnd);
    EXPECT_TRUE(loggedError("missing step 77"));
    GuidePlayerCxtData none(GameSystem::NewBieGuide, 99, "");
    EXPECT_TRUE(none.isEnd);
}

TEST_F(GuideModelTest, ComputedTargetsReadTheHeroesAndTheShopSlots) {
    startGuides(kChain);
    // {hero, level}
    for (auto [id, level] : {std::pair{101, 30}, {105, 12}, {203, 8}}) {
        moraline::HeroDataMsg hero;
        hero.set_heroid(id);
        hero.set_level(level);
        HeroDataMgr::getInstance()->updateHeroData(hero);
    }
    struct Case {
        const char* name;
        std::int32_t want;
    };
    GuidePlayerCxtData::guideParam() = "1,10";
    const Case cases[] = {
        {"7", 7},                // a plain number
        {"ai:hero:0", 203},      // the chain's parameter: level 10, the first below it
        {"ai:hero:0:1,5", 101},  // none below 5: the highest
        {"ai:hero:9", 0},        // an unknown query
        {"ai:nothing:0", 0},     // an unknown module
        {"ai:hero", 0},          // no query
        {"ai:hero:2:1", 101},    // no pets at all: the lowest id
    };
    for (const auto& c : cases) EXPECT_EQ(ai::AIFunctionSys::parseAI(c.name), c.want) << c.name;
    EXPECT_EQ(ai::AIFunctionSys::getModule("hero"), ai::AIFunctionSys::getModule("hero"));
}

TEST_F(GuideModelTest, TheShopTargetIsItsFirstFreeUnlockedStaffSlot) {
    // Shop 1001 at star 1 unlocks two slots.
    startGuides(kChain, true, {{1001, 0}}, {{1001, 1, 2, 0, 25, "4004,1"}});
    const struct {
        std::vector<std::int32_t> heroes;
        std::int32_t want;
    } cases[] = {
        {{7, 0, 0}, 1},
        {{0, 9}, 0},
        {{7, 9}, 0},     // none free among the unlocked: 0 as well
        {{7, 9, 0}, 0},  // the third slot is still locked
    };
    for (const auto& c : cases) {
        moraline::BuildingDataListMsg push;
        auto* shop = push.add_buildingdata();
        shop->set_buildingid(1001);
        shop->set_level(1);
        shop->set_star(1);
        for (std::int32_t hero : c.heroes) shop->add_hero(hero);
        shop->set_basegoldspeed("1");
        shop->set_totalgoldspeed("1");
        deliver(205, push);
        EXPECT_EQ(ai::AIFunctionSys::parseAI("ai:budile:0:1001"), c.want) << c.heroes.size();
    }
    EXPECT_EQ(ai::AIFunctionSys::parseAI("ai:budile:1:1001"), 0) << "an unknown query";
}

}  // namespace
