#include "content/tables/ListText.h"

#include <charconv>
#include <cmath>
#include <type_traits>

namespace vell::content {

std::string_view trimBlanks(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

namespace {

// Drops a leading '+', which from_chars does not take; a sign after it stays invalid.
std::string_view dropPlus(std::string_view text) {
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
        if (res.ec == std::errc() && !std::isfinite(value)) return std::nullopt;
    } else {
        res = std::from_chars(text.data(), end, value, 10);
    }
    if (res.ec != std::errc() || res.ptr != end) return std::nullopt;
    return value;
}

// Splits an entry of a strict list into its id and count pieces; nullopt when it has no ','.
std::optional<std::pair<std::string_view, std::string_view>> idAndCount(std::string_view entry) {
    const auto fields = splitText(entry, ',');
    if (fields.size() < 2) return std::nullopt;
    return std::pair{fields[0], fields[1]};
}

// A decimal integer of any length, kept as text (reward counts may exceed 64 bits).
bool isDecimalText(std::string_view text) {
    text = trimBlanks(text);
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) text.remove_prefix(1);
    if (text.empty()) return false;
    for (const char c : text)
        if (c < '0' || c > '9') return false;
    return true;
}

template <typename T>
std::optional<std::vector<T>> numberList(std::string_view text, char sep) {
    std::vector<T> out;
    if (isNoneText(text)) return out;
    for (const auto piece : splitText(text, sep)) {
        const auto value = parseNumber<T>(piece);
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

std::optional<std::vector<NeedItemData>> parseItemList(std::string_view text) {
    std::vector<NeedItemData> out;
    for (const auto entry : splitText(text, ';')) {
        const auto fields = idAndCount(entry);
        if (!fields) return std::nullopt;
        const auto id = parseInt32(fields->first);
        const auto count = parseInt32(fields->second);
        if (!id || !count) return std::nullopt;
        out.push_back({*id, *count});
    }
    return out;
}

std::optional<std::vector<RewardItemData>> parseRewardItemList(std::string_view text) {
    std::vector<RewardItemData> out;
    for (const auto entry : splitText(text, ';')) {
        const auto fields = idAndCount(entry);
        if (!fields) return std::nullopt;
        const auto id = parseInt32(fields->first);
        if (!id || !isDecimalText(fields->second)) return std::nullopt;
        out.push_back({*id, std::string(fields->second)});
    }
    return out;
}

std::optional<std::vector<int32_t>> parseRewardItems(std::string_view text) {
    std::vector<int32_t> out;
    if (isNoneText(text)) return out;
    for (const auto entry : splitText(text, ';')) {
        const auto fields = splitText(entry, ',');
        const auto id = parseInt32(fields[0]);
        const auto count = fields.size() > 1 ? parseInt32(fields[1]) : std::optional<int32_t>(0);
        if (!id || !count) return std::nullopt;
        out.push_back(*id);
        out.push_back(*count);
    }
    return out;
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
    for (const auto piece : splitText(text, sep)) out.emplace_back(piece);
    return out;
}

std::optional<std::vector<ListPoint>> toVector2List(std::string_view text, char sep) {
    std::vector<ListPoint> out;
    if (isNoneText(text)) return out;
    for (const auto piece : splitText(text, sep)) {
        const auto point = parseVector2(piece);
        if (!point) return std::nullopt;
        out.push_back(*point);
    }
    return out;
}

std::optional<ListPoint> parseVector2(std::string_view text) {
    const size_t comma = text.find(',');
    if (comma == std::string_view::npos) return std::nullopt;
    const auto x = parseInt32(text.substr(0, comma));
    const auto y = parseInt32(text.substr(comma + 1));
    if (!x || !y) return std::nullopt;
    return ListPoint{static_cast<float>(*x), static_cast<float>(*y)};
}

std::optional<std::string_view> listEntry(std::string_view text, char sep, int index) {
    if (index < 0) return std::nullopt;
    const auto pieces = splitText(text, sep);
    if (static_cast<size_t>(index) >= pieces.size()) return std::nullopt;
    return pieces[static_cast<size_t>(index)];
}

}  // namespace vell::content
