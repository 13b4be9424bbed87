// Parsers of the list texts found in config-table columns: entries separated by ';', fields of an
// entry separated by ','. "-1" and the empty text mean "no list" for the tolerant parsers.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vell::content {

// One entry of a cost list: an item id and a count.
struct NeedItemData {
    int32_t itemId = 0;
    int32_t itemNums = 0;
    bool operator==(const NeedItemData&) const = default;
};

// One entry of a reward list; the count stays text so that amounts beyond 64 bits pass unchanged.
struct RewardItemData {
    int32_t itemId = 0;
    std::string itemNums;
    bool operator==(const RewardItemData&) const = default;
};

struct ListPoint {
    float x = 0;
    float y = 0;
    bool operator==(const ListPoint&) const = default;
};

// Splits on one separator, keeping empty pieces ("a,,b" gives three pieces, "" gives one).
std::vector<std::string_view> splitText(std::string_view text, char sep);

// The text without the blanks (space, tab, line breaks) around it.
std::string_view trimBlanks(std::string_view text);

// True for the two texts that mean "no list": "-1" and "".
bool isNoneText(std::string_view text);

// Checked decimal conversions: the whole text must be the number (blanks around it allowed).
std::optional<int32_t> parseInt32(std::string_view text);
std::optional<int64_t> parseInt64(std::string_view text);
std::optional<float> parseFloat(std::string_view text);
std::optional<double> parseDouble(std::string_view text);

// Strict parsers: every entry needs an id, ',' and a count; "-1", "" or a bad entry is a failure (nullopt).
std::optional<std::vector<NeedItemData>> parseItemList(std::string_view text);
std::optional<std::vector<RewardItemData>> parseRewardItemList(std::string_view text);

// Tolerant parsers: "-1" and "" give an empty list; a piece that is not a number is a failure.
std::optional<std::vector<int32_t>> parseRewardItems(std::string_view text);
std::optional<std::vector<int32_t>> toIntList(std::string_view text, char sep = ',');
std::optional<std::vector<float>> toFloatList(std::string_view text, char sep = ',');
std::vector<std::string> toList(std::string_view text, char sep = ',');
std::optional<std::vector<ListPoint>> toVector2List(std::string_view text, char sep = ';');
std::optional<ListPoint> parseVector2(std::string_view text);

// Entry `index` (0-based) of `text` split on `sep`; nullopt when the list is shorter.
std::optional<std::string_view> listEntry(std::string_view text, char sep, int index);

}  // namespace vell::content
