/*
 * Fills the message box from a MessageBoxCxtData, wires its buttons and leaves the animation to
 * BasicMotionUIView. ShowWindow keeps the data in contextData, where the click handlers look up
 * their callbacks at the time of the click. All four clicks end in clickWith.
 */
#include "ui/widgets/MessageBoxUIView.h"

#include "engine/script/MethodHooks.h"
#include "engine/ui/Component.h"
#include "engine/ui/Controller.h"
#include "engine/ui/Text.h"
#include "ui/framework/GameTool.h"

namespace vell::ui {

void MessageBoxUIView::InitWindowData() {
    SCRIPT_HOOK(MessageBoxUIView, InitWindowData);
    resURL = "bnd/game";
    packageName = "common";
    componentName = "MessageBox";
    windowData.windowGroup = UIWindowGroup::Alert;
    windowData.windowType = UIWindowType::PopUp;
    windowData.colliderMode = UIWindowColliderMode::WithBg;
    windowData.navigationMode = UIWindowNavigationMode::IgnoreNavigation;
    windowData.showMode = UIWindowShowMode::DoNothing;
}

void MessageBoxUIView::setLabel(const char* path, const std::string& value) {
    SCRIPT_HOOK(MessageBoxUIView, setLabel, path, value);
    // A missing child, or one that is not a TextField, is skipped silently.
    if (auto* field = dynamic_cast<engine::ui::TextField*>(getButton(path)))
        GameTool::setTextLabel(*field, value);
}

void MessageBoxUIView::setClick(const char* path, void (MessageBoxUIView::*handler)()) {
    auto* button = getButton(path);
    if (!button) return;
    // The button's handler holds the window weakly, so a click that arrives after the window is
    // gone does nothing.
    engine::runtime::Weak<MessageBoxUIView> self(this);
    button->onClick().set([self, handler](engine::ui::EventContext&) {
        if (auto* w = self.get()) (w->*handler)();
    });
}

void MessageBoxUIView::ShowWindow(std::shared_ptr<BaseWindowContextData> context) {
    SCRIPT_HOOK(MessageBoxUIView, ShowWindow, context);
    // A null context reuses the data of the previous show. A context of another type makes
    // contextData null, and the method returns before anything is shown.
    if (context) contextData = std::dynamic_pointer_cast<MessageBoxCxtData>(context);
    if (!contextData) return;
    const MessageBoxCxtData& d = *contextData;
    setLabel("txt_msg", d.msg);
    setLabel("txt_title", d.txt_title);
    setClick("btn_ok", &MessageBoxUIView::okClick);
    setClick("btn_close", &MessageBoxUIView::closeClick);
    // buttonNum counts from 1 and pages from 0, so two buttons select page 1.
    layoutPage_ = d.buttonNum - 1;
    if (auto* root = gui() ? gui()->as<engine::ui::Component>() : nullptr)
        if (auto* c = root->getController("cType")) c->setSelectedIndex(layoutPage_);
    // Side buttons are bound by their text, not by buttonNum: with an empty text the button keeps
    // whatever label and click it had.
    rightBound_ = !d.rightBtnText.empty();
    if (rightBound_) {
        setLabel("btn_right.title", d.rightBtnText);
        setClick("btn_right", &MessageBoxUIView::rightClick);
    }
    leftBound_ = !d.leftBtnText.empty();
    if (leftBound_) {
        setLabel("btn_left.title", d.leftBtnText);
        setClick("btn_left", &MessageBoxUIView::leftClick);
    }
    // Only the label depends on this text; btn_ok got its click above in any case.
    if (!d.centerBtnText.empty()) setLabel("btn_ok.title", d.centerBtnText);
    BasicMotionUIView::ShowWindow(contextData);
}

// The callback is a copy, so it survives even if hide() releases the window and its contextData.
// Hiding first also lets the callback open another box without this call hiding it afterwards. No
// member is used after hide().
void MessageBoxUIView::clickWith(std::function<void()> callback) {
    hide();
    if (callback) callback();
}

}  // namespace vell::ui
