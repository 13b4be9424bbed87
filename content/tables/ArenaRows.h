// Computed accessors of the arena buff kinds.
#pragma once

#include <string>

#include "content/tables/TC_PVP_STREET_BUFF_TYPE.pb.h"

namespace vellGameData {

std::string realName(const TC_PVP_STREET_BUFF_TYPE& row);
// The description format, unfilled: its {0} takes the buff's addition divided by 100.
std::string addtionDes(const TC_PVP_STREET_BUFF_TYPE& row);

}  // namespace vellGameData
