#pragma once
// Ids the player types in (a player or a union to look for).

#include <cstdint>
#include <optional>
#include <string_view>

// Only decimal digits, within int64; none for anything else (signs, blanks, empty).
std::optional<std::int64_t> parseTypedId(std::string_view text);
