/*
 * Resolves the buff kind's name and description from their text keys; filling the description's
 * placeholder is left to the caller.
 */
#include "content/tables/ArenaRows.h"

#include "content/tables/RowSupport.h"

namespace vellGameData {

std::string realName(const TC_PVP_STREET_BUFF_TYPE& row) {
    return rows::text(row.key_name());
}
std::string addtionDes(const TC_PVP_STREET_BUFF_TYPE& row) {
    return rows::text(row.key_buff_des());
}

}  // namespace vellGameData
