/*
 * Gives a travel character its name, picture and voice clip. Picture and voice both go through
 * resInfo, which follows res_id to the art row and logs a miss, so they need only a null check and
 * stay silent themselves.
 */
#include "content/tables/TravelRows.h"

#include <fmt/format.h>

#include "content/ProtoDatabase.h"
#include "content/tables/HeroRows.h"
#include "content/tables/RowSupport.h"

namespace vellGameData {

std::string realName(const TC_TRAVEL_CHARACTER& row) {
    return rows::text(row.key_name());
}

const TC_CHARACTER_RES* resInfo(const TC_TRAVEL_CHARACTER& row) {
    const auto* res =
        vell::content::ProtoDatabase::getInstance().GetTypeAndId<TC_CHARACTER_RES>(int64_t{row.res_id()});
    if (!res)
        rows::logBad("TC_TRAVEL_CHARACTER", "res_id",
                     fmt::format("no TC_CHARACTER_RES row {}", row.res_id()));
    return res;
}

std::string heroImage(const TC_TRAVEL_CHARACTER& row) {
    const auto* res = resInfo(row);
    return res ? heroImage(*res) : std::string();
}

std::string getHummanSound(const TC_TRAVEL_CHARACTER& row, bool isChild) {
    const auto* res = resInfo(row);
    // The suffix is added only when the art row exists; otherwise a caller would get a bare "_1"
    // or "_2" instead of "".
    return res ? heroHumanUrl(*res) + (isChild ? "_2" : "_1") : std::string();
}

}  // namespace vellGameData
