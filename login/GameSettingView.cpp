/*
 * Draws the settings hub and connects its buttons. ShowWindow takes the model, shows the window
 * and calls onDisplayUI, which sets the labels and binds the buttons. Four buttons are bound to a
 * window id, so this class needs no knowledge of the screens behind them; customer service goes to
 * ChannelMgr, and the back button calls back().
 */
#include "login/GameSettingView.h"

#include "engine/script/MethodHooks.h"
#include "login/ChannelMgr.h"
#include "login/LoginScreens.h"
#include "ui/bindings/game/gameBindings.h"

using namespace vell::ui;

void GameSettingView::SetWindowId() {
    SCRIPT_HOOK(GameSettingView, SetWindowId);
    setID(ViewType::GameSetting);
}

// Sets the group, type, show mode and navigation mode itself and does not call the base version.
// HideOtherWindow and NormalNavigation go together with the back button, which leaves through
// back() rather than hide().
void GameSettingView::InitWindowData() {
    SCRIPT_HOOK(GameSettingView, InitWindowData);
    resURL = "bnd/game";
    packageName = "game";
    componentName = "GameSettingUI";
    windowData.windowGroup = UIWindowGroup::Mid1;
    windowData.windowType = UIWindowType::Normal;
    windowData.showMode = UIWindowShowMode::HideOtherWindow;
    windowData.navigationMode = UIWindowNavigationMode::NormalNavigation;
}

void GameSettingView::ShowWindow(std::shared_ptr<BaseWindowContextData> context) {
    SCRIPT_HOOK(GameSettingView, ShowWindow, context);
    // Without a usable model the method stops here, so neither the base class nor onDisplayUI
    // runs.
    if (!login::takeModel(contextData, context)) return;
    UIWindowBase::ShowWindow(contextData);
    onDisplayUI();
}

// Labels and handlers must stay paired: buttonLabel1 to buttonLabel5 follow the order language,
// sound, terms, privacy, customer service, the same order as the bindings below.
void GameSettingView::onDisplayUI() {
    SCRIPT_HOOK(GameSettingView, onDisplayUI);
    auto* ui = getUI<Bnd::game::UIGameSettingUI>();
    if (!ui || !contextData) return;
    const GameSettingCxtData& d = *contextData;
    login::setText(ui->txt_title, d.title);
    login::setTitle(ui->btn_lan, d.buttonLabel1);
    login::setTitle(ui->btn_sound, d.buttonLabel2);
    login::setTitle(ui->btn_server, d.buttonLabel3);
    login::setTitle(ui->btn_private, d.buttonLabel4);
    login::setTitle(ui->btn_kefu, d.buttonLabel5);
    engine::runtime::Weak<GameSettingView> self(this);
    if (ui->btn_back)
        bindButton(*ui->btn_back, [self] {
            if (self) self->back();
        });
    // The window manager opens these by id through their launchers.
    if (ui->btn_lan) bindButton(*ui->btn_lan, ViewType::GameLanguageSetting);
    if (ui->btn_sound) bindButton(*ui->btn_sound, ViewType::GameSoundSetting);
    if (ui->btn_server) bindButton(*ui->btn_server, ViewType::GameServerTerms);
    if (ui->btn_private) bindButton(*ui->btn_private, ViewType::GamePrivate);
    // Captures nothing from the window; ChannelMgr is looked up at the tap, and without one the
    // tap does nothing.
    if (ui->btn_kefu)
        bindButton(*ui->btn_kefu, [] {
            if (auto* channel = ChannelMgr::getInstance()) channel->showGMView();
        });
}
