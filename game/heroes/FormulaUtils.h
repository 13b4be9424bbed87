#pragma once
// Display forms computed from server numbers.

#include <cstdint>
#include <string>

class FormulaUtils {
  public:
    // A dungeon progress number as "chapter-stage.(step)": "1-1.(0)" for 0, else hundreds, tens digit
    // and units digit.
    static std::string parseRankDungeonValue(std::int32_t myValue);
};
