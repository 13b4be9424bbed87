/*
 * Gives the labels, icons and names of recharge, card and privilege rows, and reads the list of
 * privilege kinds a privilege row grants.
 */
#include "content/tables/RechargeRows.h"

#include "content/tables/ListText.h"
#include "content/tables/RowSupport.h"

namespace vellGameData {

using vell::content::ResIconType;

std::string PriceLabel(const TC_RECHARGE& row) {
    return row.amount_rmb();
}

std::string itemIcon(const TC_RECHARGE_ITEM& row) {
    return rows::asset(ResIconType::BuyMoneyIcon, row.icon());
}
std::string realName(const TC_RECHARGE_ITEM& row) {
    return rows::text(row.key_name());
}

std::string realName(const TC_MONTHLY_CARD& row) {
    return rows::text(row.key_name());
}

std::string realName(const TC_PRIVILEGE& row) {
    return rows::text(row.key_name());
}

std::vector<int32_t> GetPrivilegeIDs(const TC_PRIVILEGE& row) {
    std::vector<int32_t> ids;
    // Must come before the loop: "-1" is a valid integer and would be returned as a privilege id.
    if (vell::content::isNoneText(row.privilege_type())) return ids;
    for (const auto entry : vell::content::splitText(row.privilege_type(), ';')) {
        // Only the first field of an entry is used: "1,5;3,7" gives {1, 3}. Repeated ids are kept,
        // and a bad entry does not stop the ones after it.
        if (const auto id = rows::intEntry("TC_PRIVILEGE", "privilege_type", entry, ',', 0))
            ids.push_back(*id);
    }
    return ids;
}

std::string realName(const TC_PRIVILEGE_TYPE& row) {
    return rows::text(row.key_name());
}
std::string descript(const TC_PRIVILEGE_TYPE& row) {
    return rows::text(row.key_privilege_desc());
}

}  // namespace vellGameData
