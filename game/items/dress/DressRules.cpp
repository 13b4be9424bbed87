/*
 * Provides the operations on plain vectors of apparel ids that the dress windows share. wear and
 * takeOff change the caller's vector in place, while the suit and hidden-piece lookups return
 * copies. Types and exclusions are looked up on each call, so nothing is cached here.
 */
#include "game/items/dress/DressRules.h"

#include <algorithm>
#include <exception>
#include <string>

#include "content/ProtoDatabase.h"
#include "content/tables/TC_APPAREL_SUIT.pb.h"
#include "core/DebugTool.h"
#include "core/GameConfig.h"
#include "model/MainRolerDataMgr.h"

namespace dress {

bool holds(const std::vector<std::int32_t>& set, std::int32_t id) {
    return std::find(set.begin(), set.end(), id) != set.end();
}

void wear(std::vector<std::int32_t>& set, std::int32_t id) {
    const std::int32_t type = MainRolerDataMgr::getApparelType(id);
    const auto same = std::find_if(set.begin(), set.end(), [type](std::int32_t worn) {
        return MainRolerDataMgr::getApparelType(worn) == type;
    });
    // Erases one match, which is enough as long as the set is built through wear and never holds
    // two pieces of a type.
    if (same != set.end()) set.erase(same);
    const auto excluded = MainRolerDataMgr::getExcludedTypes(id);
    std::erase_if(set, [&excluded](std::int32_t worn) {
        return std::find(excluded.begin(), excluded.end(), MainRolerDataMgr::getApparelType(worn)) !=
               excluded.end();
    });
    // Appended last, after the removals, so the new piece cannot be removed by its own exclusions.
    set.push_back(id);
}

bool takeOff(std::vector<std::int32_t>& set, std::int32_t id) {
    const auto it = std::find(set.begin(), set.end(), id);
    if (it == set.end()) return false;
    set.erase(it);
    return true;
}

bool differs(const std::vector<std::int32_t>& edited, const std::vector<std::int32_t>& worn) {
    // With equal sizes, a one-way search is enough if neither set repeats an id: 1, 2 against 2, 1
    // is no difference, but 1, 3 against 2, 1 is.
    if (edited.size() != worn.size()) return true;
    return std::any_of(edited.begin(), edited.end(), [&worn](std::int32_t id) { return !holds(worn, id); });
}

std::vector<std::int32_t> suitPieces(std::int32_t suitId) {
    return MainRolerDataMgr::getSuitApparelList(suitId);
}

std::vector<std::int32_t> suitIds() {
    std::vector<std::int32_t> ids;
    // A table that is not available gives an empty list, so callers need no null check.
    if (const auto* rows =
            vell::content::ProtoDatabase::getInstance().GetData<vellGameData::TC_APPAREL_SUIT>())
        for (const auto& row : *rows) ids.push_back(row.id());
    return ids;
}

std::vector<std::int32_t> hiddenPieces() {
    // A failure to read the setting is caught here, so the lists can still be built with nothing
    // hidden.
    try {
        return vell::core::GameConfig::getOutDefaultApparelList();
    } catch (const std::exception& e) {
        vell::core::DebugTool::LogError(std::string("the hidden apparel list: ") + e.what());
        return {};
    }
}

}  // namespace dress
