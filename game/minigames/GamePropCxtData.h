#pragma once
// One mini-game prop or purchase card, built from a server purchase-info entry in the reply's order.

#include <cstdint>
#include <string>

struct GamePropCxtData {
    std::int32_t itemId = 0;
    std::string icon;        // the item's icon path
    std::string leftUseNum;  // purchases left, limit minus bought
    std::string itemNums;    // the player's count of the item
    std::int32_t limitNums = 0;
    std::int32_t buyedNums = 0;
};
