// The launchers of the street's windows.

#include "game/street/StreetLaunchers.h"

#include <memory>

#include "core/DebugTool.h"
#include "engine/script/MethodHooks.h"
#include "game/street/BuildeCreateCxtData.h"
#include "game/street/BuildeUpStarCxtData.h"
#include "game/street/LoginAddGoldCxtData.h"
#include "game/street/UnLockNewFeaterView.h"
#include "ui/framework/UIMgr.h"

namespace vell::ui {

// The hook stands first in each launcher of this file, so a script replacement can take the place
// of the body. Without one, a new view-model is built for the id on each call.
void showBuildeCreate(UIMgr& ui, int32_t id) {
    SCRIPT_HOOK_AS(UIMgr, showBuildeCreate, ui, id);
    ui.ShowWindow(ViewType::BuildeCreate, withModel(std::make_shared<BuildeCreateCxtData>(id)));
}

void showBuildeUpStar(UIMgr& ui, int32_t buildId) {
    SCRIPT_HOOK_AS(UIMgr, showBuildeUpStar, ui, buildId);
    ui.ShowWindow(ViewType::BuildeUpStar, withModel(std::make_shared<BuildeUpStarCxtData>(buildId)));
}

void showLoginAddGold(UIMgr& ui, const std::string& money, int32_t addTime, std::function<void()> callback) {
    // The hook has to see callback before it is moved into the model below; after that move the
    // local no longer holds a usable value.
    SCRIPT_HOOK_AS(UIMgr, showLoginAddGold, ui, money, addTime, callback);
    core::DebugTool::Log("showLoginAddGold========================");
    ui.ShowWindow(ViewType::LoginAddGold,
                  withModel(std::make_shared<LoginAddGoldCxtData>(money, addTime, std::move(callback))));
}

void showUnLockNewFeaterVeiw(UIMgr& ui, const ExtendRewardData& reward, std::function<void()> callback) {
    SCRIPT_HOOK_AS(UIMgr, showUnLockNewFeaterVeiw, ui, reward, callback);
    auto model = std::make_shared<UnLockBuildingViewCxtData>(reward);
    // The callback must be set while model is still held here, because the next line gives the
    // pointer away to withModel.
    model->closeCallBack = std::move(callback);
    auto data = withModel(std::move(model));
    // Set before the request is moved into ShowWindow; the other launchers here leave this flag at
    // its default.
    data.ignoreAddNavData = true;
    ui.ShowWindow(ViewType::UnLockNewFeater, std::move(data));
}

void showMainTopBar(UIMgr& ui) {
    SCRIPT_HOOK_AS(UIMgr, showMainTopBar, ui);
    ui.ShowWindow(ViewType::GameTopBar, ShowWindowData{});
}
void showMainSceneView(UIMgr& ui) {
    SCRIPT_HOOK_AS(UIMgr, showMainSceneView, ui);
    ui.ShowWindow(ViewType::MainScene, ShowWindowData{});
}
// The hook is the whole body, so without a script replacement the call does nothing. The two
// launchers below work the same way.
void showMyHome(UIMgr& ui) {
    SCRIPT_HOOK_AS(UIMgr, showMyHome, ui);
}
void showShopDetailInfo(UIMgr& ui, int32_t shopId) {
    SCRIPT_HOOK_AS(UIMgr, showShopDetailInfo, ui, shopId);
}
void showBuildeInfo(UIMgr& ui, int32_t id) {
    SCRIPT_HOOK_AS(UIMgr, showBuildeInfo, ui, id);
}

}  // namespace vell::ui
