/*
 * Drives one window through two pages of cType, 1 while resources update and 0 once the buttons
 * can be used. ShowWindow takes the model and fills the screen, and InitWindow picks the starting
 * page. Displaying the screen calls setEndAni on the model, which may start the version check at
 * once. The finish event, a display or a batch update can each lead to showReady, which selects
 * page 0 and binds the buttons. The two update subscriptions last until BeforeDestroyWindow.
 */
#include "login/EnterUIView.h"

#include <cmath>

#include "engine/script/MethodHooks.h"
#include "engine/ui/Controller.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "login/ChannelMgr.h"
#include "login/LoginScreens.h"
#include "ui/bindings/Lookup.h"
#include "ui/bindings/enter/enterBindings.h"
#include "ui/framework/BigImageBgLoader.h"
#include "ui/framework/SpineLoader.h"
#include "ui/framework/UIMgr.h"

using namespace vell::ui;
using vell::content::ResUpdate;

void EnterUIView::SetWindowId() {
    SCRIPT_HOOK(EnterUIView, SetWindowId);
    setID(ViewType::Enter);
}

void EnterUIView::InitWindowData() {
    SCRIPT_HOOK(EnterUIView, InitWindowData);
    resURL = "bnd/enter";
    packageName = "enter";
    componentName = "EnterView";
    windowData.windowGroup = UIWindowGroup::Mid1;
    bgSoung = "bg_enter";
}

// Gives -1 while the view or its controller is missing, so a caller testing for page 0 doesn't
// take an unbuilt window for a ready one.
int EnterUIView::page() const {
    SCRIPT_HOOK(EnterUIView, page);
    auto* ui = getUI<Bnd::enter::UIEnterView>();
    return ui && ui->cType ? ui->cType->selectedIndex() : -1;
}

void EnterUIView::InitWindow() {
    SCRIPT_HOOK(EnterUIView, InitWindow);
    auto* ui = getUI<Bnd::enter::UIEnterView>();
    if (!ui || !ui->cType) return;
    // The callbacks below are kept by other objects and hold the window weakly: once it is gone,
    // self tests false and they do nothing.
    engine::runtime::Weak<EnterUIView> self(this);
    ui->cType->onChanged().set([self](engine::ui::EventContext&) {
        if (self && self->page() == 0) self->bindButtons();
    });
    // needPlayEnterAni is false when the model found the resources already updated. The window
    // then opens on page 0 and subscribes to neither progress nor the finish event. Without a
    // model it takes the update path.
    if (contextData && !contextData->needPlayEnterAni) {
        ui->cType->setSelectedIndex(0);
        bindButtons();
        return;
    }
    ui->cType->setSelectedIndex(1);
    // From here the updater reports through setProgress. The returned handle is stored in a member
    // so that BeforeDestroyWindow can end the reporting while this object still exists.
    progressUi_ = ResUpdate::setProgressUI(*this);
    updateFinish_ = ResUpdate::finishEvent().add([self] {
        if (self) self->showReady();
    });
    setProgress(0);
}

// The model is taken first because the base call and both display steps work on contextData, not
// on the argument.
void EnterUIView::ShowWindow(std::shared_ptr<BaseWindowContextData> context) {
    SCRIPT_HOOK(EnterUIView, ShowWindow, context);
    login::takeModel(contextData, context);
    UIWindowBase::ShowWindow(contextData);
    // The first showing comes before InitWindow: the page is chosen there.
    onDisplayUI();
    onBatchUpdate();
}

// Needs a model and does nothing without one. The widgets are filled first and the model is told
// afterwards, so the texts and pictures are in place before the version check can start.
void EnterUIView::onDisplayUI() {
    SCRIPT_HOOK(EnterUIView, onDisplayUI);
    if (!contextData) return;
    EnterViewCxtData& d = *contextData;
    if (auto* ui = getUI<Bnd::enter::UIEnterView>()) {
        if (auto* bg = Bnd::as<vell::ui::BigImageBgLoader>(ui->loader_bg)) bg->loadImg(d.bgImage);
        if (auto* roler = Bnd::as<vell::ui::SpineLoader>(ui->mc_spine)) roler->loadSpine(d.spineURL);
        login::setText(ui->txt_areaName, d.serverName);
        login::setText(ui->txt_label, d.label5);
        login::setTitle(ui->btn_notice, d.label1);
        login::setTitle(ui->btn_gm, d.label2);
        login::setText(ui->txt_clickStart, d.label4);
        if (ui->mc_enterAni) ui->mc_enterAni->setVisible(false);
        if (ui->mc_areaStatus) login::setText(ui->mc_areaStatus->txt_label, d.curStatusLabel);
        // The server's state shows in mc_areaStatus; the two buttons' own marks would stay on "not open".
        for (auto* button : {ui->btn_changeArea, ui->btn_login})
            if (button && button->mc_status) button->mc_status->setVisible(false);
    }
    // Displayed: this lets the version check start.
    d.setEndAni();
    // The update may have finished before this window was displayed; inited records that, so the
    // ready page doesn't depend on catching the event.
    if (d.inited) showReady();
}

