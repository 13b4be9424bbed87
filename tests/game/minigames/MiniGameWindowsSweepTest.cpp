// Every window of the mini-games, their pages and the reward pool, opened over both activities and
// the player's records: no lookup into the package misses, on either game's board (with and without a
// chosen hero, a fresh and a running brick game) and on the ranking lists with their rows.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <vector>

#include "game/minigames/GamePropCxtData.h"
#include "game/minigames/MinigamesLaunchers.h"
#include "net/messages/ProtoColID.h"
#include "tests/game/WindowSweep.h"
#include "tests/game/minigames/PagesFixture.h"
#include "ui/framework/WindowRegistry.h"

namespace {

using vell::ui::ViewType;

class MiniGameWindowsSweepTest : public windowsweep::WindowSweep<pagestest::PagesFixture> {
  protected:
    void answerFor(int id) override {
        if (auto answer = answers.find(id); answer != answers.end()) {
            answer->second();
            frames(5);
        }
    }
    // Opens each window as its dispatch row does; each must open.
    void openAll(std::initializer_list<ViewType> ids) {
        for (auto id : ids) {
            const auto* entry = vell::ui::WindowRegistry::find(static_cast<int>(id));
            ASSERT_NE(entry, nullptr) << static_cast<int>(id);
            EXPECT_TRUE(openAndClose(static_cast<int>(id), entry->className)) << entry->className;
        }
    }
    std::map<int, std::function<void()>> answers;
};

TEST_F(MiniGameWindowsSweepTest, EveryWindowOverBothActivitiesLooksUpNothingItsPackageLacks) {
    pushBoth();
    frames(2);
    const auto ranking = [this] {
        answerRank({{1, "Mira", "880", 5}, {2, "Tobi", "420", 6}, {5, "Ann", "90", 7}}, 2);
    };
    for (auto id : {ViewType::PetParadiseRankList, ViewType::MergeRankList, ViewType::ProjectRankList,
                    ViewType::PetParadiseRank, ViewType::MergeRank, ViewType::ProjectRank,
                    ViewType::PetOfParadise, ViewType::MergeMain, ViewType::ProjectMain})
        answers[static_cast<int>(id)] = ranking;
    openAll({ViewType::PetOfParadise,
             ViewType::PetParadiseRank,
             ViewType::PetParadiseRankList,
             ViewType::PetSpecialReward,
             ViewType::PetParadiseActiveReward,
             ViewType::PetParadiseCanNotMove,
             ViewType::MergeMain,
             ViewType::MergeRankList,
             ViewType::MergeRank,
             ViewType::MergeActiveReward,
             ViewType::MergeChooseHero,
             ViewType::MergePiece,
             ViewType::MergeCanNotMove,
             ViewType::ProjectMain,
             ViewType::ProjectActiveReward,
             ViewType::ProjectRank,
             ViewType::ProjectRankList,
             ViewType::ProjectGame,
             ViewType::MergeGetNewCompose,
             ViewType::PetParadiseBearPawHut,
             ViewType::PetParadiseBearReset,
             ViewType::PetParadiseBearRewardLvUp,
             ViewType::PetParadiseRewardUpSuccess});
    // The strength purchases open with their cards, a diamond card and an item card.
    const std::vector<GamePropCxtData> cards = {makeGameProp(6068, 3, 1), makeGameProp(1, 3, 1)};
    const windowsweep::Shown shown[] = {
        {ViewType::PetParadiseGetStrength, "a diamond card and an item card",
         [this, &cards] { showPetParadiseGetStrengthView(*ui, cards, 5); }},
        {ViewType::MergeGetStrength, "a diamond card and an item card",
         [this, &cards] { showMergeGetStrengthView(*ui, cards, 5); }},
    };
    openShown(shown);
    failOnWarnings();
}

TEST_F(MiniGameWindowsSweepTest, BothBoardsLookUpNothingTheirPackageLacks) {
    pushBoth();
    frames(2);
    const windowsweep::Branch merge[] = {{ViewType::GameMainMerge, "a board with pieces", {}}};
    // The merge board with a chosen hero, then without one.
    for (std::int32_t hero : {2001, 0}) {
        SCOPED_TRACE(hero);
        answers[static_cast<int>(ViewType::GameMainMerge)] = [this, hero] {
            deliver(ProtoColID::S_GET_MERGE_GAME,
                    mergetest::MergeFixture::game({{0, 3, 1}, {1, 3, 2}, {2, 0, 5}}, 5, hero));
        };
        openBranches(merge);
    }
    const windowsweep::Branch brick[] = {{ViewType::PetOfParadiseGame, "a board with bricks", {}}};
    // The brick board of a running game, then of a fresh one.
    for (std::int32_t status : {1, 0}) {
        SCOPED_TRACE(status);
        answers[static_cast<int>(ViewType::PetOfParadiseGame)] = [this, status] {
            deliver(ProtoColID::S_GET_BRICK_GAME,
                    BrickFixture::game({{1, 0, 0, 2, 1}, {2, 1, 3, 3, 2}}, {{{3, 0, 1, 1, 0}}}, status));
        };
        openBranches(brick);
    }
    failOnWarnings();
}

}  // namespace
