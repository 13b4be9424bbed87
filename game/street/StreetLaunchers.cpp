// The launchers of the street's windows.

#include <memory>

#include "engine/script/MethodHooks.h"
#include "game/street/BuildeCreateCxtData.h"
#include "game/street/BuildeUpStarCxtData.h"
#include "game/street/LoginAddGoldCxtData.h"
#include "game/street/UnLockNewFeaterView.h"
#include "ui/framework/UIMgr.h"

namespace vell::ui {

void UIMgr::showBuildeCreate(int32_t id) {
    SCRIPT_HOOK(UIMgr, showBuildeCreate, id);
    ShowWindow(ViewType::BuildeCreate, withModel(std::make_shared<BuildeCreateCxtData>(id)));
}

void UIMgr::showBuildeUpStar(int32_t buildId) {
    SCRIPT_HOOK(UIMgr, showBuildeUpStar, buildId);
    ShowWindow(ViewType::BuildeUpStar, withModel(std::make_shared<BuildeUpStarCxtData>(buildId)));
}

void UIMgr::showLoginAddGold(const std::string& money, int32_t addTime, std::function<void()> callback) {
    SCRIPT_HOOK(UIMgr, showLoginAddGold, money, addTime, callback);
    ShowWindow(ViewType::LoginAddGold,
               withModel(std::make_shared<LoginAddGoldCxtData>(money, addTime, std::move(callback))));
}

void UIMgr::showUnLockNewFeaterVeiw(const ExtendRewardData& reward, std::function<void()> callback) {
    SCRIPT_HOOK(UIMgr, showUnLockNewFeaterVeiw, reward, callback);
    auto model = std::make_shared<UnLockBuildingViewCxtData>(reward);
    model->closeCallBack = std::move(callback);
    auto data = withModel(std::move(model));
    data.ignoreAddNavData = true;
    ShowWindow(ViewType::UnLockNewFeater, std::move(data));
}

}  // namespace vell::ui
