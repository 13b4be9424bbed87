/*
 * Splits a progress number by its decimal digits: 1234 reads "12-3.(4)", while 0 is special and
 * reads "1-1.(0)".
 */
#include "game/heroes/FormulaUtils.h"

#include "engine/script/MethodHooks.h"

std::string FormulaUtils::parseRankDungeonValue(std::int32_t myValue) {
    SCRIPT_HOOK_STATIC(FormulaUtils, parseRankDungeonValue, myValue);
    if (myValue == 0) return "1-1.(0)";
    return std::to_string(myValue / 100) + "-" + std::to_string(myValue % 100 / 10) + ".(" +
           std::to_string(myValue % 10) + ")";
}
