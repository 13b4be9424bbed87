// Computed accessors of the main role's titles, head portraits and head frames.
#pragma once

#include <string>

#include "content/tables/TC_ROLE_HEAD_FRAME.pb.h"
#include "content/tables/TC_ROLE_HEAD_PORTRAIT.pb.h"
#include "content/tables/TC_ROLE_TITLE.pb.h"

namespace vellGameData {

std::string realName(const TC_ROLE_TITLE& row);

std::string headIcon(const TC_ROLE_HEAD_PORTRAIT& row);
std::string unlockDescript(const TC_ROLE_HEAD_PORTRAIT& row);
// Type 1: the name of the hero of this id; any other type: the name of the pet of this id; "" when
// that row is missing.
std::string realName(const TC_ROLE_HEAD_PORTRAIT& row);

std::string headFrameIcon(const TC_ROLE_HEAD_FRAME& row);
std::string realName(const TC_ROLE_HEAD_FRAME& row);
std::string unlockDescript(const TC_ROLE_HEAD_FRAME& row);

}  // namespace vellGameData
