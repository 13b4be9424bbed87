#pragma once
// Server numbers that meet arithmetic or a loop (levels, counts, indices, grid positions, sums of two
// values), checked once where they enter: a value outside its range is refused with one logged error
// naming its field, and the caller keeps what it had.

#include <cstdint>
#include <optional>
#include <string_view>

namespace vell::core::server {

// The value when lo <= value <= hi; otherwise logs "<field> <value> is outside lo..hi; refused".
std::optional<std::int32_t> inRange(std::string_view field, std::int64_t value, std::int32_t lo,
                                    std::int32_t hi);

// The value when it is 0 or more, as a count, an amount or a time the player reads is; otherwise logs
// "<field> <value> is negative; refused".
std::optional<std::int64_t> count(std::string_view field, std::int64_t value);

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
