#pragma once
// Small text rules of the street's windows.

#include <cstdint>
#include <string>
#include <string_view>

namespace street {

// The language text of `key` with "{0}" replaced by `value`.
std::string format(std::string_view key, std::string_view value);
// A bonus column in units of 1/10000 as a percentage in the default decimal form (150 -> "1.5").
std::string bonusPercent(std::int32_t goldSpeedAdd);

}  // namespace street
