/*
 * Keeps contextData in step with the window: a replaced, destroyed or backed-out view-model is
 * disposed once, because the pointer is reset or overwritten right after each disposal.
 */
#include "model/BaseActivityView.h"

#include "engine/script/MethodHooks.h"
#include "ui/framework/BaseWindowContextData.h"

void BaseActivityView::SetWindowId() {
    SCRIPT_HOOK(BaseActivityView, SetWindowId);
}

void BaseActivityView::ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> _contextData) {
    SCRIPT_HOOK(BaseActivityView, ShowWindow, _contextData);
    // The base gets the pointer first, as it is moved from below. A null argument leaves the held
    // view-model in place.
    UIWindowBase::ShowWindow(_contextData);
    // A show with the view-model held already keeps it.
    if (!_contextData || _contextData == contextData) return;
    if (contextData) contextData->dispose();
    contextData = std::move(_contextData);
}

void BaseActivityView::DestroyWindow() {
    SCRIPT_HOOK(BaseActivityView, DestroyWindow);
    UIWindowBase::DestroyWindow();
    if (contextData) contextData->dispose();
    contextData.reset();
}

void BaseActivityView::back() {
    SCRIPT_HOOK(BaseActivityView, back);
    if (contextData) contextData->dispose();
    // Without this reset, DestroyWindow below would dispose the view-model a second time.
    contextData.reset();
    UIWindowBase::back();
    DestroyWindow();
}

void BaseActivityView::disposeData(const std::shared_ptr<vell::ui::BaseWindowContextData>& d) {
    SCRIPT_HOOK(BaseActivityView, disposeData, d);
}
