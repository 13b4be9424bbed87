/*
 * Sums up the results of one quick travel for the reward window. Each result is sorted by event
 * type and by the item of its first reward into skill points, intimacy or gold; hero results keep
 * a cell each, while gold is added into a single one. The groups are then written to quickResults,
 * which the window reads, in the order skill, intimacy, gold, and an empty group is left out.
 */
#include "game/apprentices/QuickTravelRewardsCxtData.h"

#include <limits>

#include "content/ProtoDatabase.h"
#include "content/resources/ResMgr.h"
#include "content/tables/ListText.h"
#include "content/tables/TC_CHARACTER_RES.pb.h"
#include "content/tables/TC_HERO.pb.h"
#include "content/tables/TC_ITEM.pb.h"
#include "core/DebugTool.h"
#include "core/Language.h"
#include "engine/script/MethodHooks.h"
#include "game/apprentices/JourneyEventCxtData.h"

using vell::content::ProtoDatabase;
using vell::core::Language;

namespace {

std::string itemName(std::int32_t itemId) {
    const auto* row = ProtoDatabase::getInstance().GetTypeAndId<vellGameData::TC_ITEM>(itemId);
    return row ? Language::getText(row->key_name()) : std::string();
}

std::string itemIcon(std::int32_t itemId) {
    return vell::content::ResMgr::getAssetsPath(vell::content::ResIconType::ItemIcon, std::to_string(itemId));
}

// The picture takes two lookups: the hero row gives res_id, and that row gives img. A missing row
// at either step gives an empty path.
std::string heroIcon(std::int32_t heroId) {
    const auto* hero = ProtoDatabase::getInstance().GetTypeAndId<vellGameData::TC_HERO>(heroId);
    const auto* res =
        hero ? ProtoDatabase::getInstance().GetTypeAndId<vellGameData::TC_CHARACTER_RES>(hero->res_id())
             : nullptr;
    return res ? vell::content::ResMgr::getAssetsPath(vell::content::ResIconType::Hero_Icon, res->img())
               : std::string();
}

}  // namespace

QuickTravelRewardsCxtData::QuickTravelRewardsCxtData(const std::vector<moraline::TravelResultMsg>& results,
                                                     std::function<void()> callback) {
    closeCallBack = std::move(callback);
    initData(results);
}

void QuickTravelRewardsCxtData::initData(const std::vector<moraline::TravelResultMsg>& results) {
    SCRIPT_HOOK(QuickTravelRewardsCxtData, initData, results);
    txt_getReward = Language::getText("txt_gxhd");
    txt_close = Language::getText("txt_djryqygb");
    std::vector<DetailResuleData> intimacy, skill;
    std::string intimacyTitle, skillTitle, goldTitle;
    std::int64_t gold = 0;
    std::int32_t goldItem = 0;
    for (const auto& result : results) {
        if (!result.has_reward() || result.reward().reward_size() == 0) continue;
        // Only the first reward counts; results with none were skipped above, so index 0 exists.
        const auto& first = result.reward().reward(0);
        if (result.eventtype() == static_cast<std::int32_t>(TravelEventType::NPC)) {
            goldTitle = itemName(first.itemid());
            // A value that cannot be parsed drops this result alone, and the sum goes on with the
            // rest.
            const auto value = vell::content::parseInt32(first.value());
            if (!value) {
                vell::core::DebugTool::LogError("QuickTravelRewardsCxtData: gold \"" + first.value() +
                                                "\" is not a 32-bit number; skipped");
                continue;
            }
            // The sum is 64-bit although each value is 32-bit: two values of 2000000000 give
            // 4000000000, which 32 bits with a sign could not hold.
            gold += *value;
            goldItem = first.itemid();
        } else if (result.eventtype() == static_cast<std::int32_t>(TravelEventType::HERO)) {
            // The two items fill the cell differently: 1002 passes the bare value with cItem 1,
            // while 1005 puts its name and a colour tag in front, with cItem 0.
            if (first.itemid() == 1002) {
                intimacyTitle = itemName(1002);
                intimacy.push_back({1, heroIcon(result.heroid()), itemIcon(1002), first.value(), 1});
            } else if (first.itemid() == 1005) {
                skillTitle = itemName(1005);
                skill.push_back({1, heroIcon(result.heroid()), itemIcon(1005),
                                 skillTitle + "[color=4]+" + first.value(), 0});
            }
        }
    }
    const std::string gained = Language::getText("travel_txt_hd");
    auto group = [this](std::int32_t type, std::string title, std::vector<DetailResuleData> cells) {
        QuickResultData data;
        data.type = type;
        data.title = std::move(title);
        *data.eventRewards = std::move(cells);
        quickResults->push_back(std::move(data));
    };
    // Makes a second initData replace the groups instead of adding to them.
    quickResults->clear();
    if (!skill.empty()) group(0, gained + skillTitle, std::move(skill));
    if (!intimacy.empty()) group(0, gained + intimacyTitle, std::move(intimacy));
    if (gold > 0)
        group(1, gained + goldTitle, {{0, itemIcon(goldItem), "", "[color=1]" + std::to_string(gold), 0}});
}

// Sums of 100, 450 and 700 give 194, 416 and 694; 200 falls between the steps and gives none.
std::optional<float> QuickTravelRewardsCxtData::listHeight(float totalHeight) {
    SCRIPT_HOOK_STATIC(QuickTravelRewardsCxtData, listHeight, totalHeight);
    if (totalHeight < 150) return 194.0f;
    if (totalHeight > 300 && totalHeight < 600) return 416.0f;
    if (totalHeight > 600) return 694.0f;
    return std::nullopt;
}
