// The launchers of the items area's windows.

#include "game/items/ItemsLaunchers.h"

#include <memory>

#include "content/resources/ResMgr.h"
#include "engine/script/FormHooks.h"
#include "game/items/BagPackCxtData.h"
#include "game/items/ComposeItemCxtData.h"
#include "game/items/GetNewSuitViewCxtData.h"
#include "game/items/GetRewardViewCxtData.h"
#include "game/items/ItemDialogsCxtData.h"
#include "game/items/ItemInfoViewCxtData.h"
#include "game/items/NoEnoughItemCxtData.h"
#include "net/messages/login.pb.h"
#include "ui/framework/UIMgr.h"

namespace vell::ui {

// The hook macros with FORM in their name are used for launchers that have overloads, the plain
// ones for names with a single form. A new overload has to follow that. The nullptr is the empty
// callback.
void showRewardsItemView(UIMgr& ui, const moraline::RewardListMsg& rewards) {
    SCRIPT_HOOK_FORM_AS(UIMgr, showRewardsItemView, ui, rewards);
    ui.ShowWindow(ViewType::GetReward, withModel(std::make_shared<GetRewardViewCxtData>(rewards, nullptr)));
}

void showRewardsItemView_Max(UIMgr& ui, const moraline::RewardListMsg& rewards) {
    SCRIPT_HOOK_AS(UIMgr, showRewardsItemView_Max, ui, rewards);
    auto model = std::make_shared<GetRewardViewCxtData>(rewards, nullptr);
    // Set before ShowWindow, because the model is moved into the request there and can't be
    // reached through this pointer afterwards.
    model->soundUrl = std::string(content::ResMgr::gameSpecAwardMaxSoundURL);
    ui.ShowWindow(ViewType::GetReward, withModel(std::move(model)));
}

// The callback is taken by value and moved into the model only after the hook has been passed it.
void showRewardsItemView(UIMgr& ui, const moraline::RewardListMsg& rewards, std::function<void()> callback) {
    SCRIPT_HOOK_FORM_AS(UIMgr, showRewardsItemView, ui, rewards, callback);
    ui.ShowWindow(ViewType::GetReward,
                  withModel(std::make_shared<GetRewardViewCxtData>(rewards, std::move(callback))));
}

// A string literal picks this overload, since it can't become a std::function.
void showRewardsItemView(UIMgr& ui, const moraline::RewardListMsg& rewards, const std::string& msg) {
    SCRIPT_HOOK_FORM_AS(UIMgr, showRewardsItemView, ui, rewards, msg);
    auto model = std::make_shared<GetRewardViewCxtData>(rewards, nullptr);
    model->msg = msg;
    // Set together with msg only in this form; the other reward launchers leave uiCtype at the
    // model's default.
    model->uiCtype = 1;
    ui.ShowWindow(ViewType::GetReward, withModel(std::move(model)));
}

void showItemDetailView(UIMgr& ui, int32_t itemId, engine::runtime::Vec2 pos, ToolTipDir dir) {
    SCRIPT_HOOK_AS(UIMgr, showItemDetailView, ui, itemId, pos, dir);
    // An id without a config row still opens the tip, with headings only. pos is passed on
    // unchanged, so it has to be global already, as ItemLoader::tipPoint returns it.
    auto model = std::make_shared<ItemInfoViewCxtData>(itemId);
    model->pos = pos;
    model->dir = dir;
    ui.ShowWindow(ViewType::ItemDetail, withModel(std::move(model), true));
}

// Passes nullopt for the reward list, which is not the same as an empty list.
void showGetNewSuitView(UIMgr& ui, int32_t suitId) {
    SCRIPT_HOOK_FORM_AS(UIMgr, showGetNewSuitView, ui, suitId);
    ui.ShowWindow(ViewType::GetNewSuit,
                  withModel(std::make_shared<GetNewSuitViewCxtData>(suitId, std::nullopt)));
}

// Passes the list on even if it is empty; a caller without one uses the shorter form.
void showGetNewSuitView(UIMgr& ui, int32_t suitId, const std::vector<int32_t>& rewardList) {
    SCRIPT_HOOK_FORM_AS(UIMgr, showGetNewSuitView, ui, suitId, rewardList);
    ui.ShowWindow(ViewType::GetNewSuit,
                  withModel(std::make_shared<GetNewSuitViewCxtData>(suitId, rewardList)));
}

void showItemPack(UIMgr& ui) {
    SCRIPT_HOOK_AS(UIMgr, showItemPack, ui);
    ui.ShowWindow(ViewType::Bag, withModel(std::make_shared<BagPackCxtData>()));
}

void showComposeItemView(UIMgr& ui, int64_t itemId) {
    SCRIPT_HOOK_AS(UIMgr, showComposeItemView, ui, itemId);
    ui.ShowWindow(ViewType::ComposeItem, withModel(std::make_shared<ComposeItemCxtData>(itemId)));
}

// Takes only the id; the model is built from that, and no callback is involved.
void showNotEnoughRes(UIMgr& ui, int64_t itemId) {
    SCRIPT_HOOK_AS(UIMgr, showNotEnoughRes, ui, itemId);
    ui.ShowWindow(ViewType::NotEnoughRes, withModel(std::make_shared<NoEnoughItemCxtData>(itemId)));
}

// needNum is text because it goes straight into the tip. With item id 2 it is put into money
// format first, as is the owned count.
void showSureUseItemVeiw(UIMgr& ui, int32_t itemID, const std::string& needNum, const std::string& title,
                         const std::string& tips, core::Callback<> clickok) {
    SCRIPT_HOOK_FORM_AS(UIMgr, showSureUseItemVeiw, ui, itemID, needNum, title, tips, clickok);
    // The hook line above is passed clickok too, so the move has to stay behind it.
    ui.ShowWindow(ViewType::SureUseItem, withModel(std::make_shared<SureUseItemCxtData>(
                                             itemID, needNum, title, tips, std::move(clickok))));
}

// This form is for tips that contain {2}. With the shorter one that mark would remain in the text.
void showSureUseItemVeiw(UIMgr& ui, int32_t itemID, const std::string& needNum, const std::string& title,
                         const std::string& tips, const std::string& target, core::Callback<> clickok) {
    SCRIPT_HOOK_FORM_AS(UIMgr, showSureUseItemVeiw, ui, itemID, needNum, title, tips, target, clickok);
    ui.ShowWindow(ViewType::SureUseItem, withModel(std::make_shared<SureUseItemCxtData>(
                                             itemID, needNum, title, tips, target, std::move(clickok))));
}

// The dialog opens even if the player owns none of the item: the model then has the state Close
// and a count of 0.
void showUseItemView(UIMgr& ui, int32_t itemId, core::Callback<long> callback) {
    SCRIPT_HOOK_AS(UIMgr, showUseItemView, ui, itemId, callback);
    ui.ShowWindow(ViewType::UseItem,
                  withModel(std::make_shared<UseItemCxtData>(itemId, std::move(callback))));
}

// Lists the items of that type found in the bag. If there are none, the window is still shown with
// an empty list.
void showSelecteItem(UIMgr& ui, vellGameData::ItemType type, core::Callback<long> callback) {
    SCRIPT_HOOK_FORM_AS(UIMgr, showSelecteItem, ui, type, callback);
    ui.ShowWindow(ViewType::SelecteItem,
                  withModel(std::make_shared<SelecteItemCxtData>(type, std::move(callback))));
}

// Limits the choice to the given config rows, of which only those with a bag record appear. Order
// and repeats are kept as given.
void showSelecteItem(UIMgr& ui, const std::vector<vellGameData::TC_ITEM>& rows,
                     core::Callback<long> callback) {
    SCRIPT_HOOK_FORM_AS(UIMgr, showSelecteItem, ui, rows, callback);
    ui.ShowWindow(ViewType::SelecteItem,
                  withModel(std::make_shared<SelecteItemCxtData>(rows, std::move(callback))));
}

// needNum may be nullopt, and the model's num is then nullopt as well; "3" is shown as "+3".
// Unlike in the confirm-spend dialog, tips is used as it stands, without replacing marks, and gold
// is not put into money format.
void showReturnItemView(UIMgr& ui, int32_t itemID, const std::optional<std::string>& needNum,
                        const std::string& title, const std::string& tips, core::Callback<> clickok) {
    SCRIPT_HOOK_AS(UIMgr, showReturnItemView, ui, itemID, needNum, title, tips, clickok);
    ui.ShowWindow(ViewType::ReturnItem, withModel(std::make_shared<ReturnItemCxtData>(
                                            itemID, needNum, title, tips, std::move(clickok))));
}

void showRewardBoxInfolView(UIMgr& ui, const std::vector<ActiveRewardData>& list) {
    SCRIPT_HOOK_AS(UIMgr, showRewardBoxInfolView, ui, list);
    // The address is needed only while the model is being built. The model copies the entries, so
    // the caller's vector may go away as soon as this returns.
    ui.ShowWindow(ViewType::RewardBoxInfo, withModel(std::make_shared<RewardBoxInfoViewCxtData>(&list)));
}

void showSkinPeeler(UIMgr& ui) {
    // The hook is the whole body: it is what lets a script supply the behaviour, so it has to stay
    // although nothing follows it.
    SCRIPT_HOOK_AS(UIMgr, showSkinPeeler, ui);
}
void DestroyClothes(UIMgr& ui) {
    SCRIPT_HOOK_AS(UIMgr, DestroyClothes, ui);
    // Names both windows in one call, so callers don't need to know which of the two is open.
    ui.DestroyWindow({ViewType::FixClothes, ViewType::ClothesPack});
}

}  // namespace vell::ui
