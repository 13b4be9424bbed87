/*
 * Shows a UserCxtData on the header card's widgets. The constructor stores the model, draws once
 * and sets up events; after that the model's onDisplayUI callback runs initUI again for each
 * redraw. The callback holds a raw pointer to the view, so both the destructor and dispose clear
 * it.
 */
#include "game/street/UserInfoView.h"

#include "engine/script/MethodHooks.h"
#include "model/HeadIconLoader.h"
#include "ui/bindings/Lookup.h"
#include "ui/framework/GameTool.h"

using vell::ui::GameTool;

UserInfoView::UserInfoView(Bnd::game::UIUserInfoMc* binding, std::shared_ptr<UserCxtData> data)
    : BaiscViewController(binding) {
    // The model must be stored first, because initUI returns at once without it.
    initData({std::any(std::move(data))});
    initUI();
    initEvent();
}

UserInfoView::~UserInfoView() {
    // The model is shared and can outlive the view, and its callback captures this.
    if (contextData) contextData->onDisplayUI = nullptr;
}

void UserInfoView::initData(std::vector<std::any> param) {
    SCRIPT_HOOK(UserInfoView, initData, param);
    if (param.empty()) return;
    // The cast matches only an exact std::shared_ptr<UserCxtData>; any other type leaves
    // contextData unchanged.
    if (auto* data = std::any_cast<std::shared_ptr<UserCxtData>>(&param.front())) contextData = *data;
    if (contextData) contextData->onDisplayUI = [this] { initUI(); };
}

void UserInfoView::initUI() {
    SCRIPT_HOOK(UserInfoView, initUI);
    if (!ui || !contextData) return;
    const UserCxtData& d = *contextData;
    if (ui->txt_fashion) {
        GameTool::setTextLabel(*ui->txt_fashion, d.fashionLabel);
        GameTool::setTextValue(*ui->txt_fashion, d.fashionValue);
    }
    if (ui->txt_vip) GameTool::setTextValue(*ui->txt_vip, d.vipLevel);
    if (ui->txt_nickName) GameTool::setTextValue(*ui->txt_nickName, d.userName);
    if (auto* head = Bnd::as<HeadIconLoader>(ui->headIconMc)) head->setHeadAllData(d.headIcon, d.headFrame);
    onDisplayUI();
}

void UserInfoView::onDisplayUI() {
    SCRIPT_HOOK(UserInfoView, onDisplayUI);
    // Runs at the end of each initUI, so the effect follows canUpLevel on every redraw.
    if (ui && ui->mc_effect && contextData) ui->mc_effect->setVisible(contextData->canUpLevel);
    BaiscViewController::onDisplayUI();
}

void UserInfoView::dispose() {
    SCRIPT_HOOK(UserInfoView, dispose);
    if (contextData) {
        // Cleared before the model is disposed, so disposal cannot call back into this view.
        contextData->onDisplayUI = nullptr;
        contextData->dispose();
    }
    BaiscViewController::dispose();
}
