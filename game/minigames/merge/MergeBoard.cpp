/*
 * Plays a move on the merge board one line at a time. A line is read through lineCells with index
 * 0 at the wall, so the same packing and merging code serves the four directions. slide works out
 * the animation record from the line as it was, then lets Merge compute the new values and writes
 * them back. The two passes apply the same pairing rule, so a change to one needs the same change
 * in the other.
 */
#include "game/minigames/merge/MergeBoard.h"

#include <algorithm>
#include <cmath>

namespace merge {

std::array<Location, kSize> lineCells(MoveDirection direction, int index) {
    std::array<Location, kSize> cells{};
    for (int k = 0; k < kSize; ++k) {
        switch (direction) {
            case MoveDirection::Up:
                cells[k] = {k, index, 0};
                break;
            case MoveDirection::Down:
                cells[k] = {kSize - 1 - k, index, 0};
                break;
            case MoveDirection::Left:
                cells[k] = {index, k, 0};
                break;
            case MoveDirection::Right:
                cells[k] = {index, kSize - 1 - k, 0};
                break;
        }
    }
    return cells;
}

void RemoveZero(Line& line) {
    Line packed{};
    int n = 0;
    for (std::int32_t v : line)
        if (v != 0) packed[n++] = v;
    line = packed;
}

// The cleared cell stops a chain: 1 1 2 0 becomes 2 0 2 0, so the new 2 cannot meet the old one in
// this move, and the result is 2 2 0 0. Three equal pieces 2 2 2 0 end as 3 2 0 0.
void Merge(Line& line, std::int32_t topLevel) {
    RemoveZero(line);
    for (int i = 1; i < kSize; ++i) {
        if (line[i - 1] != 0 && line[i - 1] == line[i] && line[i] != topLevel) {
            ++line[i - 1];
            line[i] = 0;
        }
    }
    RemoveZero(line);
}

SlideRecord slide(Board& board, MoveDirection direction, std::int32_t topLevel, const MergeScore& score) {
    SlideRecord record;
    for (int index = 0; index < kSize; ++index) {
        const auto cells = lineCells(direction, index);
        Line line{};
        for (int k = 0; k < kSize; ++k) line[k] = board[cells[k].RIndex][cells[k].CIndex];

        // slot is the next free place counted from the wall; candidate is the last placed piece if
        // it can still take a partner, else 0.
        int slot = 0;
        int candidateSlot = -1;
        std::int32_t candidate = 0;
        for (int k = 0; k < kSize; ++k) {
            const std::int32_t v = line[k];
            if (v == 0) continue;
            if (candidate != 0 && v == candidate && v != topLevel) {
                const Location target = cells[candidateSlot];
                record.moves.push_back({cells[k], target, v});
                record.merges.push_back({target.RIndex, target.CIndex, score ? score(v) : 0});
                candidate = 0;
                continue;
            }
            // Pieces that stay put are recorded too, with equal cells, so a non-empty moves list
            // does not mean that the board changed.
            record.moves.push_back({cells[k], cells[slot], v});
            candidateSlot = slot++;
            candidate = v;
        }

        Merge(line, topLevel);
        for (int k = 0; k < kSize; ++k) board[cells[k].RIndex][cells[k].CIndex] = line[k];
    }
    return record;
}

std::vector<Location> emptyCells(const Board& board) {
    std::vector<Location> cells;
    cells.reserve(kSize * kSize);
    for (int r = 0; r < kSize; ++r)
        for (int c = 0; c < kSize; ++c)
            if (board[r][c] == 0) cells.push_back({r, c, 0});
    return cells;
}

// Looking right and down is enough, since a pair is met from its left or upper cell. Empty cells
// are not counted as a possible move here.
bool hasMergeablePair(const Board& board, std::int32_t topLevel) {
    for (int r = 0; r < kSize; ++r) {
        for (int c = 0; c < kSize; ++c) {
            const std::int32_t v = board[r][c];
            if (v == 0 || v == topLevel) continue;
            if (c + 1 < kSize && board[r][c + 1] == v) return true;
            if (r + 1 < kSize && board[r + 1][c] == v) return true;
        }
    }
    return false;
}

std::optional<MoveDirection> swipeDirection(float dx, float dy) {
    const float ax = std::fabs(dx);
    const float ay = std::fabs(dy);
    if (ax > 5 && ax > ay) return dx > 0 ? MoveDirection::Right : MoveDirection::Left;
    if (ay > ax && ay > 5) return dy < 0 ? MoveDirection::Up : MoveDirection::Down;
    return std::nullopt;
}

}  // namespace merge
