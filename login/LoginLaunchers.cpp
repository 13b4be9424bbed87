// The launchers of the login screens.

#include "login/LoginLaunchers.h"

#include <memory>

#include "engine/script/MethodHooks.h"
#include "login/AccountInfoCxtData.h"
#include "login/EnterViewCxtData.h"
#include "login/GameCreateRolerCxtData.h"
#include "login/GameMulLanguageCtrlCxtData.h"
#include "login/GameNoticeCxtData.h"
#include "login/GamePrivateCxtData.h"
#include "login/GameServerTermsCxtData.h"
#include "login/GameSettingCxtData.h"
#include "login/LogoutViewCxtData.h"
#include "login/PreLoadViewCxtData.h"
#include "login/SelecteAreaCxtData.h"
#include "login/SoundControlCxtData.h"
#include "ui/framework/UIMgr.h"

namespace vell::ui {

namespace {

// A show request with a new view-model of T, its data initialised.
template <class T>
ShowWindowData withModel() {
    // Every call makes a new model, so a window opened again does not get the model of its earlier
    // showing.
    auto model = std::make_shared<T>();
    // The model is filled before the request is built, so ShowWindow receives it ready to draw. T
    // needs a default constructor and an initData method.
    model->initData();
    // The qualified name picks the withModel declared directly in vell::ui; the template of the
    // same name in this unnamed namespace takes no arguments.
    return vell::ui::withModel(std::move(model));
}

}  // namespace

// A free function has no this, so the hook names UIMgr as the class and is passed the manager
// explicitly. The other launchers follow the same pattern.
void showEnter(UIMgr& ui) {
    SCRIPT_HOOK_AS(UIMgr, showEnter, ui);
    ui.ShowWindow(ViewType::Enter, withModel<EnterViewCxtData>());
}

void showNoticeView(UIMgr& ui) {
    SCRIPT_HOOK_AS(UIMgr, showNoticeView, ui);
    ui.ShowWindow(ViewType::Notice, withModel<GameNoticeCxtData>());
}

// The launcher's name and its window differ: showCreateName opens ViewType::CreateRoler.
void showCreateName(UIMgr& ui) {
    SCRIPT_HOOK_AS(UIMgr, showCreateName, ui);
    ui.ShowWindow(ViewType::CreateRoler, withModel<GameCreateRolerCxtData>());
}

void showSelecteArea(UIMgr& ui) {
    SCRIPT_HOOK_AS(UIMgr, showSelecteArea, ui);
    ui.ShowWindow(ViewType::SelecteArea, withModel<SelecteAreaCxtData>());
}

void showGameSetting(UIMgr& ui) {
    SCRIPT_HOOK_AS(UIMgr, showGameSetting, ui);
    ui.ShowWindow(ViewType::GameSetting, withModel<GameSettingCxtData>());
}

// Shows ViewType::LoginOut with a LogoutViewCxtData, whose initData builds the channel rows before
// the window is requested.
void showLoginOutView(UIMgr& ui) {
    SCRIPT_HOOK_AS(UIMgr, showLoginOutView, ui);
    ui.ShowWindow(ViewType::LoginOut, withModel<LogoutViewCxtData>());
}

void showAccountInfoView(UIMgr& ui) {
    SCRIPT_HOOK_AS(UIMgr, showAccountInfoView, ui);
    ui.ShowWindow(ViewType::AccountInfo, withModel<AccountInfoCxtData>());
}

void showPreLoadView(UIMgr& ui) {
    SCRIPT_HOOK_AS(UIMgr, showPreLoadView, ui);
    auto data = withModel<PreLoadViewCxtData>();
    // Must be set before the request is moved into ShowWindow. No other launcher here touches this
    // flag.
    data.forceClearBackSeqData = true;
    ui.ShowWindow(ViewType::PreLoadView, std::move(data));
}

void showGameSoundSetting(UIMgr& ui) {
    SCRIPT_HOOK_AS(UIMgr, showGameSoundSetting, ui);
    ui.ShowWindow(ViewType::GameSoundSetting, withModel<SoundControlCxtData>());
}

void showGameLanuageSetting(UIMgr& ui) {
    SCRIPT_HOOK_AS(UIMgr, showGameLanuageSetting, ui);
    ui.ShowWindow(ViewType::GameLanguageSetting, withModel<GameMulLanguageCtrlCxtData>());
}

void showGamePrivate(UIMgr& ui) {
    SCRIPT_HOOK_AS(UIMgr, showGamePrivate, ui);
    ui.ShowWindow(ViewType::GamePrivate, withModel<GamePrivateCxtData>());
}

void showGameServerTerms(UIMgr& ui) {
    SCRIPT_HOOK_AS(UIMgr, showGameServerTerms, ui);
    ui.ShowWindow(ViewType::GameServerTerms, withModel<GameServerTermsCxtData>());
}

void showLogin(UIMgr& ui) {
    SCRIPT_HOOK_AS(UIMgr, showLogin, ui);
    // The request is empty: unlike the other windows launched here, the login window gets no
    // view-model.
    ui.ShowWindow(ViewType::Login, ShowWindowData{});
}
void DestroyEnter(UIMgr& ui) {
    SCRIPT_HOOK_AS(UIMgr, DestroyEnter, ui);
    // Both windows go in one call, so the create-role window does not outlive the enter screen it
    // belongs with.
    ui.DestroyWindow({ViewType::Enter, ViewType::CreateRoler});
}

}  // namespace vell::ui
