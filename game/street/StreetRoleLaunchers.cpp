// The launchers of the main role's windows.

#include <memory>

#include "engine/script/MethodHooks.h"
#include "game/street/ChangeHeadIconViewCxtData.h"
#include "game/street/MainRolerInfoViewCxtData.h"
#include "game/street/MainRolerReNameCxtData.h"
#include "game/street/MainRolerUpGradeCxtData.h"
#include "game/street/PlayerInfoViewCxtData.h"
#include "game/street/StreetLaunchers.h"
#include "ui/framework/UIMgr.h"

namespace vell::ui {

namespace {

// A show request with `model`, its data initialised.
ShowWindowData withInitialisedModel(std::shared_ptr<BaseWindowContextData> model) {
    // The data is initialised before the request exists, so ShowWindow receives a filled model;
    // initData is virtual, so the derived class's version runs through the base pointer. model
    // must not be null, and it is used here before the next line moves it away.
    model->initData();
    return withModel(std::move(model));
}

}  // namespace

void showMainRolerView(UIMgr& ui) {
    SCRIPT_HOOK_AS(UIMgr, showMainRolerView, ui);
    // Builds a new model on each call, so nothing from an earlier showing of the window is carried
    // over.
    ui.ShowWindow(ViewType::MainRoler, withInitialisedModel(std::make_shared<MainRolerInfoViewCxtData>()));
}

void showMainRolerReNameView(UIMgr& ui) {
    SCRIPT_HOOK_AS(UIMgr, showMainRolerReNameView, ui);
    ui.ShowWindow(ViewType::MainRolerReName,
                  withInitialisedModel(std::make_shared<MainRolerReNameCxtData>()));
}

void showMainRolerUpGradeView(UIMgr& ui, std::function<void()> callback) {
    // The hook gets callback while it is still intact; the call below then moves it into the
    // model, which owns it from there on.
    SCRIPT_HOOK_AS(UIMgr, showMainRolerUpGradeView, ui, callback);
    ui.ShowWindow(ViewType::MainRolerUpGrade,
                  withInitialisedModel(std::make_shared<MainRolerUpGradeCxtData>(std::move(callback))));
}

void showChangeHeadIconView(UIMgr& ui) {
    SCRIPT_HOOK_AS(UIMgr, showChangeHeadIconView, ui);
    ui.ShowWindow(ViewType::ChangeHeadIcon,
                  withInitialisedModel(std::make_shared<ChangeHeadIconViewCxtData>()));
}

void showPlayerInfoUI(UIMgr& ui, const moraline::UserShowData& info) {
    SCRIPT_HOOK_AS(UIMgr, showPlayerInfoUI, ui, info);
    // The model is built from info and initialised before this call returns, so its initData can
    // already work with the player's data.
    ui.ShowWindow(ViewType::PlayerInfoView,
                  withInitialisedModel(std::make_shared<PlayerInfoViewCxtData>(info)));
}

}  // namespace vell::ui
