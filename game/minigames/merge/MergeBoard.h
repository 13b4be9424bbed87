#pragma once
// The rules of the 4x4 merge board: a slide towards one wall with single merges (pieces of the top
// level never merge), the end of the game, the empty cells and the swipe that picks a direction.
// Row 0 is the top row, column 0 the left column; a cell holds a piece level, 0 when empty.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace merge {

inline constexpr int kSize = 4;
using Board = std::array<std::array<std::int32_t, kSize>, kSize>;
using Line = std::array<std::int32_t, kSize>;

enum class MoveDirection : std::int32_t { Up = 0, Down = 1, Left = 2, Right = 3 };

struct Location {
    std::int32_t RIndex = 0;
    std::int32_t CIndex = 0;
    std::int32_t Score = 0;
    bool operator==(const Location&) const = default;
};

// A piece leaving originalLoc for targetLoc; num is its level before the merge.
struct MoveData {
    Location originalLoc;
    Location targetLoc;
    std::int32_t num = 0;
};

struct SlideRecord {
    std::vector<MoveData> moves;
    std::vector<Location> merges;  // target cell and merge score
};

// The score of a merge of two pieces of `level`.
using MergeScore = std::function<std::int32_t(std::int32_t level)>;

// The four cells of line `index` in the direction's order, from the wall outwards.
std::array<Location, kSize> lineCells(MoveDirection direction, int index);
// The non-zero values in order, then zeros.
void RemoveZero(Line& line);
// Compacts, merges each equal pair (not of topLevel) once from the wall outwards, compacts again.
void Merge(Line& line, std::int32_t topLevel);
// Slides every line of `board` towards the direction's wall and records the moves and merges.
SlideRecord slide(Board& board, MoveDirection direction, std::int32_t topLevel, const MergeScore& score);
// The empty cells, row by row from the top, each row from the left.
std::vector<Location> emptyCells(const Board& board);
// Whether two neighbouring cells hold the same level that is not the top level.
bool hasMergeablePair(const Board& board, std::int32_t topLevel);
// The direction of a swipe by its whole offset (y grows downwards), none for one of 5 or less or a
// diagonal.
std::optional<MoveDirection> swipeDirection(float dx, float dy);

}  // namespace merge
