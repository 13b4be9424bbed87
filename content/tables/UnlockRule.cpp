/*
 * Parses unlock rules and tests them against the player's values. unlockRuleHolds has
 * parseUnlockRule split the text at ',' and parseCondition cut each piece into name, operator and
 * number; it then looks each name up in UnlockValues and compares. Parsing is all or nothing, and
 * a rule that cannot be parsed keeps the feature locked.
 */
#include "content/tables/UnlockRule.h"

#include <fmt/format.h>

#include <array>
#include <utility>

#include "content/tables/ListText.h"
#include "core/DebugTool.h"

namespace vellGameData {

namespace {

// Tried in this order; the first that occurs with text on both sides splits the condition.
constexpr std::array<std::pair<std::string_view, UnlockOp>, 7> kOperators{{
    {">=", UnlockOp::GreaterEqual},
    {"<=", UnlockOp::LessEqual},
    {">", UnlockOp::Greater},
    {"<", UnlockOp::Less},
    {"!=", UnlockOp::NotEqual},
    {"==", UnlockOp::Equal},
    {"=", UnlockOp::Equal},
}};

// For "hero_num>=3", ">=" is found at 8, the name is the 8 characters before it and the value text
// starts at 10. Longer operators must be tried before their parts: with ">" first the value would
// be "=3", and with "=" before "!=" the name would end in '!'.
std::optional<UnlockCondition> parseCondition(std::string_view text) {
    for (const auto& [symbol, op] : kOperators) {
        const size_t at = text.find(symbol);
        if (at == std::string_view::npos || at == 0 || at + symbol.size() >= text.size()) continue;
        const auto value = vell::content::parseInt32(text.substr(at + symbol.size()));
        // A bad number ends the parse at once; the remaining operators are not tried.
        if (!value) return std::nullopt;
        return UnlockCondition{std::string(text.substr(0, at)), op, *value};
    }
    return std::nullopt;
}

bool holds(const UnlockCondition& c, int64_t current) {
    switch (c.op) {
        case UnlockOp::GreaterEqual:
            return current >= c.value;
        case UnlockOp::LessEqual:
            return current <= c.value;
        case UnlockOp::Greater:
            return current > c.value;
        case UnlockOp::Less:
            return current < c.value;
        case UnlockOp::NotEqual:
            return current != c.value;
        case UnlockOp::Equal:
            return current == c.value;
    }
    // Reached only by an op outside the enumerators; such a condition does not hold.
    return false;
}

}  // namespace

std::optional<std::vector<UnlockCondition>> parseUnlockRule(std::string_view text) {
    std::vector<UnlockCondition> out;
    // An empty list and nullopt mean opposite things to unlockRuleHolds: no conditions unlocks, a
    // malformed rule does not.
    if (vell::content::isNoneText(text)) return out;
    for (const auto piece : vell::content::splitText(text, ',')) {
        auto condition = parseCondition(piece);
        // One bad piece rejects the whole rule, since dropping it would leave a weaker rule that
        // unlocks too early.
        if (!condition) return std::nullopt;
        out.push_back(std::move(*condition));
    }
    return out;
}

// Names must match the table's spelling exactly, "vip_leve" included. As an unknown name reads as
// 0, a condition such as "x>=1" fails while "x<5" holds.
int64_t UnlockValues::valueOf(std::string_view name) const {
    if (name == "hero_num") return heroNum;
    if (name == "vip_leve") return vipLevel;
    if (name == "student_num") return studentNum;
    if (name == "building_num") return buildingNum;
    if (name == "dungeon_id") return dungeonId;
    return 0;
}

bool unlockRuleHolds(std::string_view text, const UnlockValues& values) {
    const auto rule = parseUnlockRule(text);
    if (!rule) {
        vell::core::DebugTool::LogError(fmt::format("TC_SYSTEM_UNLOCK: malformed unlock rule \"{}\"", text));
        return false;
    }
    for (const auto& condition : *rule)
        if (!holds(condition, values.valueOf(condition.name))) return false;
    return true;
}

}  // namespace vellGameData
