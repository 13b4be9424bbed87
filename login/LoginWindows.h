#pragma once
// The windows of login: the enter screen and its dialogs, the account windows and the settings screens.

#include "login/AccountInfoView.h"
#include "login/EnterUIView.h"
#include "login/GameCreateRolerView.h"
#include "login/GameLoginOutView.h"
#include "login/GameMulLanguageCtrlView.h"
#include "login/GameNoticeView.h"
#include "login/GamePrivateView.h"
#include "login/GameServerTermsView.h"
#include "login/GameSettingView.h"
#include "login/PreLoadUIView.h"
#include "login/SelecteAreaUIView.h"
#include "login/SoundControlView.h"

// The account-login window belongs to the local test adapter: test builds only.
#ifdef VELL_TEST_ADAPTER
#include "login/GameLoginView.h"
#else
#include "ui/framework/PlaceholderWindow.h"
VELL_PLACEHOLDER_WINDOW(GameLoginView, ::vell::ui::ViewType::Login)
#endif
