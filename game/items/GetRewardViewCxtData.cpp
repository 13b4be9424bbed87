/*
 * Sorts a server reward list into cells for the pop-up and ids held back for a window of their
 * own, and later picks the window to open for those ids. initData fills both lists, using
 * IsResItem to decide where each item goes; ShowNextWindow consumes the held-back list after the
 * pop-up is tapped. Item kinds come from the item table, suit membership from the suit table, and
 * ownership from the main role's data at the time of the call.
 */
#include "game/items/GetRewardViewCxtData.h"

#include <algorithm>

#include "content/ProtoDatabase.h"
#include "content/resources/ResMgr.h"
#include "content/tables/ApparelRows.h"
#include "content/tables/ItemRows.h"
#include "content/tables/TC_APPAREL_SUIT.pb.h"
#include "core/DebugTool.h"
#include "core/Language.h"
#include "engine/script/MethodHooks.h"
#include "game/items/ItemsLaunchers.h"
#include "model/AreaHooks.h"
#include "model/BagDataMgr.h"
#include "model/MainRolerDataMgr.h"
#include "net/ServerNumbers.h"
#include "ui/framework/UIMgr.h"

using vell::core::DebugTool;
using vellGameData::ItemType;

namespace {

// An id without an item row counts as `other`, so ShowNextWindow handles it in its default branch.
std::int32_t kindOf(std::int32_t itemId) {
    const auto* row = BagDataMgr::getConfig(itemId);
    return row ? row->item_type() : static_cast<std::int32_t>(ItemType::other);
}

}  // namespace

GetRewardViewCxtData::GetRewardViewCxtData(const moraline::RewardListMsg& itemData,
                                           std::function<void()> callback) {
    initData(itemData, std::move(callback));
}

void GetRewardViewCxtData::initData(const moraline::RewardListMsg& itemData, std::function<void()> callback) {
    SCRIPT_HOOK(GetRewardViewCxtData, initData, itemData, callback);
    soundUrl = std::string(vell::content::ResMgr::gameSpecAwardMinSoundURL);
    // Both lists are emptied first, so a second initData on the same model does not add to the
    // earlier rewards. The vector is cleared in place and the shared pointer stays the same.
    rewardItemList->clear();
    recordList.clear();
    for (const auto& reward : itemData.reward()) {
        const auto* row = BagDataMgr::getConfig(reward.itemid());
        if (!row) {
            // One unknown id loses its cell; the rest of the list still shows.
            DebugTool::LogError("reward item " + std::to_string(reward.itemid()) + " has no item row");
            continue;
        }
        // A count that is no amount (negative, no number) loses its cell too.
        if (!vell::core::server::amount("reward item " + std::to_string(reward.itemid()), reward.value()))
            continue;
        // An item lands in exactly one list: a held-back hero gets no cell here, only its id in
        // recordList, and its count is not kept.
        if (IsResItem(reward.itemid(), row->item_type())) {
            recordList.push_back(reward.itemid());
            continue;
        }
        rewardItemList->push_back(
            {std::to_string(reward.itemid()), vellGameData::itemIcon(*row), 0, reward.value()});
    }
    txt_getReward = vell::core::Language::getText("txt_gxhd");
    txt_close = vell::core::Language::getText("txt_djryqygb");
    closeCallBack = std::move(callback);
}

std::int32_t GetRewardViewCxtData::suitOfApparel(std::int32_t apparelId) {
    SCRIPT_HOOK_STATIC(GetRewardViewCxtData, suitOfApparel, apparelId);
    std::int32_t suit = 0;
    if (const auto* rows =
            vell::content::ProtoDatabase::getInstance().GetData<vellGameData::TC_APPAREL_SUIT>())
        for (const auto& row : *rows) {
            // The loop does not stop at a match, so a later row wins: if rows 3 and 8 both list
            // the piece, the result is 8.
            const auto pieces = vellGameData::apparelList(row);
            if (pieces && std::find(pieces->begin(), pieces->end(), apparelId) != pieces->end())
                suit = row.id();
        }
    return suit;
}

bool GetRewardViewCxtData::IsResItem(std::int32_t itemId, std::int32_t type) {
    SCRIPT_HOOK_STATIC(GetRewardViewCxtData, IsResItem, itemId, type);
    switch (static_cast<ItemType>(type)) {
        case ItemType::HERO:
        case ItemType::PET:
        case ItemType::Suit:
            return true;
        // Apparel is held back only when the role now owns each piece of its suit. With pieces 11,
        // 12 and 13 and only 11 and 12 owned, the check fails at 13 and the reward is shown as a
        // plain cell.
        case ItemType::APPERAL: {
            const std::int32_t suit = suitOfApparel(itemId);
            const auto* roles = MainRolerDataMgr::getInstance();
            if (suit == 0 || !roles) return false;
            for (std::int32_t piece : MainRolerDataMgr::getSuitApparelList(suit)) {
                // A piece can have a record with a count of zero, which is treated as not owned.
                const auto* owned = roles->getAppareData(piece);
                if (!owned || owned->num() <= 0) return false;
            }
            return true;
        }
        default:
            return false;
    }
}

void GetRewardViewCxtData::ShowNextWindow(std::vector<std::int32_t>& rewardList) {
    SCRIPT_HOOK_STATIC(GetRewardViewCxtData, ShowNextWindow, rewardList);
    auto* ui = vell::ui::UIMgr::getInstance();
    for (std::int32_t id : rewardList) DebugTool::Log("item ID : " + std::to_string(id));
    // With several ids, one window at most opens here: the first suit's, which is also given the
    // whole list. For a hero 7, a suit 40 and a pet 9, that is the window of suit 40.
    if (ui && rewardList.size() > 1) {
        auto suit = std::find_if(rewardList.begin(), rewardList.end(), [](std::int32_t id) {
            return kindOf(id) == static_cast<std::int32_t>(ItemType::Suit);
        });
        if (suit != rewardList.end()) showGetNewSuitView(*ui, *suit, rewardList);
    } else if (ui && rewardList.size() == 1) {
        const std::int32_t id = rewardList.front();
        switch (static_cast<ItemType>(kindOf(id))) {
            case ItemType::HERO:
                // The hook may be unset, in which case no window opens for the hero; the pet
                // branch works the same way.
                if (const auto& show = AreaHooks::current().showNewHero) show(id);
                break;
            case ItemType::PET:
                if (const auto& show = AreaHooks::current().showNewPet) show(id);
                break;
            case ItemType::Suit:
                showGetNewSuitView(*ui, id);
                break;
            default:
                // IsResItem held this id back as a suit-completing piece, so the window is opened
                // for the suit's id and not the piece's.
                if (const std::int32_t suitId = suitOfApparel(id); suitId != 0)
                    showGetNewSuitView(*ui, suitId);
                else
                    DebugTool::Log("找不到当前服饰套装,服饰id 是 :" + std::to_string(id));
        }
    }
    // Runs whether or not a window opened, and empties the caller's own list, so the same ids are
    // not handled twice.
    rewardList.clear();
}
