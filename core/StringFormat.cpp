/*
 * Turns numbers and durations into short display texts, mostly by working on decimal digits as
 * characters. Money given as a double first passes through plainDecimal, and the text form then
 * picks a suffix from the length of the integer part, so amounts beyond the range of the integer
 * types still work. Shortened amounts are cut, not rounded. Duration texts take their unit names
 * from Language, and text cuts measure width with StringUtils::charWidth.
 */
#include "core/StringFormat.h"

#include <fmt/format.h>

#include <array>
#include <cmath>
#include <cstdio>

#include "core/Language.h"
#include "core/NumberText.h"
#include "core/StringUtils.h"
#include "core/Utf8.h"
#include "engine/script/FormHooks.h"
#include "engine/script/MethodHooks.h"

namespace vell::core {

namespace {

// A ladder row: text applies once the integer part has at least minLength characters.
struct Suffix {
    std::size_t minLength;
    std::string_view text;
};

// One suffix per power of 1000, from the top; 1000^k needs an integer part of 3k + 1 characters.
constexpr std::array<Suffix, 16> kLadder{{{49, "TTTT"},
                                          {46, "BTTT"},
                                          {43, "MTTT"},
                                          {40, "KTTT"},
                                          {37, "TTT"},
                                          {34, "BTT"},
                                          {31, "MTT"},
                                          {28, "KTT"},
                                          {25, "TT"},
                                          {22, "BT"},
                                          {19, "MT"},
                                          {16, "KT"},
                                          {13, "T"},
                                          {10, "B"},
                                          {7, "M"},
                                          {4, "K"}}};

}  // namespace

// Splits the integer part into a head and up to three decimals, then strips trailing zeros from
// the decimals. "12050000" has 8 characters, so it takes the M row: head "12", tail "050" cut to
// "05", result "12.05M".
std::string StringFormat::getMoneyFormat(std::string_view value) {
    SCRIPT_HOOK_FORM_STATIC(StringFormat, getMoneyFormat, value);
    std::string_view whole = value.substr(0, value.find('.'));
    // Up to three integer characters need no suffix; the text is only cut to 7 characters, so
    // "999.12345" gives "999.123".
    if (whole.size() <= 3) return std::string(value.substr(0, 7));
    const std::size_t length = whole.size();
    for (const Suffix& s : kLadder) {
        // Rows run from the largest down, so the first that fits is the right one; a longer number
        // than the top row needs just gets a longer head.
        if (s.minLength > length) continue;
        std::string_view head = whole.substr(0, length - s.minLength + 1);
        std::string_view tail = whole.substr(head.size(), 3);
        while (!tail.empty() && tail.back() == '0') tail.remove_suffix(1);
        if (tail.empty()) return fmt::format("{}{}", head, s.text);
        return fmt::format("{}.{}{}", head, tail, s.text);
    }
    return std::string(value);  // not reached: the ladder ends at 4 characters
}

std::string StringFormat::plainDecimal(double value) {
    SCRIPT_HOOK_STATIC(StringFormat, plainDecimal, value);
    // Infinity and NaN have no digits to lay out, so they leave before the digit handling below.
    if (!std::isfinite(value)) return fmt::format("{}", value);
    // Negative zero also compares equal to 0, so it gets no sign.
    if (value == 0) return "0";
    // Round to 15 significant digits, then write the digits out without an exponent.
    char buf[40];
    // One digit before the point and 14 after it make the 15; the sign is added separately below.
    std::snprintf(buf, sizeof buf, "%.14e", std::fabs(value));
    std::string_view text(buf);
    std::size_t e = text.find('e');
    std::string digits;
    for (char c : text.substr(0, e)) {
        if (c != '.') digits.push_back(c);
    }
    // The exponent text is signed and zero-padded, such as "+03", so the conversion has to accept
    // a leading plus.
    int exponent = requireInt32(text.substr(e + 1));
    std::string out = value < 0 ? "-" : "";
    // Number of digits before the point. 1234.5 has exponent 3, so 4 digits go in front; 0.05 has
    // exponent -2, so this is -1 and one zero follows "0." before the digits.
    int intDigits = exponent + 1;
    if (intDigits <= 0) {
        out += "0.";
        out.append(static_cast<std::size_t>(-intDigits), '0');
        out += digits;
    } else if (static_cast<std::size_t>(intDigits) >= digits.size()) {
        out += digits;
        out.append(intDigits - digits.size(), '0');
    } else {
        out += digits.substr(0, intDigits);
        out += '.';
        out += digits.substr(intDigits);
    }
    // Zeros are stripped only behind a point; in a whole number such as 100000000000000000000 they
    // are part of the value.
    if (out.find('.') != std::string::npos) {
        while (out.back() == '0') out.pop_back();
        if (out.back() == '.') out.pop_back();
    }
    return out;
}

std::string StringFormat::getMoneyFormat(double value) {
    SCRIPT_HOOK_FORM_STATIC(StringFormat, getMoneyFormat, value);
    return getMoneyFormat(plainDecimal(value));
}

std::string StringFormat::getDamageFormat(double value) {
    SCRIPT_HOOK_STATIC(StringFormat, getDamageFormat, value);
    // std::round takes halves away from zero: 2.5 gives "3" and -2.5 gives "-3".
    return plainDecimal(std::round(value));
}

// The limit is a width of 2 * index, so index counts double-width characters. When a character
// exceeds it, the one before it is dropped too, to make room for the dots: "abcde" with index 2
// gives "abc...".
std::string StringFormat::getTextFormat(std::string_view msg, int index) {
    SCRIPT_HOOK_STATIC(StringFormat, getTextFormat, msg, index);
    const int limit = 2 * index;
    int running = 0;
    std::size_t previous = 0;  // where the character before the current one starts
    for (std::size_t pos = 0, start = 0; pos < msg.size(); start = pos) {
        running += StringUtils::charWidth(utf8::next(msg, pos));
        if (running > limit) return std::string(msg.substr(0, previous)) + "...";
        previous = start;
    }
    return std::string(msg);
}

// Zero units and leftover seconds are left out: 3720 gives 1 hour and 2 minutes, 3605 only the
// hour, and anything below 60 an empty text.
std::string StringFormat::getTimeFormat(std::int64_t value) {
    SCRIPT_HOOK_STATIC(StringFormat, getTimeFormat, value);
    std::string out;
    if (value >= 3600) out = fmt::format("{}{}", value / 3600, Language::getText("txt_shijian_xiaoshi"));
    std::int64_t rest = value % 3600;
    if (rest >= 60) out += fmt::format("{}{}", rest / 60, Language::getText("txt_shijian_fen"));
    return out;
}

// Whole minutes with no hour part, so 7200 gives 120 minutes.
std::string StringFormat::getSeconds(std::int64_t value) {
    SCRIPT_HOOK_STATIC(StringFormat, getSeconds, value);
    if (value < 60) return "";
    return fmt::format("{}{}", value / 60, Language::getText("txt_shijian_fen"));
}

// Compares by value, not by character, so "9" comes before "10". The result comes from comparisons
// because a difference of two 64-bit values could overflow.
std::int32_t StringFormat::CompareTo(std::string_view value1, std::string_view value2) {
    SCRIPT_HOOK_STATIC(StringFormat, CompareTo, value1, value2);
    std::int64_t a = requireInt64(value1);
    std::int64_t b = requireInt64(value2);
    return a < b ? -1 : (a > b ? 1 : 0);
}

}  // namespace vell::core
