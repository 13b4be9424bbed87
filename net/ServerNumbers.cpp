/*
 * The numeric checks hand back the accepted number in an optional, or log one error and return
 * nullopt, so a refusal can't pass for a value. The two text functions build on these checks and
 * turn a refusal into "0"; amount only judges a text and converts nothing.
 */
#include "net/ServerNumbers.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>

#include "core/DebugTool.h"

namespace vell::core::server {

std::optional<std::int32_t> inRange(std::string_view field, std::int64_t value, std::int32_t lo,
                                    std::int32_t hi) {
    if (value >= lo && value <= hi) return static_cast<std::int32_t>(value);
    DebugTool::LogError(fmt::format("{} {} is outside {}..{}; refused", field, value, lo, hi));
    return std::nullopt;
}

std::string countText(std::string_view field, std::int64_t value) {
    // 3000000000 lies above 2147483647, so inRange logs it and the text becomes "0".
    return std::to_string(inRange(field, value, 0, std::numeric_limits<std::int32_t>::max()).value_or(0));
}

std::string amountText(std::string_view field, std::int64_t value) {
    return std::to_string(count(field, value, kLargestExactInDouble).value_or(0));
}

std::optional<std::int64_t> count(std::string_view field, std::int64_t value, std::int64_t hi) {
    if (value >= 0 && value <= hi) return value;
    if (value < 0)
        DebugTool::LogError(fmt::format("{} {} is negative; refused", field, value));
    else
        DebugTool::LogError(fmt::format("{} {} is outside 0..{}; refused", field, value, hi));
    return std::nullopt;
}

std::optional<std::int64_t> sum(std::string_view field, std::int64_t a, std::int64_t b) {
    std::int64_t total = 0;
    // The builtin reports overflow through its result; a plain a + b that doesn't fit would be
    // undefined behaviour.
    if (!__builtin_add_overflow(a, b, &total)) return total;
    DebugTool::LogError(fmt::format("{} {} + {} overflows; refused", field, a, b));
    return std::nullopt;
}

std::optional<std::int64_t> difference(std::string_view field, std::int64_t a, std::int64_t b) {
    std::int64_t total = 0;
    if (!__builtin_sub_overflow(a, b, &total)) return total;
    DebugTool::LogError(fmt::format("{} {} - {} overflows; refused", field, a, b));
    return std::nullopt;
}

std::optional<std::int64_t> whole(std::string_view field, double value) {
    // 2^63 is exact as a double; every double below it converts.
    constexpr double kLimit = 9223372036854775808.0;
    const double rounded = std::nearbyint(value);
    // The upper bound is strict because 2^63 itself doesn't fit, while -2^63 does. NaN fails both
    // comparisons. 2.5 becomes 2 in the default rounding mode.
    if (rounded >= -kLimit && rounded < kLimit) return static_cast<std::int64_t>(rounded);
    DebugTool::LogError(fmt::format("{} {} is outside 64 bits; refused", field, value));
    return std::nullopt;
}

bool amount(std::string_view field, std::string_view text) {
    // An empty text needs its own test, since find_first_not_of returns npos for it too. "007"
    // passes, "-5" doesn't.
    if (!text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos) return true;
    DebugTool::LogError(fmt::format("{} \"{}\" is no amount; refused", field, text));
    return false;
}

}  // namespace vell::core::server
