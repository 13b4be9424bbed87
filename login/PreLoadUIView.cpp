/*
 * Puts the outfit's skins on a hidden avatar, takes one shot of it and removes the window shortly
 * after. The skins travel in the view-model, so ShowWindow stores it before the base class call
 * and InitWindow reads it. InitWindow then starts the hideLater routine, which hides the window
 * through the UI manager and destroys it in the callback.
 */
#include "login/PreLoadUIView.h"

#include "engine/script/FormHooks.h"
#include "engine/script/MethodHooks.h"
#include "login/LoginScreens.h"
#include "ui/bindings/Lookup.h"
#include "ui/bindings/common/commonBindings.h"
#include "ui/framework/SpineLoader.h"
#include "ui/framework/UICenterMasterManager.h"

using namespace vell::ui;

void PreLoadUIView::SetWindowId() {
    SCRIPT_HOOK(PreLoadUIView, SetWindowId);
    setID(ViewType::PreLoadView);
}

void PreLoadUIView::InitWindowData() {
    SCRIPT_HOOK(PreLoadUIView, InitWindowData);
    resURL = "bnd/common";
    packageName = "common";
    componentName = "PreLoadViewUI";
    windowData.windowGroup = UIWindowGroup::Top;
    windowData.windowType = UIWindowType::PopUp;
    windowData.colliderMode = UIWindowColliderMode::None;
    windowData.navigationMode = UIWindowNavigationMode::IgnoreNavigation;
    windowData.showMode = UIWindowShowMode::DoNothing;
}

void PreLoadUIView::ShowWindow(std::shared_ptr<BaseWindowContextData> context) {
    SCRIPT_HOOK(PreLoadUIView, ShowWindow, context);
    // The result is not checked: without a model the window still opens, and InitWindow skips the
    // skins.
    login::takeModel(contextData, context);
    UIWindowBase::ShowWindow(contextData);
}

void PreLoadUIView::InitWindow() {
    SCRIPT_HOOK(PreLoadUIView, InitWindow);
    // The avatar takes the outfit's skins, stays hidden, and is drawn once for the portrait.
    if (auto* ui = getUI<Bnd::common::UIPreLoadViewUI>(); ui && ui->mc_spine) {
        // Skins go on before the shot below, or the portrait would show the avatar's earlier look.
        if (auto* roler = Bnd::as<vell::ui::SpineLoader>(ui->mc_spine);
            roler && contextData && !contextData->spineSkins.empty())
            roler->resetSkin(contextData->spineSkins);
        ui->mc_spine->setVisible(false);
        if (auto* roler = Bnd::as<vell::ui::SpineLoader>(ui->mc_spine)) roler->taskShotToMainRoler();
    }
    UIWindowBase::InitWindow();
    startRoutine(hideLater());
}

engine::runtime::Routine PreLoadUIView::hideLater() {
    SCRIPT_HOOK_ROUTINE(PreLoadUIView, hideLater);
    co_await engine::runtime::waitSeconds(kHideSeconds);
    // The callback may outlive the window, so it checks a weak reference before destroying it.
    engine::runtime::Weak<PreLoadUIView> self(this);
    if (auto* mgr = UICenterMasterManager::Instance())
        mgr->HideWindow(static_cast<int>(ViewType::PreLoadView), [self] {
            if (self) self->DestroyWindow();
        });
}
