/*
 * Derives names, icon paths and id lists from the apparel rows. The list columns of tabs and suits
 * share idList, which parses the text and logs a malformed one, so callers can tell an empty list
 * from a broken column.
 */
#include "content/tables/ApparelRows.h"

#include <fmt/format.h>

#include "content/tables/ListText.h"
#include "content/tables/RowSupport.h"
#include "core/StringFormat.h"

namespace vellGameData {

using vell::content::ResIconType;

namespace {

// `row` and `column` serve only the log line; they must name the column that `value` came from.
std::optional<std::vector<int32_t>> idList(std::string_view row, std::string_view column,
                                           std::string_view value) {
    auto list = vell::content::toIntList(value, ',');
    if (!list) rows::logBad(row, column, fmt::format("\"{}\" is not a list of integers", value));
    return list;
}

}  // namespace

std::string realName(const TC_APPAREL& row) {
    // The limit of 6 counts ideographs, so 6 of them or 12 narrow letters fit before the cut.
    // realNameFull gives the same text uncut.
    return vell::core::StringFormat::getTextFormat(rows::text(row.key_name()), 6);
}
std::string realNameFull(const TC_APPAREL& row) {
    return rows::text(row.key_name());
}
std::string img(const TC_APPAREL& row) {
    return rows::asset(ResIconType::ApparelIcon, row.icon());
}

std::string realName(const TC_APPAREL_MENU& row) {
    return rows::text(row.key_name());
}
std::optional<std::vector<int32_t>> types(const TC_APPAREL_MENU& row) {
    return idList("TC_APPAREL_MENU", "type_id", row.type_id());
}

std::string realName(const TC_APPAREL_SUIT& row) {
    return rows::text(row.key_name());
}
std::optional<std::vector<int32_t>> apparelList(const TC_APPAREL_SUIT& row) {
    return idList("TC_APPAREL_SUIT", "unlock_suit_id", row.unlock_suit_id());
}

std::string realName(const TC_APPAREL_TYPE& row) {
    return rows::text(row.key_name());
}

}  // namespace vellGameData
