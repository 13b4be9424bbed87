#pragma once
// One mini-game prop or purchase card, built from a server purchase-info entry in the reply's order,
// and what both games share: the countdown kept in step with a server end time, the strength kept in
// the activity's record and the game-over text.

#include <cstdint>
#include <string>
#include <utility>

#include "core/TimeCounter.h"

struct GamePropCxtData {
    std::int32_t itemId = 0;
    std::string icon;        // the item's icon path
    std::string leftUseNum;  // purchases left, limit minus bought
    std::string itemNums;    // the player's count of the item
    std::int32_t limitNums = 0;
    std::int32_t buyedNums = 0;
};

// The limit and the bought count of a purchase-info entry: the limit a count, the bought count within
// it; one outside is refused (logged) and counts none.
std::pair<std::int32_t, std::int32_t> checkedPurchases(std::int32_t limitBuyed, std::int32_t buyed);

// The card of one purchase-info entry: the item's icon and the player's count of it.
GamePropCxtData makeGameProp(std::int32_t itemId, std::int32_t limitBuyed, std::int32_t buyed);

// Counts down to `endTime` (Unix seconds) when `running`, creating the timer or resetting it; otherwise
// disposes and drops it.
void syncCountdown(vell::core::TimeCounter::Ptr& timer, bool running, std::int64_t endTime);

// The game-over pop-up's text: the score is a count, the share of players beaten a percentage; either
// outside its range is refused (logged) and shows 0.
std::string gameOverText(std::int32_t score, std::int32_t overNum);

// Keeps `power` as the fourth value of the record of the game's activity (`activityType`, one of
// ActivitySubType), unannounced; nothing without the activity or its record.
void keepStrengthInRecord(std::int32_t activityType, std::int32_t power);
