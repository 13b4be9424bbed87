#pragma once
// A cost line: an item's icon, the owned and needed counts and whether the player has enough.

#include <cstdint>
#include <string>
#include <string_view>

#include "content/tables/ItemRows.h"

enum class ItemStatus : std::int32_t { Enough = 0, NoEnough = 1 };

struct NeedItemCxtData {
    std::int64_t itemId = 0;
    std::string icon;
    std::string numLabel;
    ItemStatus status = ItemStatus::Enough;
    std::string itemNums;
    std::string needNum;
    std::string name;
    std::int32_t quality = 0;
    vellGameData::ItemType type = vellGameData::ItemType::other;

    // One cost entry "id,count": the label reads owned/needed, the needed part as written. A malformed
    // entry gives an empty line (logged).
    static NeedItemCxtData parse(std::string_view str);
    // An item and its needed count: the label reads needed/owned (callers show it swapped).
    static NeedItemCxtData parse(std::int32_t itemId, std::int64_t itemNums);
};
