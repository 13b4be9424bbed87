// The launchers of the main role's windows.

#include <memory>

#include "engine/script/MethodHooks.h"
#include "game/street/ChangeHeadIconViewCxtData.h"
#include "game/street/MainRolerInfoViewCxtData.h"
#include "game/street/MainRolerReNameCxtData.h"
#include "game/street/MainRolerUpGradeCxtData.h"
#include "game/street/PlayerInfoViewCxtData.h"
#include "ui/framework/UIMgr.h"

namespace vell::ui {

namespace {

ShowWindowData withModel(std::shared_ptr<BaseWindowContextData> model) {
    model->initData();
    ShowWindowData data;
    data.contextData = std::move(model);
    return data;
}

}  // namespace

void UIMgr::showMainRolerView() {
    SCRIPT_HOOK(UIMgr, showMainRolerView);
    ShowWindow(ViewType::MainRoler, withModel(std::make_shared<MainRolerInfoViewCxtData>()));
}

void UIMgr::showMainRolerReNameView() {
    SCRIPT_HOOK(UIMgr, showMainRolerReNameView);
    ShowWindow(ViewType::MainRolerReName, withModel(std::make_shared<MainRolerReNameCxtData>()));
}

void UIMgr::showMainRolerUpGradeView(std::function<void()> callback) {
    SCRIPT_HOOK(UIMgr, showMainRolerUpGradeView, callback);
    ShowWindow(ViewType::MainRolerUpGrade,
               withModel(std::make_shared<MainRolerUpGradeCxtData>(std::move(callback))));
}

void UIMgr::showChangeHeadIconView() {
    SCRIPT_HOOK(UIMgr, showChangeHeadIconView);
    ShowWindow(ViewType::ChangeHeadIcon, withModel(std::make_shared<ChangeHeadIconViewCxtData>()));
}

void UIMgr::showPlayerInfoUI(const moraline::UserShowData& info) {
    SCRIPT_HOOK(UIMgr, showPlayerInfoUI, info);
    ShowWindow(ViewType::PlayerInfoView, withModel(std::make_shared<PlayerInfoViewCxtData>(info)));
}

}  // namespace vell::ui
