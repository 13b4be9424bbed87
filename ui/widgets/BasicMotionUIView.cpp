/*
 * Runs the show and hide cycle of pop-ups. ShowWindow locks the window, plays EnterAnimation and
 * unlocks it at the end; HideWindow locks it, plays QuitAnimation, then marks it hidden and
 * deactivates its object. An override of either animation must run the callback it is given,
 * because the unlocking and hiding happen there.
 */
#include "ui/widgets/BasicMotionUIView.h"

#include "core/TimeCounter.h"
#include "engine/script/FormHooks.h"
#include "engine/script/MethodHooks.h"
#include "engine/ui/Ease.h"
#include "engine/ui/Root.h"
#include "engine/ui/Tween.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiObject.h"

namespace vell::ui {

void BasicMotionUIView::InitWindowData() {
    SCRIPT_HOOK(BasicMotionUIView, InitWindowData);
    windowData.windowGroup = UIWindowGroup::Tip;
    windowData.windowType = UIWindowType::PopUp;
    windowData.colliderMode = UIWindowColliderMode::WithBg;
    windowData.navigationMode = UIWindowNavigationMode::IgnoreNavigation;
    windowData.showMode = UIWindowShowMode::DoNothing;
}

void BasicMotionUIView::setWindowPos() {
    SCRIPT_HOOK(BasicMotionUIView, setWindowPos);
    auto* g = gui();
    if (!g) return;
    // The offset is added to the current y: from y 0, a window 400 high in a container 1000 high
    // moves to 300.
    if (auto* panel = originPanel()) g->setY(g->y() + (panel->container().height() - g->height()) / 2);
}

// Replaces the tween when there is no gui, so the callback still comes after the same delay.
// callBack is taken by value and so lives in the coroutine across the wait.
engine::runtime::Routine BasicMotionUIView::after(double seconds, std::function<void()> callBack) {
    SCRIPT_HOOK_ROUTINE(BasicMotionUIView, after, seconds, callBack);
    co_await engine::runtime::waitSeconds(seconds);
    callBack();
}

void BasicMotionUIView::EnterAnimation(std::function<void()> callBack) {
    if (auto* g = gui()) {
        // QuitAnimation leaves the gui at half scale and alpha 0; without the alpha reset a window
        // shown again would stay invisible.
        g->setScale(0.5f, 0.5f);
        g->setAlpha(1);
        g->tweenScale({1, 1}, kTweenSeconds)
            .setEase(engine::ui::Ease::ExpoInOut)
            .onComplete(std::move(callBack));
        return;
    }
    startRoutine(after(kTweenSeconds, std::move(callBack)));
}

void BasicMotionUIView::QuitAnimation(std::function<void()> callBack) {
    if (auto* g = gui()) {
        g->tweenFade(0, kTweenSeconds);
        // Fade and scale last equally long, so only one of them carries the callback, which keeps
        // it from running twice.
        g->tweenScale({0.5f, 0.5f}, kTweenSeconds).onComplete(std::move(callBack));
        return;
    }
    startRoutine(after(kTweenSeconds, std::move(callBack)));
}

void BasicMotionUIView::ShowWindow(std::shared_ptr<BaseWindowContextData> contextData) {
    UIWindowBase::ShowWindow(std::move(contextData));
    // A closing tween still running (the window hidden once more while it hid) would fade out and
    // deactivate the window shown again.
    if (auto* g = gui()) engine::ui::Ui::get().tweens().kill(*g);
    // The kill above has to come before EnterAnimation, or it would also stop the new opening
    // tween.
    setIsLock(true);
    // The window may be destroyed during the tween; the weak reference turns the completion into a
    // no-op then.
    engine::runtime::Weak<BasicMotionUIView> self(this);
    EnterAnimation([self] {
        if (auto* w = self.get()) {
            w->EnterAnimationComplete();
            w->setIsLock(false);
        }
    });
}

void BasicMotionUIView::HideWindow(std::function<void()> onComplete) {
    setIsLock(true);
    // Taken when hiding starts, not when the tween ends.
    disableTime = core::TimeCounter::now();
    engine::runtime::Weak<BasicMotionUIView> self(this);
    QuitAnimation([self, onComplete = std::move(onComplete)] {
        if (auto* w = self.get()) {
            w->setIsLock(false);
            w->isShown = false;
            w->gameObject().setActive(false);
        }
        // Outside the check on the window, so the caller is told even if the window went away
        // during the animation.
        if (onComplete) onComplete();
    });
}

void BasicMotionUIView::hide() {
    SCRIPT_HOOK(BasicMotionUIView, hide);
    UIWindowBase::hide();
    DestroyWindow();
}

void BasicMotionUIView::close() {
    SCRIPT_HOOK(BasicMotionUIView, close);
    UIWindowBase::close();
    DestroyWindow();
}

}  // namespace vell::ui
