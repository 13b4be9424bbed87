#include "login/LoginModule.h"

#include "login/LoginWindows.h"
#include "ui/framework/UIMgr.h"

using vell::ui::launch;
using vell::ui::UIMgr;
using vell::ui::ViewType;

const vell::ui::FeatureModule& loginModule() {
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
                {"showEnter", launch<&UIMgr::showEnter>},
                {"showNoticeView", launch<&UIMgr::showNoticeView>},
                {"showCreateName", launch<&UIMgr::showCreateName>},
                {"showSelecteArea", launch<&UIMgr::showSelecteArea>},
                {"showGameSetting", launch<&UIMgr::showGameSetting>},
                {"showLoginOutView", launch<&UIMgr::showLoginOutView>},
                {"showAccountInfoView", launch<&UIMgr::showAccountInfoView>},
                {"showPreLoadView", launch<&UIMgr::showPreLoadView>},
                {"showGameSoundSetting", launch<&UIMgr::showGameSoundSetting>},
                {"showGameLanuageSetting", launch<&UIMgr::showGameLanuageSetting>},
                {"showGamePrivate", launch<&UIMgr::showGamePrivate>},
                {"showGameServerTerms", launch<&UIMgr::showGameServerTerms>},
            },
        .dispatch =
            {
                {ViewType::Enter, launch<&UIMgr::showEnter>},
                {ViewType::Notice, launch<&UIMgr::showNoticeView>},
                {ViewType::CreateRoler, launch<&UIMgr::showCreateName>},
                {ViewType::SelecteArea, launch<&UIMgr::showSelecteArea>},
                {ViewType::GameSetting, launch<&UIMgr::showGameSetting>},
                {ViewType::LoginOut, launch<&UIMgr::showLoginOutView>},
                {ViewType::AccountInfo, launch<&UIMgr::showAccountInfoView>},
                {ViewType::PreLoadView, launch<&UIMgr::showPreLoadView>},
                {ViewType::GameSoundSetting, launch<&UIMgr::showGameSoundSetting>},
                {ViewType::GameLanguageSetting, launch<&UIMgr::showGameLanuageSetting>},
                {ViewType::GamePrivate, launch<&UIMgr::showGamePrivate>},
                {ViewType::GameServerTerms, launch<&UIMgr::showGameServerTerms>},
            },
    };
    return module;
}
