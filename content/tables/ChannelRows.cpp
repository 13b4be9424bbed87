/*
 * Resolves a channel row's name from its text key and its icon path from the `img` column.
 */
#include "content/tables/ChannelRows.h"

#include "content/tables/RowSupport.h"

namespace vellGameData {

std::string realName(const TC_CHANNEL& row) {
    return rows::text(row.key_name());
}
std::string icon(const TC_CHANNEL& row) {
    return rows::asset(vell::content::ResIconType::ChannelIcon, row.img());
}

}  // namespace vellGameData
