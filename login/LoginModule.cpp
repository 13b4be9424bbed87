/*
 * Describes the login feature to the window framework as one table with three parts: window
 * classes by ViewType, launchers by name, and launchers by ViewType. A named launch and a dispatch
 * by id reach the same vell::ui function, which builds the request and calls ShowWindow with the
 * ViewType that the window row registers. The three parts therefore have to agree: a new window
 * needs a row for its class, and a launcher entry for each way it is to be opened.
 */
#include "login/LoginModule.h"

#include "login/LoginLaunchers.h"
#include "login/LoginWindows.h"
#include "ui/framework/LauncherForms.h"
#include "ui/framework/UIMgr.h"

using vell::ui::launch;
using vell::ui::UIMgr;
using vell::ui::ViewType;

// PreLoadView has a window row and a named launcher but no dispatch entry, so this table does not
// map its id to a launcher. DestroyEnter is not listed either; it is called directly. The
// GameLoginView row names the real window in test builds and a placeholder class of the same name
// otherwise, which lets the table stay the same in both.
const vell::ui::FeatureModule& loginModule() {
    // Built once, on the first call, and thread-safely as a function-local static. The designated
    // initialisers have to stay in the order in which FeatureModule declares its fields.
    static const vell::ui::FeatureModule module{
        .name = "login",
        .windows =
            {
                VELL_WINDOW_ROW(EnterUIView, ViewType::Enter),
                VELL_WINDOW_ROW(SelecteAreaUIView, ViewType::SelecteArea),
                VELL_WINDOW_ROW(GameCreateRolerView, ViewType::CreateRoler),
                VELL_WINDOW_ROW(GameLoginView, ViewType::Login),
                VELL_WINDOW_ROW(PreLoadUIView, ViewType::PreLoadView),
                VELL_WINDOW_ROW(GameNoticeView, ViewType::Notice),
                VELL_WINDOW_ROW(GameSettingView, ViewType::GameSetting),
                VELL_WINDOW_ROW(SoundControlView, ViewType::GameSoundSetting),
                VELL_WINDOW_ROW(GameMulLanguageCtrlView, ViewType::GameLanguageSetting),
                VELL_WINDOW_ROW(GamePrivateView, ViewType::GamePrivate),
                VELL_WINDOW_ROW(GameServerTermsView, ViewType::GameServerTerms),
                VELL_WINDOW_ROW(GameLoginOutView, ViewType::LoginOut),
                VELL_WINDOW_ROW(AccountInfoView, ViewType::AccountInfo),
            },
        .launchers =
            {
                VELL_LAUNCHER(showLogin, launch<&vell::ui::showLogin>),
                VELL_LAUNCHER(showEnter, launch<&vell::ui::showEnter>),
                VELL_LAUNCHER(showNoticeView, launch<&vell::ui::showNoticeView>),
                VELL_LAUNCHER(showCreateName, launch<&vell::ui::showCreateName>),
                VELL_LAUNCHER(showSelecteArea, launch<&vell::ui::showSelecteArea>),
                VELL_LAUNCHER(showGameSetting, launch<&vell::ui::showGameSetting>),
                VELL_LAUNCHER(showLoginOutView, launch<&vell::ui::showLoginOutView>),
                VELL_LAUNCHER(showAccountInfoView, launch<&vell::ui::showAccountInfoView>),
                VELL_LAUNCHER(showPreLoadView, launch<&vell::ui::showPreLoadView>),
                VELL_LAUNCHER(showGameSoundSetting, launch<&vell::ui::showGameSoundSetting>),
                VELL_LAUNCHER(showGameLanuageSetting, launch<&vell::ui::showGameLanuageSetting>),
                VELL_LAUNCHER(showGamePrivate, launch<&vell::ui::showGamePrivate>),
                VELL_LAUNCHER(showGameServerTerms, launch<&vell::ui::showGameServerTerms>),
            },
        .dispatch =
            {
                {ViewType::Login, launch<&vell::ui::showLogin>},
                {ViewType::Enter, launch<&vell::ui::showEnter>},
                {ViewType::Notice, launch<&vell::ui::showNoticeView>},
                {ViewType::CreateRoler, launch<&vell::ui::showCreateName>},
                {ViewType::SelecteArea, launch<&vell::ui::showSelecteArea>},
                {ViewType::GameSetting, launch<&vell::ui::showGameSetting>},
                {ViewType::LoginOut, launch<&vell::ui::showLoginOutView>},
                {ViewType::AccountInfo, launch<&vell::ui::showAccountInfoView>},
                {ViewType::GameSoundSetting, launch<&vell::ui::showGameSoundSetting>},
                {ViewType::GameLanguageSetting, launch<&vell::ui::showGameLanuageSetting>},
                {ViewType::GamePrivate, launch<&vell::ui::showGamePrivate>},
                {ViewType::GameServerTerms, launch<&vell::ui::showGameServerTerms>},
            },
    };
    // The reference stays valid until static destruction, so callers may keep it without copying
    // the table.
    return module;
}
