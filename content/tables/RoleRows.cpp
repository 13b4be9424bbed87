/*
 * Gives names, icons and unlock texts for titles, head portraits and head frames. A portrait row
 * supplies no name of its own: its id is looked up in the hero or the pet table, chosen by its
 * type.
 */
#include "content/tables/RoleRows.h"

#include <fmt/format.h>

#include "content/ProtoDatabase.h"
#include "content/tables/HeroRows.h"
#include "content/tables/PetRows.h"
#include "content/tables/RowSupport.h"

namespace vellGameData {

using vell::content::ProtoDatabase;
using vell::content::ResIconType;

std::string realName(const TC_ROLE_TITLE& row) {
    return rows::text(row.key_name());
}

std::string headIcon(const TC_ROLE_HEAD_PORTRAIT& row) {
    // Portraits and frames share one asset kind, so their icon names are resolved in the same way.
    return rows::asset(ResIconType::MainRolerIcon, row.icon());
}
std::string unlockDescript(const TC_ROLE_HEAD_PORTRAIT& row) {
    return rows::text(row.key_unlock_text());
}

std::string realName(const TC_ROLE_HEAD_PORTRAIT& row) {
    const auto& db = ProtoDatabase::getInstance();
    // The type decides which table the id belongs to: id 7 is hero 7 for type 1 and pet 7
    // otherwise. A missing hero is not searched among the pets but goes straight to the log below.
    if (row.type() == 1) {
        if (const auto* hero = db.GetTypeAndId<TC_HERO>(int64_t{row.id()})) return realName(*hero);
    } else if (const auto* pet = db.GetTypeAndId<TC_PET>(int64_t{row.id()})) {
        return realName(*pet);
    }
    rows::logBad("TC_ROLE_HEAD_PORTRAIT", "id", fmt::format("no hero or pet row for portrait {}", row.id()));
    return {};
}

std::string headFrameIcon(const TC_ROLE_HEAD_FRAME& row) {
    return rows::asset(ResIconType::MainRolerIcon, row.icon());
}
std::string realName(const TC_ROLE_HEAD_FRAME& row) {
    return rows::text(row.key_name());
}
std::string unlockDescript(const TC_ROLE_HEAD_FRAME& row) {
    return rows::text(row.key_unlock_text());
}

}  // namespace vellGameData
