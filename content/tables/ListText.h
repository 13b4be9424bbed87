// Parsers of the list texts found in config-table columns: entries separated by ';', fields of an
// entry separated by ','. "-1" and the empty text mean "no list" for the tolerant parsers. The plain
// splits and number conversions are core's, named here too.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/SplitText.h"

namespace vell::content {

using core::isNoneText;
using core::listEntry;
using core::parseDouble;
using core::parseFloat;
using core::parseInt32;
using core::parseInt64;
using core::splitText;
using core::toFloatList;
using core::toIntList;
using core::toList;
using core::trimBlanks;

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

// Strict parsers: every entry needs an id, ',' and a count; "-1", "" or a bad entry is a failure (nullopt).
std::optional<std::vector<NeedItemData>> parseItemList(std::string_view text);
std::optional<std::vector<RewardItemData>> parseRewardItemList(std::string_view text);

// Tolerant parsers: "-1" and "" give an empty list; a piece that is not a number is a failure.
std::optional<std::vector<int32_t>> parseRewardItems(std::string_view text);
std::optional<std::vector<ListPoint>> toVector2List(std::string_view text, char sep = ';');
std::optional<ListPoint> parseVector2(std::string_view text);

}  // namespace vell::content