void EnterUIView::onBatchUpdate() {
    SCRIPT_HOOK(EnterUIView, onBatchUpdate);
    auto* ui = getUI<Bnd::enter::UIEnterView>();
    if (!ui || !contextData) return;
    const EnterViewCxtData& d = *contextData;
    // The numeric value of curStatus is used directly as the page index of cStatus, so the order
    // of AreaStatus and the order of those pages must stay the same.
    if (ui->mc_areaStatus) {
        if (ui->mc_areaStatus->cStatus)
            ui->mc_areaStatus->cStatus->setSelectedIndex(static_cast<int>(d.curStatus));
        login::setText(ui->mc_areaStatus->txt_label, d.curStatusLabel);
    }
    login::setText(ui->txt_areaName, d.serverName);
    login::setText(ui->txt_version, d.version);
    if (d.inited) showReady();
}

// Can run several times for one window, as each batch update after inited calls it again; anything
// added here must tolerate repetition.
void EnterUIView::showReady() {
    SCRIPT_HOOK(EnterUIView, showReady);
    auto* ui = getUI<Bnd::enter::UIEnterView>();
    if (!ui || !ui->cType) return;
    ui->cType->setSelectedIndex(0);
    bindButtons();
}

void EnterUIView::bindButtons() {
    SCRIPT_HOOK(EnterUIView, bindButtons);
    auto* ui = getUI<Bnd::enter::UIEnterView>();
    if (!ui) return;
    // The manager is looked up at the click, not at binding, so a click while there is none does
    // nothing.
    if (ui->btn_login)
        bindButton(*ui->btn_login, [] {
            if (auto* channel = ChannelMgr::getInstance()) channel->Login();
        });
    if (ui->btn_changeArea) bindButton(*ui->btn_changeArea, ViewType::SelecteArea);
    if (ui->btn_notice) bindButton(*ui->btn_notice, ViewType::Notice);
    if (ui->btn_gm)
        bindButton(*ui->btn_gm, [] {
            if (auto* channel = ChannelMgr::getInstance()) channel->showGMView();
        });
}

// At 0.5 the bar is 375 wide and the text is "50"; at 0.125 it is 93.75 wide and the text is "12",
// since 12.5 rounds to the even number. The value isn't clamped, so the caller keeps it within 0
// to 1.
void EnterUIView::setProgress(float progress) {
    SCRIPT_HOOK(EnterUIView, setProgress, progress);
    auto* ui = getUI<Bnd::enter::UIEnterView>();
    if (!ui) return;
    if (ui->img_progress) ui->img_progress->setWidth(progress * kBarWidth);
    // Rounded to the nearest whole number, a half to the even one.
    login::setText(ui->txt_progress, std::to_string(static_cast<int>(std::nearbyint(progress * 100.0f))));
}

void EnterUIView::BeforeDestroyWindow() {
    SCRIPT_HOOK(EnterUIView, BeforeDestroyWindow);
    // The login character goes first.
    if (auto* ui = getUI<Bnd::enter::UIEnterView>())
        if (auto* roler = Bnd::as<vell::ui::SpineLoader>(ui->mc_spine)) roler->dispose(true);
    // Replacing both handles with empty ones gives up the progress and finish subscriptions taken
    // in InitWindow. On a window that opened ready they are already empty.
    progressUi_ = {};
    updateFinish_ = {};
}

void EnterUIView::close() {
    SCRIPT_HOOK(EnterUIView, close);
    if (auto* mgr = UIMgr::getInstance()) mgr->HideWindow(ViewType::Enter);
}
