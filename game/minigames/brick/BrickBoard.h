#pragma once
// The rules of the brick board: eight columns, lines counted from the bottom, bricks one to four
// cells wide. How far a brick may slide, gravity, full lines with their combo score, what each prop
// removes, the game-over test and the rounding of a drop to whole cells.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/runtime/Object.h"
#include "engine/ui/Tween.h"
#include "engine/ui/Types.h"

namespace engine::ui {
class UiObject;
}

namespace brick {

inline constexpr std::int32_t kColumns = 8;
inline constexpr std::int32_t kMaxLine = 9;
inline constexpr std::int32_t kCell = 77;
inline constexpr float kBottomY = 694;

// The drawn position of a brick on line `line` whose leftmost cell is `column`.
engine::ui::Vec2 cellPosition(std::int32_t column, std::int32_t line);

struct SquareItemCxtData {
    std::int32_t color = 0;
    std::string itemIcon;  // a reward item's icon for the one cell that shows it
};

struct RewardItemData {
    std::int32_t itemId = 0;  // 0: none
    std::string itemNums;
};

struct SquareCxtData {
    std::int32_t id = 0;
    std::int32_t lineIdx = 0;
    std::int32_t posIdx = 0;
    std::int32_t targetLineIdx = 0;
    engine::ui::Vec2 targetPos{};
    engine::ui::Vec2 curPos{};
    std::int32_t style1 = 1;
    std::vector<SquareItemCxtData> style2;
    engine::runtime::Weak<engine::ui::UiObject> squareItem;
    bool canMove = false;
    RewardItemData rewardData;
    // The brick's last move.
    engine::ui::TweenHandle twwen;

    std::int32_t size() const { return style1; }
    std::int32_t endIdx() const { return posIdx + style1 - 1; }
    bool covers(std::int32_t line, std::int32_t column) const {
        return lineIdx == line && posIdx <= column && column <= endIdx();
    }
};

using Square = std::shared_ptr<SquareCxtData>;
using Squares = std::vector<Square>;

Square getSquare(const Squares& board, std::int32_t line, std::int32_t column);
Squares getLineSquare(const Squares& board, std::int32_t line);
bool hasFullLine(const Squares& board, std::int32_t line);
// The highest line of any brick, 0 on an empty board.
std::int32_t lastLineIndex(const Squares& board);

struct MoveRange {
    float left = 0;
    float right = 0;  // the x the brick's right edge may reach
    bool canMove = false;
};
MoveRange moveRange(const Squares& board, const SquareCxtData& brick);

// Every brick falls, lowest first, until a cell under any part of it is covered or it reaches line 0.
void gravity(Squares& board);

// One full-line pass: the bricks of every full line, bottom up; each full line raises `combo` and adds
// `score(combo)`.
struct ClearPass {
    Squares removed;
    std::int32_t addScore = 0;
};
ClearPass fullLinePass(const Squares& board, std::int32_t& combo,
                       const std::function<std::int32_t(std::int32_t)>& score);

// What the props remove.
Squares sameColor(const Squares& board, std::int32_t color);
Squares topLines(const Squares& board, std::int32_t lines);
// The target and every brick that shares an edge with it, each once, the target last.
Squares flashTargets(const Squares& board, const Square& target);

// A brick stands on line 9.
bool isGameOver(const Squares& board);

// Pushes every brick up one line.
void raise(Squares& board);

// A drop `dx` pixels away as whole cells, halves to the even cell.
std::int32_t dropCells(float dx);

}  // namespace brick
