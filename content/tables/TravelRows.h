// Computed accessors of the travel characters.
#pragma once

#include <string>

#include "content/tables/TC_CHARACTER_RES.pb.h"
#include "content/tables/TC_TRAVEL_CHARACTER.pb.h"

namespace vellGameData {

std::string realName(const TC_TRAVEL_CHARACTER& row);
// The character's art row, looked up on every call; null when there is none.
const TC_CHARACTER_RES* resInfo(const TC_TRAVEL_CHARACTER& row);
// The character's picture; "" without an art row.
std::string heroImage(const TC_TRAVEL_CHARACTER& row);
// The voice clip name: the art row's voice followed by "_2" for a child, "_1" otherwise; "" without
// an art row.
std::string getHummanSound(const TC_TRAVEL_CHARACTER& row, bool isChild);

}  // namespace vellGameData
