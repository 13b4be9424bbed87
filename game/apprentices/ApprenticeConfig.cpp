/*
 * Picks single numbers out of two list-shaped apprentice settings, split at ';' into entries and
 * at ',' into parts.
 */
#include "game/apprentices/ApprenticeConfig.h"

#include "content/tables/ListText.h"
#include "engine/script/MethodHooks.h"

using vell::content::splitText;

std::int32_t ApprenticeConfig::getDiamonCostNum(std::int32_t count) {
    SCRIPT_HOOK_STATIC_AS(GameConfig, ApprenticeConfig, getDiamonCostNum, count);
    constexpr std::string_view key = "apprentice_slot_num";
    const std::string text = GameConfig::value(key);
    // With "1,0;2,50" a count of 2 gives 50 and a count of 3 gives 0; the first matching entry
    // wins.
    for (std::string_view entry : splitText(text, ';')) {
        const auto parts = splitText(entry, ',');
        if (GameConfig::intOf(key, GameConfig::piece(key, parts, 0)) == count)
            return GameConfig::intOf(key, GameConfig::piece(key, parts, 1));
    }
    return 0;
}

float ApprenticeConfig::GetApprenticeCooperReturnRule(ReturnRule type) {
    SCRIPT_HOOK_STATIC_AS(GameConfig, ApprenticeConfig, GetApprenticeCooperReturnRule, type);
    constexpr std::string_view key = "apprentice_cooperative_return_rule";
    const int t = static_cast<int>(type);
    // An enum value cast from a number can lie outside the six rules, hence the check before it
    // becomes an index. PassiveItem, 3, reads entry 3 / 2 = 1 and part 3 % 2 = 1.
    if (t < 0 || t > 5) GameConfig::fault(key, "没有这种返还规则: " + std::to_string(t));
    const std::string text = GameConfig::value(key);
    const auto entries = splitText(text, ';');
    return GameConfig::floatOf(
        key, GameConfig::piece(key, splitText(GameConfig::piece(key, entries, t / 2), ','), t % 2));
}
