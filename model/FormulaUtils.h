#pragma once
// Display formulas computed from server numbers and config rows: the bonuses of pets, intimacy
// skills, halos and the main role's apparel, and dungeon progress texts.
// A row or value missing from the tables is logged and counts 0.

#include <cstdint>
#include <string>
#include <string_view>

class FormulaUtils {
  public:
    static std::int64_t getPetAddtion(std::int64_t petId, std::int32_t heroId);
    static std::int64_t getHeroPetAdd(std::int32_t heroId);
    static float getHeroSkillFixAdd(std::int32_t heroId);
    static float getHeroHaloAdd(std::int32_t heroId);
    static float getMainRolerApparelAdd();
    // A dungeon id followed by one digit as "chapter-stage.(digit)"; "" (logged) for a malformed text.
    static std::string parseRankDungeonValue(std::string_view myValue);
    // A dungeon progress number as "chapter-stage.(step)": "1-1.(0)" for 0, else hundreds, tens digit
    // and units digit.
    static std::string parseRankDungeonValue(std::int32_t myValue);
    static bool IsNumeric(std::string_view value);
    static bool IsInt(std::string_view value);
};
