/*
 * Checks the board rules in the brick namespace without a window or a connection: how far a brick
 * may slide, where it falls, which lines clear and what they score, what each prop takes and how a
 * drag becomes cells. Boards are built with make, passed to one rule, and compared by value or
 * through ids. Lines count from 0 at the bottom and columns from 0 at the left, eight columns to a
 * line.
 */
#include <gtest/gtest.h>

#include <map>

#include "game/minigames/brick/BrickBoard.h"

namespace {

// A brick {id, line, column, width, colour} with its drawn target.
brick::Square make(std::int32_t id, std::int32_t line, std::int32_t column, std::int32_t width,
                   std::int32_t colour = 0) {
    auto square = std::make_shared<brick::SquareCxtData>();
    square->id = id;
    // A new brick is at rest: line equals target line and current position equals target position,
    // so a later difference comes from the rule under test. style2 gets one entry a cell, so its
    // length is the width.
    square->lineIdx = square->targetLineIdx = line;
    square->posIdx = column;
    square->style1 = width;
    square->style2.assign(static_cast<std::size_t>(width), {colour, {}});
    square->targetPos = square->curPos = brick::cellPosition(column, line);
    return square;
}

std::vector<std::int32_t> ids(const brick::Squares& list) {
    // Keeps the order of the list, so comparing ids also checks the order in which bricks were
    // taken.
    std::vector<std::int32_t> out;
    for (const auto& s : list) out.push_back(s->id);
    return out;
}

TEST(BrickBoardTest, MoveRangeStopsAtBricksAndEdges) {
    struct Case {
        const char* name;
        brick::Squares board;
        float left, right;
        bool canMove;
    };
    // left and right bound the brick's two edges, not its x. In the first case a four-wide brick
    // at column 0 has a neighbour at column 5, so its right edge may reach 5 * 77 = 385, while its
    // x can grow by only one cell. With no room on either side both limits are 0.
    const std::vector<Case> cases{
        {"four wide with a brick in column 5", {make(1, 0, 0, 4), make(2, 0, 5, 1)}, 0, 385, true},
        {"boxed in by bricks", {make(1, 0, 2, 2), make(2, 0, 1, 1), make(3, 0, 4, 1)}, 0, 0, false},
        {"the edge and a brick", {make(1, 0, 0, 3), make(2, 0, 3, 2)}, 0, 0, false},
        {"alone on its line", {make(1, 0, 3, 2), make(2, 1, 0, 4)}, 0, 616, true},
        {"one free cell on the left", {make(1, 0, 1, 4), make(2, 0, 5, 3)}, 0, 385, true},
    };
    for (const auto& c : cases) {
        const auto range = brick::moveRange(c.board, *c.board.front());
        EXPECT_EQ(range.canMove, c.canMove) << c.name;
        EXPECT_FLOAT_EQ(range.left, c.left) << c.name;
        EXPECT_FLOAT_EQ(range.right, c.right) << c.name;
    }
}

TEST(BrickBoardTest, GravityHoldsAWholeBrickOnOneCoveredCell) {
    struct Case {
        const char* name;
        brick::Squares board;
        std::map<std::int32_t, std::int32_t> lines;  // id -> line after gravity
    };
    const std::vector<Case> cases{
        {"a one-wide brick under the middle holds a three-wide one",
         {make(1, 0, 3, 1), make(2, 1, 2, 3)},
         {{1, 0}, {2, 1}}},
        {"three free cells: it falls to line 0", {make(1, 3, 2, 3)}, {{1, 0}}},
        {"it lands on the first covered cell under any part",
         {make(1, 0, 0, 1), make(2, 1, 6, 2), make(3, 4, 5, 2)},
         {{1, 0}, {2, 0}, {3, 1}}},
        {"lower bricks land first and carry the ones above",
         {make(1, 2, 0, 2), make(2, 3, 1, 2)},
         {{1, 0}, {2, 1}}},
    };
    // The table is const, so each case is copied to give gravity a list of its own.
    for (auto c : cases) {
        brick::gravity(c.board);
        for (const auto& square : c.board) {
            EXPECT_EQ(square->lineIdx, c.lines.at(square->id)) << c.name << " brick " << square->id;
            EXPECT_EQ(square->targetLineIdx, square->lineIdx) << c.name;
            EXPECT_FLOAT_EQ(square->targetPos.y, brick::kBottomY - square->lineIdx * brick::kCell) << c.name;
        }
    }
}

TEST(BrickBoardTest, FullLinesScoreTheirComboAndTheCountGoesOn) {
    const auto credits = [](std::int32_t n) { return n * 10; };
    brick::Squares board{make(1, 0, 0, 4), make(2, 0, 4, 4), make(3, 1, 0, 8), make(4, 2, 0, 4)};
    std::int32_t combo = 0;
    auto pass = brick::fullLinePass(board, combo, credits);
    EXPECT_EQ(ids(pass.removed), (std::vector<std::int32_t>{1, 2, 3}));
    EXPECT_EQ(combo, 2);
    EXPECT_EQ(pass.addScore, 10 + 20);
    // A cascade of the same move goes on with the third credit.
    brick::Squares cascade{make(5, 0, 0, 8)};
    pass = brick::fullLinePass(cascade, combo, credits);
    EXPECT_EQ(combo, 3);
    EXPECT_EQ(pass.addScore, 30);
    pass = brick::fullLinePass({make(6, 0, 0, 2)}, combo, credits);
    EXPECT_TRUE(pass.removed.empty());
    EXPECT_EQ(pass.addScore, 0);
}

TEST(BrickBoardTest, PropsTakeTheirBricks) {
    brick::Squares board{make(1, 0, 0, 2, 3), make(2, 0, 2, 3, 1), make(3, 1, 1, 2, 3),
                         make(4, 1, 4, 1, 2), make(5, 2, 0, 4, 1), make(6, 0, 6, 1, 3)};
    EXPECT_EQ(ids(brick::sameColor(board, 3)), (std::vector<std::int32_t>{1, 3, 6}));
    EXPECT_EQ(ids(brick::topLines(board, 2)), (std::vector<std::int32_t>{5, 3, 4}));
    // Asking for more lines than the board has takes every brick.
    EXPECT_EQ(ids(brick::topLines(board, 5)).size(), 6u);
    EXPECT_TRUE(brick::topLines(board, 0).empty());
    EXPECT_TRUE(brick::topLines({}, 1).empty());
    // Lightning on 3 (line 1, columns 1-2): left none, right none (column 3 free), below 1 then 2,
    // above 5 once; the target last.
    EXPECT_EQ(ids(brick::flashTargets(board, board[2])), (std::vector<std::int32_t>{1, 5, 2, 3}));
}

TEST(BrickBoardTest, TheGameIsOverWithABrickOnLineNine) {
    EXPECT_EQ(brick::lastLineIndex({}), 0);
    EXPECT_FALSE(brick::isGameOver({make(1, 8, 0, 1)}));
    EXPECT_TRUE(brick::isGameOver({make(1, 0, 0, 1), make(2, 9, 3, 2)}));
}

TEST(BrickBoardTest, ADropRoundsToWholeCellsHalvesToEven) {
    struct Case {
        float dx;
        std::int32_t cells;
    };
    // A cell is 77 wide: 38.5 is 0.5 cells and goes to 0, 115.5 is 1.5 and goes to 2, 192.5 is 2.5
    // and goes back to 2. Negative distances mirror this.
    for (const auto& c : std::vector<Case>{{0, 0},
                                           {38, 0},
                                           {38.5f, 0},
                                           {39, 1},
                                           {115.5f, 2},
                                           {192.5f, 2},
                                           {-38.5f, 0},
                                           {-115.5f, -2},
                                           {-116, -2},
                                           {154, 2}})
        EXPECT_EQ(brick::dropCells(c.dx), c.cells) << c.dx;
}

}  // namespace
