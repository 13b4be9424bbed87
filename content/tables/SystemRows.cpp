/*
 * Supplies texts and a picture for the system rows, and decides from an unlock row, the server's
 * word and the player's values whether a feature is open.
 */
#include "content/tables/SystemRows.h"

#include "content/tables/RowSupport.h"

namespace vellGameData {

using vell::content::ResIconType;

std::string helpText(const TC_SYSTEM_HELP& row) {
    return rows::text(row.key_help_text());
}
std::string realMsg(const TC_SYSTEM_NEWS& row) {
    return rows::text(row.key_behavior_desc());
}
std::string unlockDescript(const TC_SYSTEM_UNLOCK& row) {
    return rows::text(row.key_prompt_text());
}
std::string heroImage(const TC_SYSTEM_UNLOCK& row) {
    return rows::asset(ResIconType::Hero_Image, row.img());
}

bool isFeatureOpen(const TC_SYSTEM_UNLOCK& row, bool openedByServer, const UnlockValues& values) {
    if (openedByServer || row.unlock1() == "-1") return true;
    if (unlockRuleHolds(row.unlock1(), values)) return true;
    // "-1" means the opposite of what it does in unlock1: there it opens the feature, here it
    // means no second way in. If unlock1 fails and unlock2 is "-1", the feature stays closed.
    return row.unlock2() != "-1" && unlockRuleHolds(row.unlock2(), values);
}

}  // namespace vellGameData
