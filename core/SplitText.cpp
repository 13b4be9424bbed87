/*
 * Cuts text on a separator and converts the pieces to numbers. Every numeric parser runs through
 * one template that trims the text, drops a plus sign and demands that the whole rest be a number;
 * the number lists test for the "no list" texts first, then split and convert piece by piece. A
 * malformed number comes back as nullopt. The string_view results point into the caller's text, so
 * that text must outlive them.
 */
#include "core/SplitText.h"

#include <charconv>
#include <cmath>
#include <type_traits>

namespace vell::core {

std::string_view trimBlanks(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

namespace {

// Drops a leading '+', which from_chars does not take; a sign after it stays invalid.
std::string_view dropPlus(std::string_view text) {
    // "+5" becomes "5", while "+-5" and a lone "+" keep their plus and are then refused by
    // from_chars.
    if (text.size() > 1 && text.front() == '+' && text[1] != '-' && text[1] != '+') text.remove_prefix(1);
    return text;
}

template <typename T>
std::optional<T> parseNumber(std::string_view text) {
    text = dropPlus(trimBlanks(text));
    if (text.empty()) return std::nullopt;
    T value{};
    const char* end = text.data() + text.size();
    std::from_chars_result res;
    if constexpr (std::is_floating_point_v<T>) {
        res = std::from_chars(text.data(), end, value, std::chars_format::general);
        // from_chars also reads the words "inf" and "nan", which are refused here.
        if (res.ec == std::errc() && !std::isfinite(value)) return std::nullopt;
    } else {
        res = std::from_chars(text.data(), end, value, 10);
    }
    // An overflow sets ec, and a partial read such as "12x" leaves ptr short of the end; both
    // count as failures.
    if (res.ec != std::errc() || res.ptr != end) return std::nullopt;
    return value;
}

template <typename T>
std::optional<std::vector<T>> numberList(std::string_view text, char sep) {
    std::vector<T> out;
    // Must come before the split: "" would otherwise fail as one empty piece, and "-1" would
    // become a list holding -1.
    if (isNoneText(text)) return out;
    for (const auto piece : splitText(text, sep)) {
        const auto value = parseNumber<T>(piece);
        // One bad piece rejects the whole list, so "1,,2" fails on its empty middle piece.
        if (!value) return std::nullopt;
        out.push_back(*value);
    }
    return out;
}

}  // namespace

std::vector<std::string_view> splitText(std::string_view text, char sep) {
    std::vector<std::string_view> out;
    size_t start = 0;
    while (true) {
        const size_t pos = text.find(sep, start);
        if (pos == std::string_view::npos) {
            // The rest after the last separator is a piece even when empty: "a," gives "a" and "".
            out.push_back(text.substr(start));
            return out;
        }
        out.push_back(text.substr(start, pos - start));
        start = pos + 1;
    }
}

bool isNoneText(std::string_view text) {
    return text.empty() || text == "-1";
}

std::optional<int32_t> parseInt32(std::string_view text) {
    return parseNumber<int32_t>(text);
}
std::optional<int64_t> parseInt64(std::string_view text) {
    return parseNumber<int64_t>(text);
}
std::optional<float> parseFloat(std::string_view text) {
    return parseNumber<float>(text);
}
std::optional<double> parseDouble(std::string_view text) {
    return parseNumber<double>(text);
}

std::optional<std::vector<int32_t>> toIntList(std::string_view text, char sep) {
    return numberList<int32_t>(text, sep);
}

std::optional<std::vector<float>> toFloatList(std::string_view text, char sep) {
    return numberList<float>(text, sep);
}

std::vector<std::string> toList(std::string_view text, char sep) {
    std::vector<std::string> out;
    if (isNoneText(text)) return out;
    // Pieces are copied as they stand, with blanks kept and empty pieces included.
    for (const auto piece : splitText(text, sep)) out.emplace_back(piece);
    return out;
}

std::optional<std::string_view> listEntry(std::string_view text, char sep, int index) {
    if (index < 0) return std::nullopt;
    // The "no list" texts have no special meaning here: entry 0 of "-1" is "-1", and entry 0 of ""
    // is the empty text.
    const auto pieces = splitText(text, sep);
    if (static_cast<size_t>(index) >= pieces.size()) return std::nullopt;
    return pieces[static_cast<size_t>(index)];
}

}  // namespace vell::core
