/*
 * Parses list texts into typed values by cutting them at the entry separator, then at ',', and
 * converting each piece. Each parser is all or nothing: the first bad piece discards what was
 * gathered and gives nullopt, and nothing is logged here.
 */
#include "content/tables/ListText.h"

namespace vell::content {

namespace {

// Splits an entry of a strict list into its id and count pieces; nullopt when it has no ','.
std::optional<std::pair<std::string_view, std::string_view>> idAndCount(std::string_view entry) {
    // Fields past the second are ignored: "5,10,3" gives "5" and "10". The pieces are views, so
    // they are used only while the parsed text lives.
    const auto fields = splitText(entry, ',');
    if (fields.size() < 2) return std::nullopt;
    return std::pair{fields[0], fields[1]};
}

// A decimal integer of any length, kept as text (reward counts may exceed 64 bits).
bool isDecimalText(std::string_view text) {
    text = trimBlanks(text);
    // One sign at most is dropped, so a lone "+" ends up empty and is refused below.
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) text.remove_prefix(1);
    if (text.empty()) return false;
    for (const char c : text)
        if (c < '0' || c > '9') return false;
    return true;
}

}  // namespace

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
        // The count is only checked, not converted, and is stored as written, with any sign or
        // blanks around it.
        out.push_back({*id, std::string(fields->second)});
    }
    return out;
}

std::optional<std::vector<int32_t>> parseRewardItems(std::string_view text) {
    std::vector<int32_t> out;
    // Needed before the split: "-1" would otherwise be read as an entry with id -1.
    if (isNoneText(text)) return out;
    for (const auto entry : splitText(text, ';')) {
        const auto fields = splitText(entry, ',');
        const auto id = parseInt32(fields[0]);
        // The result is flat, id and count by turns, so its size is always even. A missing count
        // becomes 0: "101,5;102" gives {101, 5, 102, 0}.
        const auto count = fields.size() > 1 ? parseInt32(fields[1]) : std::optional<int32_t>(0);
        if (!id || !count) return std::nullopt;
        out.push_back(*id);
        out.push_back(*count);
    }
    return out;
}

std::optional<std::vector<ListPoint>> toVector2List(std::string_view text, char sep) {
    std::vector<ListPoint> out;
    if (isNoneText(text)) return out;
    // sep must not be ',', because parseVector2 needs the comma inside each piece.
    for (const auto piece : splitText(text, sep)) {
        const auto point = parseVector2(piece);
        if (!point) return std::nullopt;
        out.push_back(*point);
    }
    return out;
}

std::optional<ListPoint> parseVector2(std::string_view text) {
    const size_t comma = text.find(',');
    // "-1" and the empty text have no comma, so they fail here, while toVector2List takes them as
    // an empty list.
    if (comma == std::string_view::npos) return std::nullopt;
    const auto x = parseInt32(text.substr(0, comma));
    const auto y = parseInt32(text.substr(comma + 1));
    if (!x || !y) return std::nullopt;
    // Coordinates are read as integers and then cast; above 16777216 a float can no longer hold
    // every whole number.
    return ListPoint{static_cast<float>(*x), static_cast<float>(*y)};
}

}  // namespace vell::content
