/*
 * Reads a reward text with the item list parser and reinterprets each pair, the item id as the
 * feature and the count as its target.
 */
#include "game/items/ExtendRewardData.h"

#include <string>

#include "content/tables/ListText.h"
#include "core/DebugTool.h"
#include "engine/script/MethodHooks.h"

std::optional<std::vector<ExtendRewardData>> ExtendRewardData::parse(std::string_view rewardStr) {
    SCRIPT_HOOK_STATIC(ExtendRewardData, parse, rewardStr);
    // These texts mean no reward, so they leave before the parser and are not logged as errors.
    if (rewardStr == "-1" || rewardStr == "-1.0" || rewardStr.empty()) return std::nullopt;
    const auto entries = vell::content::parseItemList(rewardStr);
    if (!entries) {
        vell::core::DebugTool::LogError("extra reward \"" + std::string(rewardStr) +
                                        "\" is no list of features");
        return std::nullopt;
    }
    std::vector<ExtendRewardData> list;
    // An entry 3,12 becomes sysID 3 and targetID 12, in the order of the text.
    for (const auto& entry : *entries)
        list.push_back({static_cast<vell::ui::GameSystem>(entry.itemId), entry.itemNums});
    return list;
}
