// The launchers of the items area's windows.

#include <memory>

#include "engine/script/MethodHooks.h"
#include "game/items/ToolTipDir.h"
#include "net/messages/login.pb.h"
#include "ui/framework/UIMgr.h"

namespace vell::ui {

void UIMgr::showRewardsItemView(const moraline::RewardListMsg& rewards) {
    (void)rewards;
    ShowWindow(ViewType::GetReward, ShowWindowData{});
}

void UIMgr::showRewardsItemView_Max(const moraline::RewardListMsg& rewards) {
    SCRIPT_HOOK(UIMgr, showRewardsItemView_Max, rewards);
    ShowWindow(ViewType::GetReward, ShowWindowData{});
}

void UIMgr::showRewardsItemView(const moraline::RewardListMsg& rewards, std::function<void()> callback) {
    (void)rewards, (void)callback;
    ShowWindow(ViewType::GetReward, ShowWindowData{});
}

void UIMgr::showRewardsItemView(const moraline::RewardListMsg& rewards, const std::string& msg) {
    (void)rewards, (void)msg;
    ShowWindow(ViewType::GetReward, ShowWindowData{});
}

void UIMgr::showItemDetailView(int32_t itemId, engine::runtime::Vec2 pos, ToolTipDir dir) {
    SCRIPT_HOOK(UIMgr, showItemDetailView, itemId, pos, dir);
    ShowWindow(ViewType::ItemDetail, ShowWindowData{});
}

void UIMgr::showGetNewSuitView(int32_t suitId) {
    (void)suitId;
    ShowWindow(ViewType::GetNewSuit, ShowWindowData{});
}

void UIMgr::showGetNewSuitView(int32_t suitId, const std::vector<int32_t>& rewardList) {
    (void)suitId, (void)rewardList;
    ShowWindow(ViewType::GetNewSuit, ShowWindowData{});
}

}  // namespace vell::ui
