// Computed accessors of the login channels.
#pragma once

#include <string>

#include "content/tables/TC_CHANNEL.pb.h"

namespace vellGameData {

std::string realName(const TC_CHANNEL& row);
std::string icon(const TC_CHANNEL& row);

}  // namespace vellGameData
