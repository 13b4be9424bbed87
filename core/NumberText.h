// Decimal texts that must be numbers (config values, split pieces): the number, or
// std::invalid_argument naming the text. Blanks around it and a sign are allowed.
#pragma once

#include <cstdint>
#include <string_view>

namespace vell::core {

std::int32_t requireInt32(std::string_view text);
std::int64_t requireInt64(std::string_view text);
float requireFloat(std::string_view text);
double requireDouble(std::string_view text);

}  // namespace vell::core
