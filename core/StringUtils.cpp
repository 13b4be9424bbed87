/*
 * Measures and cuts UTF-8 text by display width, formats durations and amounts, converts split
 * texts to numbers and fills placeholders. The width functions step through whole characters with
 * utf8::next and add up charWidth, so their limits are widths, not bytes. The array and list
 * conversions share convertAll and differ only in how they treat an empty input. Most placeholder
 * filling and the duration templates go through replaceAll. The functions keep no state between
 * calls; unit names and phrases are looked up in Language on each use.
 */
#include "core/StringUtils.h"

#include <fmt/format.h>

#include "core/Language.h"
#include "core/NumberText.h"
#include "core/Utf8.h"
#include "engine/script/MethodHooks.h"

namespace vell::core {

namespace {

// Gives one result per input, in order. A blank entry becomes zero without reaching parse, so "5",
// " ", "7" gives 5, 0, 7 and positions still match the source.
template <typename T, typename Parse>
std::vector<T> convertAll(std::span<const std::string> strs, Parse parse) {
    std::vector<T> out;
    out.reserve(strs.size());
    for (const auto& s : strs) {
        bool blank = s.find_first_not_of(" \t\r\n") == std::string::npos;
        out.push_back(blank ? T{} : parse(s));
    }
    return out;
}

// An empty input gives one zero element, so callers can read element 0 without a size check.
template <typename T, typename Parse>
std::vector<T> convertArray(std::span<const std::string> strs, Parse parse) {
    if (strs.empty()) return {T{}};
    return convertAll<T>(strs, parse);
}

}  // namespace

// Adds up widths, so "ab中" measures 4 although it has three characters and five bytes.
int StringUtils::getStrLength(std::string_view msg) {
    SCRIPT_HOOK_STATIC(StringUtils, getStrLength, msg);
    int sum = 0;
    for (std::size_t pos = 0; pos < msg.size();) sum += charWidth(utf8::next(msg, pos));
    return sum;
}

// The result counts characters, not bytes, so it can't serve as an offset into msg. An empty msg
// gives -1.
int StringUtils::getStrRightIndex(std::string_view msg, int limitNum) {
    SCRIPT_HOOK_STATIC(StringUtils, getStrRightIndex, msg, limitNum);
    int running = 0;
    int index = 0;
    for (std::size_t pos = 0; pos < msg.size(); ++index) {
        running += charWidth(utf8::next(msg, pos));
        if (running > limitNum) return index;
    }
    return index - 1;
}

// Two limits apply once the text is too wide: the width, and one character fewer than maxlength.
// With maxlength 4, "abcdef" is cut to "abc" by the count, and "中中中" to "中中" by the width.
std::string StringUtils::getInSideText(std::string_view msg, int maxlength) {
    SCRIPT_HOOK_STATIC(StringUtils, getInSideText, msg, maxlength);
    if (getStrLength(msg) <= maxlength) return std::string(msg);
    // The longest prefix of at most maxlength - 1 characters that fits the width.
    std::size_t end = 0;
    int running = 0;
    for (int kept = 0; kept < maxlength - 1 && end < msg.size(); ++kept) {
        std::size_t pos = end;
        running += charWidth(utf8::next(msg, pos));
        // end has not moved yet, so the character that overflows is left out whole and no UTF-8
        // sequence is split.
        if (running > maxlength) break;
        end = pos;
    }
    return std::string(msg.substr(0, end));
}

// Hours are not wrapped into days and may grow past two digits: 3661 gives "01:01:01" and 360000
// gives "100:00:00".
std::string StringUtils::GetTime(std::int32_t timer) {
    SCRIPT_HOOK_STATIC(StringUtils, GetTime, timer);
    return fmt::format("{:02}:{:02}:{:02}", timer / 3600, timer % 3600 / 60, timer % 60);
}

// Each unit is worked out on its own, so a format without "hh" drops the hours instead of carrying
// them into the minutes: 3661 with "mm:ss" gives "01:01".
std::string StringUtils::GetTimeStrBySeconds(std::int32_t timer, std::string_view format) {
    SCRIPT_HOOK_STATIC(StringUtils, GetTimeStrBySeconds, timer, format);
    std::string out = replaceAll(format, "hh", fmt::format("{:02}", timer / 3600));
    out = replaceAll(out, "mm", fmt::format("{:02}", timer % 3600 / 60));
    return replaceAll(out, "ss", fmt::format("{:02}", timer % 60));
}

// The largest unit reached decides the form, and smaller units stay even when zero: 3600 shows 1
// hour, 0 minutes and 0 seconds.
std::string StringUtils::GetTimeForLoinAddGold(std::int32_t timer) {
    SCRIPT_HOOK_STATIC(StringUtils, GetTimeForLoinAddGold, timer);
    const std::string s = Language::getText("txt_shijian_miao");
    if (timer < 60) return fmt::format("{}{}", timer, s);
    const std::string m = Language::getText("txt_shijian_fen");
    if (timer < 3600) return fmt::format("{}{}{}{}", timer / 60, m, timer % 60, s);
    const std::string h = Language::getText("txt_shijian_xiaoshi");
    return fmt::format("{}{}{}{}{}{}", timer / 3600, h, timer % 3600 / 60, m, timer % 60, s);
}

// value is an elapsed time in seconds, reported in its largest whole unit: 90000 gives 1 in the
// day text. curTime only matters when it is 0, which selects the same text as an elapsed time
// under a minute.
std::string StringUtils::getTimeToText(std::int64_t value, std::int64_t curTime) {
    SCRIPT_HOOK_STATIC(StringUtils, getTimeToText, value, curTime);
    auto fill = [](std::string_view key, std::int64_t n) {
        return replaceAll(Language::getText(key), "{0}", std::to_string(n));
    };
    if (curTime == 0 || value < 60) return Language::getText("union_txt_zx2");
    if (value >= 86400) return fill("street_txt_tq", value / 86400);
    if (value >= 3600) return fill("street_txt_xsq", value / 3600);
    return fill("street_txt_fzq", value / 60);
}

// Tests run from the largest unit down and the division cuts the rest: 19999 gives "1万" and
// 950000000 gives "9亿". Negative amounts fall under the 10000 test and stay plain digits.
std::string StringUtils::toMoneyFormatEx(std::int32_t value) {
    SCRIPT_HOOK_STATIC(StringUtils, toMoneyFormatEx, value);
    if (value >= 1000000000) return fmt::format("{}十亿", value / 1000000000);
    if (value >= 100000000) return fmt::format("{}亿", value / 100000000);
    if (value < 10000) return std::to_string(value);
    return fmt::format("{}万", value / 10000);
}

std::vector<std::int32_t> StringUtils::toIntArray(std::span<const std::string> strs) {
    SCRIPT_HOOK_STATIC(StringUtils, toIntArray, strs);
    return convertArray<std::int32_t>(strs, [](const std::string& s) { return requireInt32(s); });
}

std::vector<float> StringUtils::toFloatArray(std::span<const std::string> strs) {
    SCRIPT_HOOK_STATIC(StringUtils, toFloatArray, strs);
    return convertArray<float>(strs, [](const std::string& s) { return requireFloat(s); });
}

std::vector<double> StringUtils::toDoubletArray(std::span<const std::string> strs) {
    SCRIPT_HOOK_STATIC(StringUtils, toDoubletArray, strs);
    return convertArray<double>(strs, [](const std::string& s) { return requireDouble(s); });
}

// Goes straight to convertAll, so an empty input stays an empty list, unlike in toIntArray.
std::vector<std::int32_t> StringUtils::toIntList(std::span<const std::string> strs) {
    SCRIPT_HOOK_STATIC(StringUtils, toIntList, strs);
    return convertAll<std::int32_t>(strs, [](const std::string& s) { return requireInt32(s); });
}

std::string StringUtils::toGameText(std::string_view msg, std::string_view userName, std::int32_t sex) {
    SCRIPT_HOOK_STATIC(StringUtils, toGameText, msg, userName, sex);
    // "[@Roler]" names the role, which is the player's own name here.
    return replaceAll(replaceAll(msg, "[@User]", userName), "[@Roler]", userName);
}

// A placeholder is a bracket, key, a decimal index and the matching bracket. With key "k" and the
// list "Bo", "Hi {k0}" becomes "Hi Bo"; an empty key makes it "{0}" or "[0]".
std::string StringUtils::toRexText(std::string_view msg, std::span<const std::string> strList,
                                   std::string_view key) {
    SCRIPT_HOOK_STATIC(StringUtils, toRexText, msg, strList, key);
    // One pass over the template: a filled-in text is never read again for placeholders.
    std::string out;
    out.reserve(msg.size());
    std::size_t pos = 0;
    while (pos < msg.size()) {
        const char open = msg[pos];
        // A zero close marks a character that opens no placeholder; brackets must match, so "[0}"
        // stays as it is.
        const char close = open == '[' ? ']' : open == '{' ? '}' : '\0';
        std::size_t digits = pos + 1 + key.size();
        if (close && msg.substr(pos + 1, key.size()) == key) {
            // Stopping at 9 digits keeps the value below 1000000000, so std::stoul can't overflow;
            // a longer run fails the closing bracket test.
            std::size_t end = digits;
            while (end < msg.size() && end - digits < 9 && msg[end] >= '0' && msg[end] <= '9') ++end;
            // The index in decimal, without leading zeros, below the list's size.
            const bool canonical = end > digits && (msg[digits] != '0' || end == digits + 1);
            if (canonical && end < msg.size() && msg[end] == close) {
                const std::size_t index = std::stoul(std::string(msg.substr(digits, end - digits)));
                // An index beyond the list leaves the placeholder in the text as written.
                if (index < strList.size()) {
                    out += strList[index];
                    pos = end + 1;
                    continue;
                }
            }
        }
        // Copies a single byte and moves on. Multi-byte characters come through whole because the
        // bytes of the brackets never occur inside a UTF-8 sequence.
        out += open;
        ++pos;
    }
    return out;
}

// Items go by position, each into the leftmost "{}" left. Surplus items are ignored, and surplus
// placeholders stay: "a {} b {}" with the single item "1" gives "a 1 b {}".
std::string StringUtils::toRexText_Server(std::string_view msg, std::span<const std::string> strList) {
    SCRIPT_HOOK_STATIC(StringUtils, toRexText_Server, msg, strList);
    std::string out(msg);
    for (const auto& item : strList) {
        std::size_t at = out.find("{}");
        if (at == std::string::npos) break;
        out.replace(at, 2, item);
    }
    return out;
}

// True for ordinary characters, "A" included, as well as tab, line breaks and zero. Surrogate
// halves (0xD800 to 0xDFFF) give false, and so does each half of a character above U+FFFF.
bool StringUtils::isEmojiCharacter(char16_t c) {
    SCRIPT_HOOK_STATIC(StringUtils, isEmojiCharacter, c);
    return c == 0x0 || c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) ||
           (c >= 0xE000 && c <= 0xFFFD);
}

std::string StringUtils::replaceAll(std::string_view text, std::string_view from, std::string_view to) {
    SCRIPT_HOOK_STATIC(StringUtils, replaceAll, text, from, to);
    // An empty pattern would match at every position without moving pos, and the loop would never
    // end.
    if (from.empty()) return std::string(text);
    std::string out;
    out.reserve(text.size());
    std::size_t pos = 0;
    while (true) {
        std::size_t at = text.find(from, pos);
        if (at == std::string_view::npos) break;
        out.append(text.substr(pos, at - pos));
        out.append(to);
        // The search goes on behind the match in the source text, so inserted text is not scanned
        // again and replacing "a" with "aa" ends.
        pos = at + from.size();
    }
    out.append(text.substr(pos));
    return out;
}

}  // namespace vell::core
