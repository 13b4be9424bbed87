#pragma once
// Where an item tip stands against its icon.

#include <cstdint>

enum class ToolTipDir : std::int32_t { UP = 0, DOWN = 1 };
