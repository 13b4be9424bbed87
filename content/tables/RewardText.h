// The one reader of reward texts ("id,count;id,count"): the entries a player can be given.
#pragma once

#include <string_view>
#include <vector>

#include "content/tables/ListText.h"

namespace vell::content {

// The entries of a reward text in order. "-1" and "" are no rewards. An entry that is not "id,count",
// whose id is not a positive number or whose count is not a positive whole number is left out, with
// an error that names the text. The count stays text: it may exceed 64 bits.
std::vector<RewardItemData> rewardEntries(std::string_view text);

}  // namespace vell::content
