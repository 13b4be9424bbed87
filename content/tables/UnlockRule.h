// The unlock rule grammar of the feature table: one or more conditions separated by ',' that must all
// hold, each a player value name, an operator and an integer ("hero_num>=3"); "" or "-1" is no
// condition.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vellGameData {

enum class UnlockOp { GreaterEqual, LessEqual, Greater, Less, NotEqual, Equal };

struct UnlockCondition {
    std::string name;
    UnlockOp op = UnlockOp::Equal;
    int64_t value = 0;
    bool operator==(const UnlockCondition&) const = default;
};

// The conditions of a rule text; an empty list for "" and "-1". None when a condition has no
// operator with text on both sides or its value is not an integer.
std::optional<std::vector<UnlockCondition>> parseUnlockRule(std::string_view text);

// The player values that unlock rules name; any other name reads as 0.
struct UnlockValues {
    int64_t heroNum = 0;      // "hero_num"
    int64_t vipLevel = 0;     // "vip_leve"
    int64_t studentNum = 0;   // "student_num"
    int64_t buildingNum = 0;  // "building_num"
    int64_t dungeonId = 0;    // "dungeon_id"
    int64_t valueOf(std::string_view name) const;
};

// Whether every condition of the rule holds; a malformed rule is logged and does not hold.
bool unlockRuleHolds(std::string_view text, const UnlockValues& values);

}  // namespace vellGameData
