// Computed accessors of the apparel tables: pieces, wardrobe tabs, suits and body slots.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "content/tables/TC_APPAREL.pb.h"
#include "content/tables/TC_APPAREL_MENU.pb.h"
#include "content/tables/TC_APPAREL_SUIT.pb.h"
#include "content/tables/TC_APPAREL_TYPE.pb.h"

namespace vellGameData {

// The name cut to 12 display units (an ideograph counts 2), with "..." after a cut.
std::string realName(const TC_APPAREL& row);
std::string realNameFull(const TC_APPAREL& row);
std::string img(const TC_APPAREL& row);

std::string realName(const TC_APPAREL_MENU& row);
// The apparel types of the tab; "-1" or "" gives an empty list; none (logged) for a malformed entry.
std::optional<std::vector<int32_t>> types(const TC_APPAREL_MENU& row);

std::string realName(const TC_APPAREL_SUIT& row);
// The apparel ids of the suit; "-1" or "" gives an empty list; none (logged) for a malformed entry.
std::optional<std::vector<int32_t>> apparelList(const TC_APPAREL_SUIT& row);

std::string realName(const TC_APPAREL_TYPE& row);

}  // namespace vellGameData
