#pragma once
// The launchers of the area: each builds a show request (and view-model) and shows one window.

#include "ui/framework/UIMgr.h"

namespace vell::ui {

// The launchers of the login screens (defined with them in login/); the login window; the enter
// screen's windows destroyed.
void showLogin(UIMgr& ui);
void DestroyEnter(UIMgr& ui);
void showEnter(UIMgr& ui);
void showNoticeView(UIMgr& ui);
void showCreateName(UIMgr& ui);
void showSelecteArea(UIMgr& ui);
void showGameSetting(UIMgr& ui);
void showLoginOutView(UIMgr& ui);
void showAccountInfoView(UIMgr& ui);
void showPreLoadView(UIMgr& ui);
void showGameSoundSetting(UIMgr& ui);
void showGameLanuageSetting(UIMgr& ui);
void showGamePrivate(UIMgr& ui);
void showGameServerTerms(UIMgr& ui);

}  // namespace vell::ui
