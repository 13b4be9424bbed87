/*
 * Fills and shows a full-screen text page for derived windows that differ in their component.
 * ShowWindow stores the view-model first, then lets the base class show the window, then writes
 * the texts and binds the back button through onDisplayUI.
 */
#include "login/PlainTextScreen.h"

#include "engine/script/MethodHooks.h"
#include "engine/ui/Text.h"
#include "login/LoginScreens.h"

using namespace vell::ui;

void PlainTextScreen::setScreenData(const char* component) {
    SCRIPT_HOOK(PlainTextScreen, setScreenData, component);
    resURL = "bnd/game";
    packageName = "game";
    componentName = component;
    windowData.windowGroup = UIWindowGroup::Mid1;
    windowData.windowType = UIWindowType::Normal;
    windowData.showMode = UIWindowShowMode::HideOtherWindow;
    windowData.navigationMode = UIWindowNavigationMode::NormalNavigation;
}

void PlainTextScreen::ShowWindow(std::shared_ptr<BaseWindowContextData> context) {
    SCRIPT_HOOK(PlainTextScreen, ShowWindow, context);
    // Without a usable model it stops before the base class call, so no empty page opens.
    if (!login::takeModel(contextData, context)) return;
    UIWindowBase::ShowWindow(contextData);
    onDisplayUI();
}

void PlainTextScreen::onDisplayUI() {
    SCRIPT_HOOK(PlainTextScreen, onDisplayUI);
    if (!contextData) return;
    login::setText(dynamic_cast<engine::ui::TextField*>(getButton("txt_title")), contextData->title);
    login::setText(dynamic_cast<engine::ui::TextField*>(getButton("mc_text.txt_msg")), contextData->msg);
    auto* back = getButton("btn_back");
    if (!back) return;
    // The click handler holds a weak reference, so a late click on a destroyed window does
    // nothing.
    engine::runtime::Weak<PlainTextScreen> self(this);
    bindButton(*back, [self] {
        if (self) self->back();
    });
}
