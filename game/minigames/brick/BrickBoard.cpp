/*
 * Computes on a plain list of shared bricks and draws nothing. The lookups scan the list through
 * `getSquare` and `getLineSquare`, and the sliding range, gravity, full lines and prop targets are
 * built on them. Functions taking a const board only report bricks; `gravity` and `raise` change
 * the bricks in place. A caller removes reported bricks itself and then runs `gravity` to close
 * the gaps.
 */
#include "game/minigames/brick/BrickBoard.h"

#include <algorithm>
#include <cmath>

namespace brick {

engine::ui::Vec2 cellPosition(std::int32_t column, std::int32_t line) {
    return {static_cast<float>(column * kCell), kBottomY - static_cast<float>(line * kCell)};
}

// Columns or lines outside the board simply match no brick and give null, which lets callers probe
// neighbours without bounds checks.
Square getSquare(const Squares& board, std::int32_t line, std::int32_t column) {
    for (const auto& brick : board)
        if (brick && brick->covers(line, column)) return brick;
    return nullptr;
}

Squares getLineSquare(const Squares& board, std::int32_t line) {
    Squares list;
    for (const auto& brick : board)
        if (brick && brick->lineIdx == line) list.push_back(brick);
    return list;
}

bool hasFullLine(const Squares& board, std::int32_t line) {
    for (std::int32_t column = 0; column < kColumns; ++column)
        if (!getSquare(board, line, column)) return false;
    return true;
}

std::int32_t lastLineIndex(const Squares& board) {
    std::int32_t top = 0;
    for (const auto& brick : board)
        if (brick) top = std::max(top, brick->lineIdx);
    return top;
}

// `left` is where the brick's left edge may go, `right` where its right edge may go. A two-cell
// brick at column 2 (x 154), with column 1 free, column 0 taken and column 6 the next taken one,
// gets 77 and 154 + (6 - 2) * 77 = 462.
MoveRange moveRange(const Squares& board, const SquareCxtData& brick) {
    std::int32_t freeLeft = 0;
    for (std::int32_t column = brick.posIdx - 1; column >= 0 && !getSquare(board, brick.lineIdx, column);
         --column)
        ++freeLeft;
    std::int32_t blocked = brick.endIdx() + 1;
    while (blocked < kColumns && !getSquare(board, brick.lineIdx, blocked)) ++blocked;
    const bool freeRight = blocked > brick.endIdx() + 1;
    if (freeLeft == 0 && !freeRight) return {};
    return {brick.targetPos.x - static_cast<float>(freeLeft * kCell),
            brick.targetPos.x + static_cast<float>((blocked - brick.posIdx) * kCell), true};
}

void gravity(Squares& board) {
    // Copies the pointers, not the bricks: the board keeps its order while the falls still reach
    // its bricks. Entries must not be null here, as the sort dereferences them.
    Squares order = board;
    std::stable_sort(order.begin(), order.end(),
                     [](const Square& a, const Square& b) { return a->lineIdx < b->lineIdx; });
    for (const auto& brick : order) {
        std::int32_t line = brick->lineIdx;
        auto freeBelow = [&](std::int32_t at) {
            for (std::int32_t column = brick->posIdx; column <= brick->endIdx(); ++column)
                if (getSquare(board, at - 1, column)) return false;
            return true;
        };
        while (line > 0 && freeBelow(line)) {
            --line;
            brick->lineIdx = line;  // so the cells above see it land
        }
        brick->targetPos.y += static_cast<float>(kCell * (brick->targetLineIdx - line));
        brick->lineIdx = brick->targetLineIdx = line;
    }
}

ClearPass fullLinePass(const Squares& board, std::int32_t& combo,
                       const std::function<std::int32_t(std::int32_t)>& score) {
    ClearPass pass;
    const std::int32_t top = lastLineIndex(board);
    for (std::int32_t line = 0; line <= top; ++line) {
        if (!hasFullLine(board, line)) continue;
        for (auto& brick : getLineSquare(board, line)) pass.removed.push_back(brick);
        // `combo` continues from the caller's value: starting at 1, two full lines add `score(2)`
        // and `score(3)`.
        ++combo;
        pass.addScore += score(combo);
    }
    return pass;
}

// The first cell's colour stands for the whole brick; a brick without cells never matches.
Squares sameColor(const Squares& board, std::int32_t color) {
    Squares list;
    for (const auto& brick : board)
        if (brick && !brick->style2.empty() && brick->style2.front().color == color) list.push_back(brick);
    return list;
}

Squares topLines(const Squares& board, std::int32_t lines) {
    Squares list;
    const std::int32_t top = lastLineIndex(board);
    for (std::int32_t line = top; line >= 0 && line > top - lines; --line)
        for (auto& brick : getLineSquare(board, line)) list.push_back(brick);
    return list;
}

Squares flashTargets(const Squares& board, const Square& target) {
    Squares list;
    if (!target) return list;
    auto add = [&](std::int32_t line, std::int32_t column) {
        auto brick = getSquare(board, line, column);
        // A wide neighbour is met once per shared column, so the search keeps it from being listed
        // twice.
        if (brick && brick != target && std::find(list.begin(), list.end(), brick) == list.end())
            list.push_back(brick);
    };
    add(target->lineIdx, target->posIdx - 1);
    add(target->lineIdx, target->endIdx() + 1);
    for (std::int32_t column = target->posIdx; column <= target->endIdx(); ++column) {
        add(target->lineIdx - 1, column);
        add(target->lineIdx + 1, column);
    }
    list.push_back(target);
    return list;
}

bool isGameOver(const Squares& board) {
    return lastLineIndex(board) >= kMaxLine;
}

void raise(Squares& board) {
    for (auto& brick : board) {
        ++brick->lineIdx;
        ++brick->targetLineIdx;
        brick->targetPos.y -= static_cast<float>(kCell);
    }
}

std::int32_t dropCells(float dx) {
    const double cells = static_cast<double>(dx) / kCell;
    const double below = std::floor(cells);
    const double rest = cells - below;
    auto whole = static_cast<std::int32_t>(below);
    if (rest > 0.5) return whole + 1;
    if (rest < 0.5) return whole;
    // An exact half goes to the even neighbour: 1.5 and 2.5 cells both give 2, and -0.5 gives 0.
    return whole % 2 == 0 ? whole : whole + 1;
}

}  // namespace brick
