/*
 * Gives names and pictures of street buildings and the gold price at a product level.
 */
#include "content/tables/StreetRows.h"

#include "content/tables/RowSupport.h"

namespace vellGameData {

std::string realName(const TC_BUILD_BASE& row) {
    return rows::text(row.key_name());
}
std::string thumb(const TC_BUILD_BASE& row) {
    return rows::asset(vell::content::ResIconType::BuildeImage, std::to_string(row.id()));
}

std::string getNeedMoney(const TC_BUILD_PRODUCT& row, int level) {
    // The price stays text, so its size is not limited by an integer type.
    return rows::entryText("TC_BUILD_PRODUCT", "need_gold", row.need_gold(), ',', level);
}

}  // namespace vellGameData
