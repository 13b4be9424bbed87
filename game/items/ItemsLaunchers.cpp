// The launchers of the items area's windows.

#include <memory>

#include "content/resources/ResMgr.h"
#include "engine/script/MethodHooks.h"
#include "game/items/GetNewSuitViewCxtData.h"
#include "game/items/GetRewardViewCxtData.h"
#include "game/items/ItemInfoViewCxtData.h"
#include "net/messages/login.pb.h"
#include "ui/framework/UIMgr.h"

namespace vell::ui {

namespace {

ShowWindowData withModel(std::shared_ptr<BaseWindowContextData> model, bool ignoreAddNavData = false) {
    ShowWindowData data;
    data.contextData = std::move(model);
    data.ignoreAddNavData = ignoreAddNavData;
    return data;
}

}  // namespace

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

}  // namespace vell::ui
