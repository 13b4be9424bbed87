// Computed accessors of the recharge tables: price points, goods, cards and privileges.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "content/tables/TC_MONTHLY_CARD.pb.h"
#include "content/tables/TC_PRIVILEGE.pb.h"
#include "content/tables/TC_PRIVILEGE_TYPE.pb.h"
#include "content/tables/TC_RECHARGE.pb.h"
#include "content/tables/TC_RECHARGE_ITEM.pb.h"

namespace vellGameData {

// The values of TC_PRIVILEGE_TYPE.id.
enum class PrivilegeType : int32_t {
    OUTLineGoldBUF = 1,
    QuickInvestMent = 2,
    QuickJoury = 3,
    QuickTrain = 4,
    QuickApprenticeReLife = 5,
    QuickFightArena = 6,
};

// The price text of the buy buttons, the same in every language.
std::string PriceLabel(const TC_RECHARGE& row);

std::string itemIcon(const TC_RECHARGE_ITEM& row);
std::string realName(const TC_RECHARGE_ITEM& row);

std::string realName(const TC_MONTHLY_CARD& row);

std::string realName(const TC_PRIVILEGE& row);
// The privilege kind that starts each ';'-entry, in order; "-1" or "" gives an empty list. An entry
// that does not start with an integer is logged and left out.
std::vector<int32_t> GetPrivilegeIDs(const TC_PRIVILEGE& row);

std::string realName(const TC_PRIVILEGE_TYPE& row);
std::string descript(const TC_PRIVILEGE_TYPE& row);

}  // namespace vellGameData
