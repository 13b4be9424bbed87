/*
 * Exercises the board rules on their own, with no view, server or tables. A slide changes the
 * board it is given and returns a record of moves and merges, so the tests compare both results.
 * The other tests ask which boards still hold a pair, which cells are empty, and which drags count
 * as a swipe.
 */
#include <gtest/gtest.h>

#include "game/minigames/merge/MergeBoard.h"

namespace {

using merge::Board;
using merge::MoveDirection;

// Handed to the rules as the level that no longer merges, so a pair of 12s must stay a pair.
constexpr std::int32_t kTop = 12;

// Called with the level of the two merging pieces, not of the piece they make: two 1s give (1 + 1)
// * 10 = 20.
std::int32_t levelScore(std::int32_t level) {
    return (level + 1) * 10;
}

TEST(MergeBoardTest, SlidesMergeEachPairOnceFromTheWall) {
    struct Case {
        const char* name;
        Board before;
        MoveDirection direction;
        Board after;
        std::size_t merges;
    };
    // Rows left out of a board are zero, which means empty. Pairs form from the wall the pieces
    // move to: {2, 2, 2, 0} to the left joins the first two into 3 and leaves the third as 2.
    const Case cases[] = {
        {"four equal to the left", {{{1, 1, 1, 1}}}, MoveDirection::Left, {{{2, 2, 0, 0}}}, 2},
        {"three equal to the left", {{{2, 2, 2, 0}}}, MoveDirection::Left, {{{3, 2, 0, 0}}}, 1},
        {"a gap to the right", {{{2, 0, 0, 2}}}, MoveDirection::Right, {{{0, 0, 0, 3}}}, 1},
        {"a merged piece does not merge again", {{{2, 1, 1, 0}}}, MoveDirection::Left, {{{2, 2, 0, 0}}}, 1},
        {"top level never merges", {{{kTop, kTop, 0, 0}}}, MoveDirection::Right, {{{0, 0, kTop, kTop}}}, 0},
        {"a column up",
         {{{0, 0, 0, 0}, {1, 0, 0, 0}, {0, 0, 0, 0}, {1, 0, 0, 0}}},
         MoveDirection::Up,
         {{{2, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}}},
         1},
        {"a column down, the bottom pair first",
         {{{3, 0, 0, 0}, {3, 0, 0, 0}, {3, 0, 0, 0}, {0, 0, 0, 0}}},
         MoveDirection::Down,
         {{{0, 0, 0, 0}, {0, 0, 0, 0}, {3, 0, 0, 0}, {4, 0, 0, 0}}},
         1},
    };
    for (const auto& c : cases) {
        // The slide works in place, so each case runs on a copy.
        Board board = c.before;
        const auto record = merge::slide(board, c.direction, kTop, levelScore);
        EXPECT_EQ(board, c.after) << c.name;
        EXPECT_EQ(record.merges.size(), c.merges) << c.name;
    }
}

TEST(MergeBoardTest, SlideRecordsMovesAndScoredMerges) {
    Board board{{{1, 1, 1, 1}}};
    const auto record = merge::slide(board, MoveDirection::Left, kTop, levelScore);
    ASSERT_EQ(record.merges.size(), 2u);
    // A merge is {row, column, score}, with the cell where the new piece lands.
    EXPECT_EQ(record.merges[0], (merge::Location{0, 0, 20}));
    EXPECT_EQ(record.merges[1], (merge::Location{0, 1, 20}));
    // Every piece has a move, also the one that stays; the merging piece goes to its partner's slot.
    ASSERT_EQ(record.moves.size(), 4u);
    EXPECT_EQ(record.moves[0].originalLoc, (merge::Location{0, 0, 0}));
    EXPECT_EQ(record.moves[0].targetLoc, (merge::Location{0, 0, 0}));
    EXPECT_EQ(record.moves[1].originalLoc, (merge::Location{0, 1, 0}));
    EXPECT_EQ(record.moves[1].targetLoc, (merge::Location{0, 0, 0}));
    // The first pair fills column 0, so the last piece ends in column 1, where the second pair
    // joins.
    EXPECT_EQ(record.moves[3].originalLoc, (merge::Location{0, 3, 0}));
    EXPECT_EQ(record.moves[3].targetLoc, (merge::Location{0, 1, 0}));
    // The move carries the piece's level before the merge.
    EXPECT_EQ(record.moves[3].num, 1);
}

TEST(MergeBoardTest, MergeablePairsIgnoreTheTopLevel) {
    // A chequered board: full, with no equal neighbours in a row or a column.
    const Board full{{{1, 2, 1, 2}, {2, 1, 2, 1}, {1, 2, 1, 2}, {2, 1, 2, 1}}};
    EXPECT_FALSE(merge::hasMergeablePair(full, kTop));
    Board vertical = full;
    // Makes equal neighbours down column 0 only, so the check must look along columns too.
    vertical[1][0] = 1;
    EXPECT_TRUE(merge::hasMergeablePair(vertical, kTop));
    Board topPair = full;
    topPair[0][0] = kTop;
    topPair[0][1] = kTop;
    EXPECT_FALSE(merge::hasMergeablePair(topPair, kTop));
    EXPECT_TRUE(merge::emptyCells(full).empty());
    Board gaps = full;
    // The gaps are made in reverse order, to show that the result runs row by row from the top.
    gaps[2][3] = 0;
    gaps[0][1] = 0;
    const auto empty = merge::emptyCells(gaps);
    ASSERT_EQ(empty.size(), 2u);
    EXPECT_EQ(empty[0], (merge::Location{0, 1, 0}));
    EXPECT_EQ(empty[1], (merge::Location{2, 3, 0}));
}

// The longer axis gives the direction and must exceed 5: a drag of 6 counts and one of 5 does not.
// Equal lengths give no direction, even at 20 by 20. A negative dy is up.
TEST(MergeBoardTest, SwipeThresholds) {
    struct Case {
        float dx, dy;
        std::optional<MoveDirection> direction;
    };
    for (const Case& c :
         {Case{6, -3, MoveDirection::Right}, Case{4, -4, std::nullopt}, Case{-2, -30, MoveDirection::Up},
          Case{5, 0, std::nullopt}, Case{-40, 10, MoveDirection::Left}, Case{0, 6, MoveDirection::Down},
          Case{20, 20, std::nullopt}})
        EXPECT_EQ(merge::swipeDirection(c.dx, c.dy), c.direction) << c.dx << "," << c.dy;
}

}  // namespace
