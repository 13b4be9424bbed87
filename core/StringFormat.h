// Compact money texts (K, M, B, T ladder), damage rounding, width-limited cuts, duration texts and
// comparison of numbers held as decimal text.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/script/FormHooks.h"

namespace vell::core {

class StringFormat {
  public:
    static std::string getMoneyFormat(std::string_view value);
    static std::string getMoneyFormat(double value);
    static std::string getExpFormat(std::int64_t value) {
        SCRIPT_HOOK_STATIC(StringFormat, getExpFormat, value);
        return getMoneyFormat(static_cast<double>(value));
    }
    static std::string getItemNumsFormat(std::string_view value) {
        SCRIPT_HOOK_STATIC(StringFormat, getItemNumsFormat, value);
        return getMoneyFormat(value);
    }
    static std::string getFashionFormat(std::string_view value) {
        SCRIPT_HOOK_FORM_STATIC(StringFormat, getFashionFormat, value);
        return getMoneyFormat(value);
    }
    static std::string getFashionFormat(std::int64_t value) {
        SCRIPT_HOOK_FORM_STATIC(StringFormat, getFashionFormat, value);
        return getMoneyFormat(std::to_string(value));
    }
    static std::string getArenaScoreFormat(std::int64_t value) {
        SCRIPT_HOOK_STATIC(StringFormat, getArenaScoreFormat, value);
        return getMoneyFormat(std::to_string(value));
    }
    static std::string getDamageFormat(double value);
    static std::string getTextFormat(std::string_view msg, int index);
    static std::string getTimeFormat(std::int64_t value);
    static std::string getSeconds(std::int64_t value);
    static std::int32_t CompareTo(std::string_view value1, std::string_view value2);

    // value in plain decimal digits: at most 15 significant digits, never in exponent notation.
    static std::string plainDecimal(double value);
};

}  // namespace vell::core
