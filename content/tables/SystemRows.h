// Computed accessors of the system texts, and whether a feature is open by its unlock row.
#pragma once

#include <string>

#include "content/tables/TC_SYSTEM_HELP.pb.h"
#include "content/tables/TC_SYSTEM_NEWS.pb.h"
#include "content/tables/TC_SYSTEM_UNLOCK.pb.h"
#include "content/tables/UnlockRule.h"

namespace vellGameData {

std::string helpText(const TC_SYSTEM_HELP& row);
std::string realMsg(const TC_SYSTEM_NEWS& row);
std::string unlockDescript(const TC_SYSTEM_UNLOCK& row);
std::string heroImage(const TC_SYSTEM_UNLOCK& row);

// A feature is open when the server lists it as opened, or unlock1 is "-1", or unlock1 holds, or
// unlock2 is not "-1" and holds.
bool isFeatureOpen(const TC_SYSTEM_UNLOCK& row, bool openedByServer, const UnlockValues& values);

}  // namespace vellGameData
