/*
 * Runs the test login dialog, compiled just when VELL_TEST_ADAPTER is defined. InitWindow wires
 * the buttons and refills the inputs from LoginStore's secrets; Confirm checks the password,
 * writes both inputs back to the same store and starts the login through ChannelMgr. What Confirm
 * saves is therefore what the next InitWindow shows.
 */
#include "login/GameLoginView.h"

#ifdef VELL_TEST_ADAPTER

#include "engine/script/MethodHooks.h"
#include "engine/ui/Component.h"
#include "engine/ui/Text.h"
#include "login/ChannelMgr.h"
#include "login/LoginScreens.h"
#include "login/LoginStore.h"
#include "login/LoginUi.h"
#include "platform/mock/ProtectedStore.h"
#include "ui/bindings/Lookup.h"
#include "ui/bindings/enter/enterBindings.h"
#include "ui/framework/UIMgr.h"

using namespace vell::ui;

void GameLoginView::SetWindowId() {
    SCRIPT_HOOK(GameLoginView, SetWindowId);
    setID(ViewType::Login);
}

void GameLoginView::InitWindowData() {
    SCRIPT_HOOK(GameLoginView, InitWindowData);
    BasicMotionUIView::InitWindowData();
    resURL = "bnd/enter";
    packageName = "enter";
    componentName = "LoginView";
}

void GameLoginView::InitWindow() {
    SCRIPT_HOOK(GameLoginView, InitWindow);
    auto* ui = getUI<Bnd::enter::UILoginView>();
    if (!ui) return;
    engine::runtime::Weak<GameLoginView> self(this);
    // One handler serves both the close and the cancel button.
    auto hideBox = [self] {
        if (self) self->hide();
    };
    if (ui->btn_ok)
        bindButton(*ui->btn_ok, [self] {
            if (self) self->Confirm();
        });
    // The password never shows in the clear.
    if (ui->txt_password) ui->txt_password->setPassword(true);
    if (ui->btn_close) bindButton(*ui->btn_close, hideBox);
    if (ui->btn_cancel) bindButton(*ui->btn_cancel, hideBox);
    // The title field is a child of titleMc and is looked up by name, so it has no binding member
    // of its own.
    if (ui->titleMc) login::setText(Bnd::child<engine::ui::TextField>(ui->titleMc, "txt_title"), kTitle);
    auto& secrets = LoginStore::secrets();
    const std::string userName = secrets.Get(LoginStore::kLastUserName);
    // Without a remembered name neither input is filled, so a password never appears without its
    // user name.
    if (userName.empty()) return;
    if (ui->txt_nameEx) ui->txt_nameEx->setText(userName);
    if (ui->txt_password) ui->txt_password->setText(secrets.Get(LoginStore::kLastPassWord));
}

// Both inputs must exist, or nothing happens. The password is tested before anything is stored: a
// rejected one shows the message box and leaves the remembered pair and the typed text as they
// were.
void GameLoginView::Confirm() {
    SCRIPT_HOOK(GameLoginView, Confirm);
    auto* ui = getUI<Bnd::enter::UILoginView>();
    if (!ui || !ui->txt_nameEx || !ui->txt_password) return;
    const std::string userName = ui->txt_nameEx->text();
    const std::string password = ui->txt_password->text();
    if (!LoginStore::isTestPassword(password)) {
        LoginUi::get().showMessageBox(kWrongPassword, nullptr);
        return;
    }
    auto& secrets = LoginStore::secrets();
    secrets.Set(LoginStore::kLastUserName, userName);
    secrets.Set(LoginStore::kLastPassWord, password);
    // The loading screen goes up before the login call, so it already covers the wait when the
    // request starts.
    if (auto* mgr = UIMgr::getInstance()) mgr->showLongTimeLoading();
    if (auto* channel = ChannelMgr::getInstance())
        channel->LoginToGameServer(LoginStore::testOpenId(userName));
}

#endif
