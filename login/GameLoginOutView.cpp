/*
 * Fills the switch-account window from a LogoutViewCxtData and passes a tapped channel row back to
 * it. ShowWindow takes the model, lets the base class show the window and then draws the texts and
 * rows. The view decides nothing about accounts itself: the model's Login receives the channel
 * name and whether that channel is bound.
 */
#include "login/GameLoginOutView.h"

#include "engine/script/MethodHooks.h"
#include "engine/ui/List.h"
#include "login/LoginChannelList.h"
#include "login/LoginScreens.h"
#include "ui/bindings/enter/enterBindings.h"

using namespace vell::ui;

void GameLoginOutView::SetWindowId() {
    SCRIPT_HOOK(GameLoginOutView, SetWindowId);
    setID(ViewType::LoginOut);
}

void GameLoginOutView::InitWindowData() {
    SCRIPT_HOOK(GameLoginOutView, InitWindowData);
    BasicMotionUIView::InitWindowData();
    resURL = "bnd/enter";
    packageName = "enter";
    componentName = "LoginoutView";
    // Set after the base call, so the Top group stands whatever group the base class chose.
    windowData.windowGroup = UIWindowGroup::Top;
}

void GameLoginOutView::InitWindow() {
    SCRIPT_HOOK(GameLoginOutView, InitWindow);
    auto* ui = getUI<Bnd::enter::UILoginoutView>();
    if (!ui || !ui->btn_close) return;
    // The handler may outlive the window, so it holds a weak reference and does nothing once the
    // window is gone.
    engine::runtime::Weak<GameLoginOutView> self(this);
    bindButton(*ui->btn_close, [self] {
        if (self) self->hide();
    });
}

void GameLoginOutView::ShowWindow(std::shared_ptr<BaseWindowContextData> context) {
    SCRIPT_HOOK(GameLoginOutView, ShowWindow, context);
    login::takeModel(contextData, context);
    BasicMotionUIView::ShowWindow(contextData);
    onDisplayUI();
}

void GameLoginOutView::onDisplayUI() {
    SCRIPT_HOOK(GameLoginOutView, onDisplayUI);
    auto* ui = getUI<Bnd::enter::UILoginoutView>();
    if (!ui || !contextData) return;
    const LogoutViewCxtData& d = *contextData;
    login::setText(ui->txt_title, d.title);
    login::setText(ui->txt_label, d.label1);
    login::setText(ui->txt_des1, d.descript1);
    login::setText(ui->txt_des2, d.descript2);
    // The texts above are set even when the layout has no list.
    if (!ui->list_item) return;
    // The row callback keeps a weak pointer so that the list does not extend the model's life; a
    // tap after the model is gone is ignored.
    std::weak_ptr<LogoutViewCxtData> model = contextData;
    login::showChannelRows(*ui->list_item, d.channelList, [model](const LoginChannelRow& row) {
        if (auto m = model.lock()) m->Login(row.channelName, row.bindingStatus == BindingStatus::Yes);
    });
}
