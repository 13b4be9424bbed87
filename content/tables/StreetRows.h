// Computed accessors of the street shop tables.
#pragma once

#include <string>

#include "content/tables/TC_BUILD_BASE.pb.h"
#include "content/tables/TC_BUILD_PRODUCT.pb.h"

namespace vellGameData {

std::string realName(const TC_BUILD_BASE& row);
// The shop picture, named by the shop id (not by `img`).
std::string thumb(const TC_BUILD_BASE& row);

// The gold price at product level `level` (from 0) as text; "" (logged) past the list.
std::string getNeedMoney(const TC_BUILD_PRODUCT& row, int level);

}  // namespace vellGameData
