#pragma once
// The windows of login: the enter screen and its dialogs, the account windows and the settings screens.

#include "login/GameMulLanguageCtrlView.h"
#include "login/GamePrivateView.h"
#include "login/GameServerTermsView.h"
#include "login/PreLoadUIView.h"
#include "login/SoundControlView.h"
#include "ui/framework/PlaceholderWindow.h"

VELL_PLACEHOLDER_WINDOW(EnterUIView, ::vell::ui::ViewType::Enter)
VELL_PLACEHOLDER_WINDOW(SelecteAreaUIView, ::vell::ui::ViewType::SelecteArea)
VELL_PLACEHOLDER_WINDOW(GameCreateRolerView, ::vell::ui::ViewType::CreateRoler)
VELL_PLACEHOLDER_WINDOW(GameLoginView, ::vell::ui::ViewType::Login)
VELL_PLACEHOLDER_WINDOW(GameLoginOutView, ::vell::ui::ViewType::LoginOut)
VELL_PLACEHOLDER_WINDOW(AccountInfoView, ::vell::ui::ViewType::AccountInfo)
VELL_PLACEHOLDER_WINDOW(GameNoticeView, ::vell::ui::ViewType::Notice)
VELL_PLACEHOLDER_WINDOW(GameSettingView, ::vell::ui::ViewType::GameSetting)

