/*
 * Converts between UTF-8 and code points and escapes text for display on one line. Reading goes
 * through next, which takes one code point at a time and turns malformed input into U+FFFD instead
 * of failing; writing goes through append, which replaces values that UTF-8 may not carry.
 * printable joins the two, so malformed bytes come out as valid UTF-8. No state is kept between
 * calls.
 */
#include "engine/runtime/Utf8.h"

#include <algorithm>

namespace engine::utf8 {

namespace {
constexpr char32_t kReplacement = 0xFFFD;

bool isContinuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

// Characters that show nothing, or turn or break the line, where they stand.
bool isInvisible(char32_t cp) {
    struct Range {
        char32_t first, last;
    };
    static constexpr Range kInvisible[] = {
        {0x00AD, 0x00AD},  // soft hyphen
        {0x061C, 0x061C},  // Arabic letter mark
        {0x180E, 0x180E},  // Mongolian vowel separator
        {0x200B, 0x200F},  // zero-width space, joiners, left-to-right and right-to-left marks
        {0x2028, 0x202E},  // line and paragraph separators, bidirectional embeddings and overrides
        {0x2060, 0x2064},  // word joiner and the invisible operators
        {0x2066, 0x2069},  // bidirectional isolates
        {0xFEFF, 0xFEFF},  // byte-order mark
        {0xFFF9, 0xFFFB},  // interlinear annotation
    };
    for (const Range& r : kInvisible)
        if (cp >= r.first && cp <= r.last) return true;
    return false;
}
}  // namespace

// The index must be below text.size() on entry. It moves on by at least one byte, so loops over a
// text come to an end.
char32_t next(std::string_view text, std::size_t& i) {
    auto c = static_cast<unsigned char>(text[i]);
    int extra = 0;
    char32_t cp = 0;
    // Smallest value that needs this sequence length. It rejects overlong forms: C0 80 decodes to
    // 0, which is below 0x80, and gives U+FFFD.
    char32_t min = 0;
    if (c < 0x80) {
        ++i;
        return c;
    } else if ((c & 0xE0) == 0xC0) {
        extra = 1, cp = c & 0x1F, min = 0x80;
    } else if ((c & 0xF0) == 0xE0) {
        extra = 2, cp = c & 0x0F, min = 0x800;
    } else if ((c & 0xF8) == 0xF0) {
        extra = 3, cp = c & 0x07, min = 0x10000;
    } else {
        ++i;
        return kReplacement;
    }
    std::size_t j = i + 1;
    int got = 0;
    while (got < extra && j < text.size() && isContinuation(static_cast<unsigned char>(text[j]))) {
        cp = (cp << 6) | (static_cast<unsigned char>(text[j]) & 0x3F);
        ++j, ++got;
    }
    // Reading stops before the first byte that does not continue the sequence, so that byte is
    // decoded afresh: E2 82 41 gives U+FFFD and then 'A'.
    i = j;
    if (got < extra || cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return kReplacement;
    return cp;
}

std::u32string decode(std::string_view text) {
    std::u32string out;
    // One code point takes at least one byte, so the byte count is an upper bound and the string
    // does not grow again.
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) out.push_back(next(text, i));
    return out;
}

void append(std::string& out, char32_t cp) {
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = kReplacement;
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        // For U+20AC the three bytes are E0 | 2 = E2, 80 | 02 = 82 and 80 | 2C = AC.
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

std::string printable(std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    // Plain ASCII is returned unchanged. Backslashes are not escaped, which is why a second pass
    // over the result alters nothing.
    if (std::all_of(text.begin(), text.end(), [](unsigned char c) { return c >= 0x20 && c < 0x7f; }))
        return std::string(text);
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const char32_t cp = next(text, i);
        switch (cp) {
            case '\n':
                out += "\\n";
                continue;
            case '\r':
                out += "\\r";
                continue;
            case '\t':
                out += "\\t";
                continue;
            default:
                break;
        }
        if (cp < 0x20 || cp == 0x7f) {
            out += "\\x";
            out += kHex[cp >> 4];
            out += kHex[cp & 0xf];
        } else if ((cp >= 0x80 && cp < 0xa0) || isInvisible(cp)) {
            out += "\\u";
            // Four digits are enough, since the ranges that lead here end below 0x10000. U+202E
            // gives 2, 0, 2, e.
            for (int shift = 12; shift >= 0; shift -= 4) out += kHex[(cp >> shift) & 0xf];
        } else {
            append(out, cp);
        }
    }
    return out;
}

std::string encode(std::u32string_view codePoints) {
    std::string out;
    out.reserve(codePoints.size());
    for (char32_t cp : codePoints) append(out, cp);
    return out;
}

}  // namespace engine::utf8
