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

// A show request with `model`, its data initialised.
ShowWindowData withInitialisedModel(std::shared_ptr<BaseWindowContextData> model) {
    model->initData();
    return withModel(std::move(model));
}

}  // namespace

void UIMgr::showMainRolerView() {
    SCRIPT_HOOK(UIMgr, showMainRolerView);
    ShowWindow(ViewType::MainRoler, withInitialisedModel(std::make_shared<MainRolerInfoViewCxtData>()));
}

void UIMgr::showMainRolerReNameView() {
    SCRIPT_HOOK(UIMgr, showMainRolerReNameView);
    ShowWindow(ViewType::MainRolerReName, withInitialisedModel(std::make_shared<MainRolerReNameCxtData>()));
}

void UIMgr::showMainRolerUpGradeView(std::function<void()> callback) {
    SCRIPT_HOOK(UIMgr, showMainRolerUpGradeView, callback);
    ShowWindow(ViewType::MainRolerUpGrade,
               withInitialisedModel(std::make_shared<MainRolerUpGradeCxtData>(std::move(callback))));
}

void UIMgr::showChangeHeadIconView() {
    SCRIPT_HOOK(UIMgr, showChangeHeadIconView);
    ShowWindow(ViewType::ChangeHeadIcon, withInitialisedModel(std::make_shared<ChangeHeadIconViewCxtData>()));
}

void UIMgr::showPlayerInfoUI(const moraline::UserShowData& info) {
    SCRIPT_HOOK(UIMgr, showPlayerInfoUI, info);
    ShowWindow(ViewType::PlayerInfoView, withInitialisedModel(std::make_shared<PlayerInfoViewCxtData>(info)));
}

}  // namespace vell::ui
