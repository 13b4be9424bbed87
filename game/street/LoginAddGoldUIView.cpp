/*
 * Shows the offline-earnings dialog and runs the model's close callback at most once. InitWindow
 * copies the model's texts to the widgets and binds the buttons; OK starts the gold effect, hides
 * the window and schedules its destruction. The close callback runs from the hide callback or,
 * failing that, from DestroyWindow, and closed_ keeps the two paths from both running it.
 */
#include "game/street/LoginAddGoldUIView.h"

#include "core/GameCore.h"
#include "core/kpUtility.h"
#include "engine/script/MethodHooks.h"
#include "game/street/StreetEffects.h"
#include "ui/bindings/game/gameBindings.h"
#include "ui/framework/GameTool.h"
#include "ui/framework/UIMgr.h"

using vell::ui::GameTool;
using vell::ui::ViewType;

void LoginAddGoldUIView::SetWindowId() {
    SCRIPT_HOOK(LoginAddGoldUIView, SetWindowId);
    setID(ViewType::LoginAddGold);
}

void LoginAddGoldUIView::InitWindowData() {
    SCRIPT_HOOK(LoginAddGoldUIView, InitWindowData);
    BasicMotionUIView::InitWindowData();
    resURL = "bnd/game";
    packageName = "game";
    componentName = "LoginAddGoldUI";
}

void LoginAddGoldUIView::ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> data) {
    SCRIPT_HOOK(LoginAddGoldUIView, ShowWindow, data);
    // A context of another type leaves the earlier model in place, and the base class receives
    // that model instead of the argument. The model is stored first because InitWindow reads
    // contextData.
    if (auto model = std::dynamic_pointer_cast<LoginAddGoldCxtData>(data)) contextData = std::move(model);
    BasicMotionUIView::ShowWindow(contextData);
}

void LoginAddGoldUIView::InitWindow() {
    SCRIPT_HOOK(LoginAddGoldUIView, InitWindow);
    auto* ui = getUI<Bnd::game::UILoginAddGoldUI>();
    if (ui && contextData) {
        // The gold group starts hidden; onCloseClick later hands it to the collect effect.
        if (ui->goldGroup) ui->goldGroup->setVisible(false);
        if (ui->loader_Img) loadImge(*ui->loader_Img, contextData->GoldImg);
        if (ui->txt_title) GameTool::setTextValue(*ui->txt_title, contextData->title);
        if (ui->txt_money) GameTool::setTextValue(*ui->txt_money, contextData->moneyLabel);
        if (ui->txt_time) GameTool::setTextValue(*ui->txt_time, contextData->timeLabel);
        if (ui->txt_des) GameTool::setTextStr(*ui->txt_des, contextData->desLabel, "");
        if (ui->btn_ok) {
            if (auto* label = ui->btn_ok->as<engine::ui::Label>()) label->setTitle(contextData->buttonLabel);
            engine::runtime::Weak<LoginAddGoldUIView> self(this);
            bindButton(*ui->btn_ok, [self] {
                if (self) self->onCloseClick();
            });
        }
        if (ui->btn_close) {
            engine::runtime::Weak<LoginAddGoldUIView> self(this);
            // This button just hides the window: it starts no gold effect and doesn't run the
            // close callback itself.
            bindButton(*ui->btn_close, [self] {
                if (self) self->hide();
            });
        }
    }
    BasicMotionUIView::InitWindow();
}

void LoginAddGoldUIView::runCloseCallback() {
    SCRIPT_HOOK(LoginAddGoldUIView, runCloseCallback);
    if (closed_) return;
    // Set before the call, so a callback that leads back here, for example by destroying the
    // window, finds the flag set and isn't run again.
    closed_ = true;
    if (contextData) contextData->callBack();
}

void LoginAddGoldUIView::onCloseClick() {
    SCRIPT_HOOK(LoginAddGoldUIView, onCloseClick);
    auto* ui = getUI<Bnd::game::UILoginAddGoldUI>();
    street::showCollectGold(ui ? ui->goldGroup : nullptr, contextData);
    auto* windows = vell::ui::UIMgr::getInstance();
    // With no UI manager the window isn't hidden here, and the close callback is left to
    // DestroyWindow.
    if (!windows) return;
    engine::runtime::Weak<LoginAddGoldUIView> self(this);
    windows->HideWindow(ViewType::LoginAddGold, [self] {
        // The view may be gone by the time the hide callback runs, so the weak handle is tested
        // before any member is used.
        if (!self) return;
        self->runCloseCallback();
        // The hidden dialog goes 3 s later: this one, never a dialog shown again meanwhile.
        auto destroy = [] {
            if (auto* w = vell::ui::UIMgr::getInstance()) w->DestroyWindow({ViewType::LoginAddGold});
        };
        if (auto* core = vell::core::GameCore::It())
            core->startRoutine(vell::core::kpUtility::DelayCallBack(3, destroy), self->lifeToken());
    });
}

void LoginAddGoldUIView::DestroyWindow() {
    SCRIPT_HOOK(LoginAddGoldUIView, DestroyWindow);
    street::removeEffect(vell::ui::EffectType::CollectGold);
    if (!destoryed) {
        // The callback is reached through contextData, so it has to run before the model is
        // disposed and released.
        runCloseCallback();
        if (contextData) contextData->dispose();
        contextData.reset();
    }
    BasicMotionUIView::DestroyWindow();
}
