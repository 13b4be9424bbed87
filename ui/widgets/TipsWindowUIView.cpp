/*
 * Shows a toast and takes it down again: ShowWindow sets the text, starts the opening animation
 * and launches waitTimeOut, which ends in timeOut.
 */
#include "ui/widgets/TipsWindowUIView.h"

#include "engine/script/FormHooks.h"
#include "engine/script/MethodHooks.h"
#include "engine/ui/Component.h"
#include "engine/ui/Text.h"

namespace vell::ui {

void TipsWindowUIView::InitWindowData() {
    SCRIPT_HOOK(TipsWindowUIView, InitWindowData);
    resURL = "bnd/game";
    packageName = "common";
    componentName = "TipsBox";
    windowData.windowGroup = UIWindowGroup::Alert;
    windowData.windowType = UIWindowType::PopUp;
    windowData.colliderMode = UIWindowColliderMode::None;
    windowData.navigationMode = UIWindowNavigationMode::IgnoreNavigation;
    windowData.showMode = UIWindowShowMode::DoNothing;
}

void TipsWindowUIView::ShowWindow(std::shared_ptr<BaseWindowContextData> context) {
    SCRIPT_HOOK(TipsWindowUIView, ShowWindow, context);
    // Null repeats the previous data; a context of another type leaves null here and shows
    // nothing.
    if (context) contextData = std::dynamic_pointer_cast<MessageBoxCxtData>(context);
    if (!contextData) return;
    text_ = contextData->msg;
    if (auto* object = getButton("txt_msg"))
        if (auto* field = dynamic_cast<engine::ui::TextField*>(object)) field->setText(text_);
    BasicMotionUIView::ShowWindow(contextData);
    // Without this the old timer would cut a repeated toast short: shown again after 1 s, it would
    // vanish 0.5 s later instead of staying its full 1.5 s.
    stopRoutine(timeOut_);
    timeOut_ = startRoutine(waitTimeOut());
}

engine::runtime::Routine TipsWindowUIView::waitTimeOut() {
    SCRIPT_HOOK_ROUTINE(TipsWindowUIView, waitTimeOut);
    // The wait starts together with the 0.2 s opening tween, so the toast rests at full size for
    // about 1.3 s.
    co_await engine::runtime::waitSeconds(kShowSeconds);
    timeOut();
}

void TipsWindowUIView::timeOut() {
    SCRIPT_HOOK(TipsWindowUIView, timeOut);
    // Runs before hide(), the reverse of the message box's order, so the callback still finds the
    // toast up.
    if (contextData && contextData->closeCallBack) contextData->closeCallBack();
    hide();
}

}  // namespace vell::ui
