/*
 * Shows the account model in the window and turns row clicks into calls on it. Showing the window
 * stores the model first and then draws from it; each draw fills the texts, the head and the
 * channel rows anew. A row's binding status decides whether a click binds a channel, switches the
 * account or does nothing.
 */
#include "login/AccountInfoView.h"

#include "engine/script/MethodHooks.h"
#include "engine/ui/List.h"
#include "login/LoginChannelList.h"
#include "login/LoginScreens.h"
#include "model/HeadIconLoader.h"
#include "ui/bindings/enter/enterBindings.h"
#include "ui/framework/GameTool.h"

using namespace vell::ui;

void AccountInfoView::SetWindowId() {
    SCRIPT_HOOK(AccountInfoView, SetWindowId);
    setID(ViewType::AccountInfo);
}

void AccountInfoView::InitWindowData() {
    SCRIPT_HOOK(AccountInfoView, InitWindowData);
    // The base goes first, so that the values set below stand over its own.
    BasicMotionUIView::InitWindowData();
    resURL = "bnd/enter";
    packageName = "enter";
    componentName = "AccountInfoView";
    windowData.windowGroup = UIWindowGroup::Top;
}

void AccountInfoView::InitWindow() {
    SCRIPT_HOOK(AccountInfoView, InitWindow);
    auto* ui = getUI<Bnd::enter::UIAccountInfoView>();
    if (!ui || !ui->btn_close) return;
    engine::runtime::Weak<AccountInfoView> self(this);
    bindButton(*ui->btn_close, [self] {
        if (self) self->hide();
    });
}

void AccountInfoView::ShowWindow(std::shared_ptr<BaseWindowContextData> context) {
    SCRIPT_HOOK(AccountInfoView, ShowWindow, context);
    login::takeModel(contextData, context);
    BasicMotionUIView::ShowWindow(contextData);
    onDisplayUI();
}

void AccountInfoView::onDisplayUI() {
    SCRIPT_HOOK(AccountInfoView, onDisplayUI);
    auto* ui = getUI<Bnd::enter::UIAccountInfoView>();
    if (!ui || !contextData) return;
    const AccountInfoCxtData& d = *contextData;
    // A missing icon, or one that is not a HeadIconLoader, only leaves the head out; the texts are
    // still filled.
    if (auto* head = ui->mc_icon ? ui->mc_icon->as<HeadIconLoader>() : nullptr)
        head->setHeadAllData(d.headId, d.frameId);
    login::setText(ui->txt_title, d.title);
    login::setText(ui->txt_name, d.name);
    if (ui->txt_ID) GameTool::setTextValue(*ui->txt_ID, d.ID, false);
    if (ui->txt_Area) {
        GameTool::setTextValue(*ui->txt_Area, d.areaName, false);
        GameTool::setTextLabel(*ui->txt_Area, d.label1);
    }
    login::setText(ui->txt_descript, d.descript);
    if (!ui->list_item) return;
    engine::runtime::Weak<AccountInfoView> self(this);
    login::showChannelRows(*ui->list_item, d.channelList, [self](const LoginChannelRow& row) {
        if (self) self->onRowClick(row);
    });
    // The size counts the switch row too: two channels give a height of three rows.
    ui->list_item->resizeToFit(static_cast<int>(d.channelList->size()));
}

void AccountInfoView::onRowClick(const LoginChannelRow& row) {
    SCRIPT_HOOK(AccountInfoView, onRowClick, row);
    if (!contextData) return;
    switch (row.bindingStatus) {
        case BindingStatus::No:
            contextData->bindingAccount(row.channelName);
            break;
        case BindingStatus::None: {
            // Hiding may dispose the model and release contextData, so this copy keeps it alive
            // for the logout call. The row must not be read after hide() either, as it may belong
            // to the list that dispose clears.
            auto model = contextData;
            hide();
            model->LogOut();
            break;
        }
        case BindingStatus::Yes:
            break;
    }
}
