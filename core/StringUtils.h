// Display widths, cuts, duration texts, number conversions of split texts and placeholder filling.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/script/MethodHooks.h"

namespace vell::core {

// Static helpers without shared state. Text is UTF-8, and lengths or limits passed as int are
// display widths unless a comment speaks of characters.
class StringUtils {
  public:
    // Width of one character: U+4E01..U+9FA5 count 2, everything else 1.
    static int charWidth(char32_t c) { return (c >= 0x4E01 && c <= 0x9FA5) ? 2 : 1; }

    static int getStrLength(std::string_view msg);
    // Index of the first character whose running width exceeds limitNum; length - 1 when all fits.
    static int getStrRightIndex(std::string_view msg, int limitNum);
    // Returns msg whole when its width fits maxlength, otherwise a shortened prefix with no dots
    // added; a maxlength of 1 or less leaves nothing of a text that is too wide.
    static std::string getInSideText(std::string_view msg, int maxlength);

    static std::string GetTime(std::int32_t timer);
    static std::string GetTimeStrBySeconds(std::int32_t timer, std::string_view format);
    static std::string GetTimeForLoinAddGold(std::int32_t timer);
    // Takes the elapsed seconds as value, not a point in time; the caller does the subtraction.
    static std::string getTimeToText(std::int64_t value, std::int64_t curTime);
    static std::int64_t getTimeSec(std::int64_t ticks) {
        SCRIPT_HOOK_STATIC(StringUtils, getTimeSec, ticks);
        // Ten million ticks make a second, and the division drops the remainder: 25000000 gives 2.
        return ticks / 10000000;
    }

    static std::string toMoneyFormatEx(std::int32_t value);
    static std::string toMoneyFormat(std::int32_t value) {
        SCRIPT_HOOK_STATIC(StringUtils, toMoneyFormat, value);
        return std::to_string(value);
    }

    // The three array forms return at least one element, a zero for an empty input; toIntList may
    // return none.
    static std::vector<std::int32_t> toIntArray(std::span<const std::string> strs);
    static std::vector<float> toFloatArray(std::span<const std::string> strs);
    static std::vector<double> toDoubletArray(std::span<const std::string> strs);
    static std::vector<std::int32_t> toIntList(std::span<const std::string> strs);

    // Copies the elements, so the result stays valid after the source of the span is gone.
    template <typename T>
    static std::vector<T> toList(std::span<const T> objs) {
        return std::vector<T>(objs.begin(), objs.end());
    }

    // Limited to enums, so a plain number or a class doesn't compile here; the result is the
    // enumerator's numeric value.
    template <typename E>
    requires std::is_enum_v<E>
    static std::int32_t ToInt(E value) { return static_cast<std::int32_t>(value); }

    static std::string toGameText(std::string_view msg, std::string_view userName, std::int32_t sex);
    // key is the text between the opening bracket and the index, not a lookup name.
    static std::string toRexText(std::string_view msg, std::span<const std::string> strList,
                                 std::string_view key);
    // Uses bare "{}" marks filled in list order, where toRexText uses numbered ones.
    static std::string toRexText_Server(std::string_view msg, std::span<const std::string> strList);
    // Returns the text unchanged, as a copy the caller owns.
    static std::string toMessageRexText(std::string_view msg) {
        SCRIPT_HOOK_STATIC(StringUtils, toMessageRexText, msg);
        return std::string(msg);
    }
    // Judges a single UTF-16 unit, so a surrogate pair has to be passed as two calls.
    static bool isEmojiCharacter(char16_t codePoint);

    // Every occurrence of from replaced by to, scanning left to right.
    static std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);
};

}  // namespace vell::core
