#pragma once
// Server numbers that meet arithmetic or a loop (levels, counts, indices, grid positions, sums of two
// values), checked once where they enter: a value outside its range is refused with one logged error
// naming its field, and the caller keeps what it had.

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace vell::core::server {

// The value when lo <= value <= hi; otherwise logs "<field> <value> is outside lo..hi; refused".
std::optional<std::int32_t> inRange(std::string_view field, std::int64_t value, std::int32_t lo,
                                    std::int32_t hi);

// The decimal text of a count the player reads: the value when it lies within 0..int32 max; otherwise
// "0", logged as inRange logs.
std::string countText(std::string_view field, std::int64_t value);

// 2^53 - 1: a double holds every whole number up to it exactly. The bound of an amount the client also
// formats through a double.
inline constexpr std::int64_t kLargestExactInDouble = (std::int64_t{1} << 53) - 1;

// The decimal text of a 64-bit amount the player reads (wealth, a contribution): the value when it
// lies within 0..kLargestExactInDouble; otherwise "0", logged as count logs.
std::string amountText(std::string_view field, std::int64_t value);

// The value when it lies within 0..hi, as a count, an amount or a time the player reads does; otherwise
// logs "<field> <value> is negative; refused" or "<field> <value> is outside 0..<hi>; refused".
std::optional<std::int64_t> count(std::string_view field, std::int64_t value,
                                  std::int64_t hi = std::numeric_limits<std::int64_t>::max());

// a + b when the sum fits in 64 bits; otherwise logs "<field> <a> + <b> overflows; refused".
std::optional<std::int64_t> sum(std::string_view field, std::int64_t a, std::int64_t b);

// a - b when the difference fits in 64 bits; otherwise logs "<field> <a> - <b> overflows; refused".
std::optional<std::int64_t> difference(std::string_view field, std::int64_t a, std::int64_t b);

// The whole number a computed value rounds to when it lies within 64 bits; otherwise (also NaN) logs
// "<field> <value> is outside 64 bits; refused".
std::optional<std::int64_t> whole(std::string_view field, double value);

// Whether a decimal text the server sends as an amount (money, a count of items) is one: digits only,
// no sign; otherwise logs "<field> "<text>" is no amount; refused".
bool amount(std::string_view field, std::string_view text);

}  // namespace vell::core::server
