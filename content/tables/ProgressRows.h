// Computed accessors of the seven-day login rewards and the guide steps.
#pragma once

#include <string>

#include "content/tables/TC_CHARACTER_RES.pb.h"
#include "content/tables/TC_LOGIN_REWARD.pb.h"
#include "content/tables/TC_NEW_PLAYER_GUIDE.pb.h"

namespace vellGameData {

std::string ShowImg(const TC_LOGIN_REWARD& row);

std::string realText(const TC_NEW_PLAYER_GUIDE& row);
// The speaker's character row, looked up on every call; null when there is none.
const TC_CHARACTER_RES* resInfo(const TC_NEW_PLAYER_GUIDE& row);
// The speaker's pictures; "" when the step has no character row.
std::string heroImage(const TC_NEW_PLAYER_GUIDE& row);
std::string heroImageBg(const TC_NEW_PLAYER_GUIDE& row);
std::string heroSpineUrl(const TC_NEW_PLAYER_GUIDE& row);

}  // namespace vellGameData
