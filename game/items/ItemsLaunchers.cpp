// The launchers of the items area's windows.

#include <memory>

#include "content/resources/ResMgr.h"
#include "engine/script/MethodHooks.h"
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

void UIMgr::showRewardsItemView(const moraline::RewardListMsg& rewards) {
    ShowWindow(ViewType::GetReward, withModel(std::make_shared<GetRewardViewCxtData>(rewards, nullptr)));
}

void UIMgr::showRewardsItemView_Max(const moraline::RewardListMsg& rewards) {
    SCRIPT_HOOK(UIMgr, showRewardsItemView_Max, rewards);
    auto model = std::make_shared<GetRewardViewCxtData>(rewards, nullptr);
    model->soundUrl = std::string(content::ResMgr::gameSpecAwardMaxSoundURL);
    ShowWindow(ViewType::GetReward, withModel(std::move(model)));
}

void UIMgr::showRewardsItemView(const moraline::RewardListMsg& rewards, std::function<void()> callback) {
    ShowWindow(ViewType::GetReward,
               withModel(std::make_shared<GetRewardViewCxtData>(rewards, std::move(callback))));
}

void UIMgr::showRewardsItemView(const moraline::RewardListMsg& rewards, const std::string& msg) {
    auto model = std::make_shared<GetRewardViewCxtData>(rewards, nullptr);
    model->msg = msg;
    model->uiCtype = 1;
    ShowWindow(ViewType::GetReward, withModel(std::move(model)));
}

void UIMgr::showItemDetailView(int32_t itemId, engine::runtime::Vec2 pos, ToolTipDir dir) {
    SCRIPT_HOOK(UIMgr, showItemDetailView, itemId, pos, dir);
    auto model = std::make_shared<ItemInfoViewCxtData>(itemId);
    model->pos = pos;
    model->dir = dir;
    ShowWindow(ViewType::ItemDetail, withModel(std::move(model), true));
}

void UIMgr::showGetNewSuitView(int32_t suitId) {
    ShowWindow(ViewType::GetNewSuit,
               withModel(std::make_shared<GetNewSuitViewCxtData>(suitId, std::nullopt)));
}

void UIMgr::showGetNewSuitView(int32_t suitId, const std::vector<int32_t>& rewardList) {
    ShowWindow(ViewType::GetNewSuit, withModel(std::make_shared<GetNewSuitViewCxtData>(suitId, rewardList)));
}

void UIMgr::showItemPack() {
    SCRIPT_HOOK(UIMgr, showItemPack);
    ShowWindow(ViewType::Bag, withModel(std::make_shared<BagPackCxtData>()));
}

void UIMgr::showComposeItemView(int64_t itemId) {
    SCRIPT_HOOK(UIMgr, showComposeItemView, itemId);
    ShowWindow(ViewType::ComposeItem, withModel(std::make_shared<ComposeItemCxtData>(itemId)));
}

void UIMgr::showNotEnoughRes(int64_t itemId) {
    SCRIPT_HOOK(UIMgr, showNotEnoughRes, itemId);
    ShowWindow(ViewType::NotEnoughRes, withModel(std::make_shared<NoEnoughItemCxtData>(itemId)));
}

void UIMgr::showSureUseItemVeiw(int32_t itemID, const std::string& needNum, const std::string& title,
                                const std::string& tips, core::Callback<> clickok) {
    ShowWindow(ViewType::SureUseItem, withModel(std::make_shared<SureUseItemCxtData>(
                                          itemID, needNum, title, tips, std::move(clickok))));
}

void UIMgr::showSureUseItemVeiw(int32_t itemID, const std::string& needNum, const std::string& title,
                                const std::string& tips, const std::string& target,
                                core::Callback<> clickok) {
    ShowWindow(ViewType::SureUseItem, withModel(std::make_shared<SureUseItemCxtData>(
                                          itemID, needNum, title, tips, target, std::move(clickok))));
}

void UIMgr::showUseItemView(int32_t itemId, core::Callback<long> callback) {
    SCRIPT_HOOK(UIMgr, showUseItemView, itemId, callback);
    ShowWindow(ViewType::UseItem, withModel(std::make_shared<UseItemCxtData>(itemId, std::move(callback))));
}

void UIMgr::showSelecteItem(vellGameData::ItemType type, core::Callback<long> callback) {
    ShowWindow(ViewType::SelecteItem,
               withModel(std::make_shared<SelecteItemCxtData>(type, std::move(callback))));
}

void UIMgr::showSelecteItem(const std::vector<vellGameData::TC_ITEM>& rows, core::Callback<long> callback) {
    ShowWindow(ViewType::SelecteItem,
               withModel(std::make_shared<SelecteItemCxtData>(rows, std::move(callback))));
}

void UIMgr::showReturnItemView(int32_t itemID, const std::optional<std::string>& needNum,
                               const std::string& title, const std::string& tips, core::Callback<> clickok) {
    SCRIPT_HOOK(UIMgr, showReturnItemView, itemID, needNum, title, tips, clickok);
    ShowWindow(ViewType::ReturnItem, withModel(std::make_shared<ReturnItemCxtData>(
                                         itemID, needNum, title, tips, std::move(clickok))));
}

void UIMgr::showRewardBoxInfolView(const std::vector<ActiveRewardData>& list) {
    SCRIPT_HOOK(UIMgr, showRewardBoxInfolView, list);
    ShowWindow(ViewType::RewardBoxInfo, withModel(std::make_shared<RewardBoxInfoViewCxtData>(&list)));
}

}  // namespace vell::ui
