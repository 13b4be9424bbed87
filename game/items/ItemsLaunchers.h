#pragma once
// The launchers of the area: each builds a show request (and view-model) and shows one window.

#include "ui/framework/UIMgr.h"

namespace moraline {
class RewardListMsg;
}  // namespace moraline
namespace vellGameData {
class TC_ITEM;
enum class ItemType : int32_t;
}  // namespace vellGameData
struct ActiveRewardData;
enum class ToolTipDir : int32_t;

namespace vell::ui {

// Destroys the dress-up windows.
void DestroyClothes(UIMgr& ui);
// Launchers that do nothing, for scripts to replace.
void showSkinPeeler(UIMgr& ui);
// Items launchers (game/items/ItemsLaunchers.cpp)
// The reward pop-up of a granted list: plain, with the louder sound, with a callback run once it
// has closed, with a message line.
void showRewardsItemView(UIMgr& ui, const moraline::RewardListMsg& rewards);
void showRewardsItemView_Max(UIMgr& ui, const moraline::RewardListMsg& rewards);
void showRewardsItemView(UIMgr& ui, const moraline::RewardListMsg& rewards, std::function<void()> callback);
void showRewardsItemView(UIMgr& ui, const moraline::RewardListMsg& rewards, const std::string& msg);
// The tip of an item pointing at pos (global) from above or below.
void showItemDetailView(UIMgr& ui, int32_t itemId, engine::runtime::Vec2 pos, ToolTipDir dir);
// The new-suit pop-up; with the held-back ids of a reward list its OK leads on to their hero.
void showGetNewSuitView(UIMgr& ui, int32_t suitId);
void showGetNewSuitView(UIMgr& ui, int32_t suitId, const std::vector<int32_t>& rewardList);
// The bag, the composition dialog of a recipe, the not-enough dialog of an item.
void showItemPack(UIMgr& ui);
void showComposeItemView(UIMgr& ui, int64_t itemId);
void showNotEnoughRes(UIMgr& ui, int64_t itemId);
// The confirm-spend dialog (tips: {0} the item's name, {1} needNum, {2} target), the use-count
// dialog, the item-select dialog of a kind or of config rows, the returned-item dialog and the
// reward-box preview; each hands the player's answer to its callback.
void showSureUseItemVeiw(UIMgr& ui, int32_t itemID, const std::string& needNum, const std::string& title,
                         const std::string& tips, core::Callback<> clickok);
void showSureUseItemVeiw(UIMgr& ui, int32_t itemID, const std::string& needNum, const std::string& title,
                         const std::string& tips, const std::string& target, core::Callback<> clickok);
void showUseItemView(UIMgr& ui, int32_t itemId, core::Callback<long> callback);
void showSelecteItem(UIMgr& ui, vellGameData::ItemType type, core::Callback<long> callback);
void showSelecteItem(UIMgr& ui, const std::vector<vellGameData::TC_ITEM>& rows,
                     core::Callback<long> callback);
void showReturnItemView(UIMgr& ui, int32_t itemID, const std::optional<std::string>& needNum,
                        const std::string& title, const std::string& tips, core::Callback<> clickok);
void showRewardBoxInfolView(UIMgr& ui, const std::vector<ActiveRewardData>& list);
// Dress-up launchers (game/items/dress/DressLaunchers.cpp)
// The dress-up window, the wardrobe, the suit detail dialog of a suit id, the try-on of the suit
// of an apparel id (-1: the avatar in default pieces), the detail dialog of an apparel piece or
// any item (show: the owned count is shown).
void showFixClothesView(UIMgr& ui);
void showClothPackView(UIMgr& ui);
void showClothesSuitView(UIMgr& ui, int32_t suitId);
void showClothinglView(UIMgr& ui, int32_t apparelId);
void showClothesItemDetailView(UIMgr& ui, int32_t itemId, bool show);

}  // namespace vell::ui
