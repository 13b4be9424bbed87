// The launchers of the login screens.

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
    auto model = std::make_shared<T>();
    model->initData();
    return vell::ui::withModel(std::move(model));
}

}  // namespace

void UIMgr::showEnter() {
    SCRIPT_HOOK(UIMgr, showEnter);
    ShowWindow(ViewType::Enter, withModel<EnterViewCxtData>());
}

void UIMgr::showNoticeView() {
    SCRIPT_HOOK(UIMgr, showNoticeView);
    ShowWindow(ViewType::Notice, withModel<GameNoticeCxtData>());
}

void UIMgr::showCreateName() {
    SCRIPT_HOOK(UIMgr, showCreateName);
    ShowWindow(ViewType::CreateRoler, withModel<GameCreateRolerCxtData>());
}

void UIMgr::showSelecteArea() {
    SCRIPT_HOOK(UIMgr, showSelecteArea);
    ShowWindow(ViewType::SelecteArea, withModel<SelecteAreaCxtData>());
}

void UIMgr::showGameSetting() {
    SCRIPT_HOOK(UIMgr, showGameSetting);
    ShowWindow(ViewType::GameSetting, withModel<GameSettingCxtData>());
}

void UIMgr::showLoginOutView() {
    SCRIPT_HOOK(UIMgr, showLoginOutView);
    ShowWindow(ViewType::LoginOut, withModel<LogoutViewCxtData>());
}

void UIMgr::showAccountInfoView() {
    SCRIPT_HOOK(UIMgr, showAccountInfoView);
    ShowWindow(ViewType::AccountInfo, withModel<AccountInfoCxtData>());
}

void UIMgr::showPreLoadView() {
    SCRIPT_HOOK(UIMgr, showPreLoadView);
    auto data = withModel<PreLoadViewCxtData>();
    data.forceClearBackSeqData = true;
    ShowWindow(ViewType::PreLoadView, std::move(data));
}

void UIMgr::showGameSoundSetting() {
    SCRIPT_HOOK(UIMgr, showGameSoundSetting);
    ShowWindow(ViewType::GameSoundSetting, withModel<SoundControlCxtData>());
}

void UIMgr::showGameLanuageSetting() {
    SCRIPT_HOOK(UIMgr, showGameLanuageSetting);
    ShowWindow(ViewType::GameLanguageSetting, withModel<GameMulLanguageCtrlCxtData>());
}

void UIMgr::showGamePrivate() {
    SCRIPT_HOOK(UIMgr, showGamePrivate);
    ShowWindow(ViewType::GamePrivate, withModel<GamePrivateCxtData>());
}

void UIMgr::showGameServerTerms() {
    SCRIPT_HOOK(UIMgr, showGameServerTerms);
    ShowWindow(ViewType::GameServerTerms, withModel<GameServerTermsCxtData>());
}

}  // namespace vell::ui
