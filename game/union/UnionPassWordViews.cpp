/*
 * Connects the three password dialogs to their view-models. InitWindow masks the inputs and binds
 * the buttons, ShowWindow adopts a model and puts its prompts into the inputs, and DestroyWindow
 * unbinds the buttons and gives the model up. Texts are read from the inputs at the moment of the
 * click and go straight to contextData, which does the checking and sending, so the views keep no
 * copy of a password.
 */
#include "game/union/UnionPassWordViews.h"

#include "engine/script/MethodHooks.h"
#include "game/union/UnionWidgets.h"
#include "ui/framework/UIMgr.h"

namespace {

// A missing input reads as empty text, which lets the click handlers collect their arguments
// without testing each field.
std::string textOf(const engine::ui::InputTextField* input) {
    return input ? input->text() : std::string();
}

// Null entries are skipped, so callers can list inputs that the component may lack.
void passwordMode(std::initializer_list<engine::ui::InputTextField*> inputs) {
    for (auto* input : inputs)
        if (input) input->setPassword(true);
}

}  // namespace

void UnionChangePassWordView::SetWindowId() {
    SCRIPT_HOOK(UnionChangePassWordView, SetWindowId);
    setID(vell::ui::ViewType::UnionChangePassWord);
}

void UnionChangePassWordView::InitWindowData() {
    SCRIPT_HOOK(UnionChangePassWordView, InitWindowData);
    // The base runs first, so nothing it sets can overwrite the three names below, which tell what
    // to load.
    BasicMotionUIView::InitWindowData();
    resURL = "bnd/union";
    packageName = "union";
    componentName = "UnionModifyPassWordView";
}

void UnionChangePassWordView::InitWindow() {
    SCRIPT_HOOK(UnionChangePassWordView, InitWindow);
    BasicMotionUIView::InitWindow();
    auto* ui = view();
    if (!ui) return;
    passwordMode({ui->input_passWord1, ui->input_passWord2, ui->input_passWord3});
    // The handlers can be called after the view is gone. They hold this weak reference and test it
    // at each click; a captured raw pointer could dangle.
    engine::runtime::Weak<UnionChangePassWordView> self(this);
    if (ui->btn_close)
        bindButton(*ui->btn_close, [self] {
            if (self) self->close();
        });
    if (ui->btn_create)
        bindButton(*ui->btn_create, [self] {
            // contextData is empty until ShowWindow has adopted a model and again after
            // DestroyWindow, so a click then does nothing.
            if (!self || !self->contextData) return;
            auto* v = self->view();
            // The inputs are, in order, the old password, the new one and its confirmation. The
            // result can be ignored because the model has already passed a refusal's code to
            // LogError.
            self->contextData->ChangeUnionPassReq(textOf(v->input_passWord1), textOf(v->input_passWord2),
                                                  textOf(v->input_passWord3));
        });
}

void UnionChangePassWordView::ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> context) {
    SCRIPT_HOOK(UnionChangePassWordView, ShowWindow, context);
    adoptModel(contextData, context);
    // Without a model there are no prompts to show and nothing to send to, so the window is not
    // shown.
    if (!contextData) return;
    // Empties the fields on each show, so passwords typed earlier do not come back when the same
    // view is opened again.
    if (auto* ui = view())
        for (auto* input : {ui->input_passWord1, ui->input_passWord2, ui->input_passWord3})
            if (input) input->setText("");
    // The prompts are set before the base shows the window, so it does not appear with old ones.
    onDisplayUI();
    BasicMotionUIView::ShowWindow(contextData);
}

void UnionChangePassWordView::onDisplayUI() {
    SCRIPT_HOOK(UnionChangePassWordView, onDisplayUI);
    auto* ui = view();
    if (!ui || !contextData) return;
    if (ui->input_passWord1) ui->input_passWord1->setPrompt(contextData->inputTips1);
    if (ui->input_passWord2) ui->input_passWord2->setPrompt(contextData->inputTips2);
    if (ui->input_passWord3) ui->input_passWord3->setPrompt(contextData->inputTips3);
}

// The buttons are reached through view(), so they are unbound before the base teardown. The model
// is disposed after it and then dropped; a handler that still ran would find contextData empty and
// return.
void UnionChangePassWordView::DestroyWindow() {
    SCRIPT_HOOK(UnionChangePassWordView, DestroyWindow);
    if (auto* ui = view())
        for (engine::ui::Button* button : {ui->btn_close, ui->btn_create})
            if (button) unBindButton(*button);
    BasicMotionUIView::DestroyWindow();
    if (contextData) contextData->dispose();
    contextData.reset();
}

void UnionSetPassWordView::SetWindowId() {
    SCRIPT_HOOK(UnionSetPassWordView, SetWindowId);
    setID(vell::ui::ViewType::UnionSetPassWord);
}

void UnionSetPassWordView::InitWindowData() {
    SCRIPT_HOOK(UnionSetPassWordView, InitWindowData);
    BasicMotionUIView::InitWindowData();
    resURL = "bnd/union";
    packageName = "union";
    componentName = "UnionSetPassWordView";
}

void UnionSetPassWordView::InitWindow() {
    SCRIPT_HOOK(UnionSetPassWordView, InitWindow);
    BasicMotionUIView::InitWindow();
    auto* ui = view();
    if (!ui) return;
    // The numbers match the change dialog: 2 is the new password and 3 its confirmation. There is
    // no field for an old one.
    passwordMode({ui->input_passWord2, ui->input_passWord3});
    engine::runtime::Weak<UnionSetPassWordView> self(this);
    // The only button bound here. The dialog is closed by the model, once a reply with ret 0 has
    // come in.
    if (ui->btn_create)
        bindButton(*ui->btn_create, [self] {
            if (!self || !self->contextData) return;
            auto* v = self->view();
            self->contextData->ChangeUnionPassReq(textOf(v->input_passWord2), textOf(v->input_passWord3));
        });
}

void UnionSetPassWordView::ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> context) {
    SCRIPT_HOOK(UnionSetPassWordView, ShowWindow, context);
    adoptModel(contextData, context);
    if (!contextData) return;
    onDisplayUI();
    BasicMotionUIView::ShowWindow(contextData);
}

void UnionSetPassWordView::onDisplayUI() {
    SCRIPT_HOOK(UnionSetPassWordView, onDisplayUI);
    auto* ui = view();
    if (!ui || !contextData) return;
    // Both fields share one prompt, since this model has a single text for them.
    if (ui->input_passWord2) ui->input_passWord2->setPrompt(contextData->inputTips);
    if (ui->input_passWord3) ui->input_passWord3->setPrompt(contextData->inputTips);
}

void UnionSetPassWordView::DestroyWindow() {
    SCRIPT_HOOK(UnionSetPassWordView, DestroyWindow);
    // Undoes the one binding made in InitWindow; a button bound there later has to be unbound here
    // as well.
    if (auto* ui = view(); ui && ui->btn_create) unBindButton(*ui->btn_create);
    BasicMotionUIView::DestroyWindow();
    if (contextData) contextData->dispose();
    contextData.reset();
}

void UnionPassWordSureView::SetWindowId() {
    SCRIPT_HOOK(UnionPassWordSureView, SetWindowId);
    setID(vell::ui::ViewType::UnionPassWordSure);
}

void UnionPassWordSureView::InitWindowData() {
    SCRIPT_HOOK(UnionPassWordSureView, InitWindowData);
    BasicMotionUIView::InitWindowData();
    resURL = "bnd/union";
    packageName = "union";
    componentName = "UnionPassWordSureView";
}

void UnionPassWordSureView::InitWindow() {
    SCRIPT_HOOK(UnionPassWordSureView, InitWindow);
    BasicMotionUIView::InitWindow();
    auto* ui = view();
    if (!ui) return;
    passwordMode({ui->input_passWord2});
    engine::runtime::Weak<UnionPassWordSureView> self(this);
    if (ui->btn_close)
        bindButton(*ui->btn_close, [self] {
            if (self) self->close();
        });
    if (ui->btn_create)
        bindButton(*ui->btn_create, [self] {
            if (!self || !self->contextData) return;
            // Unlike the other two dialogs, this one closes after any input, as sureClick reports
            // no refusal.
            self->contextData->sureClick(textOf(self->view()->input_passWord2));
            // sureClick runs the caller's callback, which may destroy this view, so the weak
            // reference is tested a second time.
            if (self) self->close();
        });
}

void UnionPassWordSureView::ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> context) {
    SCRIPT_HOOK(UnionPassWordSureView, ShowWindow, context);
    adoptModel(contextData, context);
    if (!contextData) return;
    onDisplayUI();
    BasicMotionUIView::ShowWindow(contextData);
}

void UnionPassWordSureView::onDisplayUI() {
    SCRIPT_HOOK(UnionPassWordSureView, onDisplayUI);
    // The model's label2 serves as the prompt inside the input, not as a separate text.
    if (auto* ui = view(); ui && contextData && ui->input_passWord2)
        ui->input_passWord2->setPrompt(contextData->label2);
}

// The base version is not called, so no tween plays. The callback still has to run, because it
// tells the caller that the exit is over; an empty one is skipped, as calling an empty
// std::function throws.
void UnionPassWordSureView::QuitAnimation(std::function<void()> callBack) {
    SCRIPT_HOOK(UnionPassWordSureView, QuitAnimation, callBack);
    if (callBack) callBack();
}

// Keeps the order of the other dialogs: unbind while the buttons can be reached, tear down the
// base, then dispose and release the model.
void UnionPassWordSureView::DestroyWindow() {
    SCRIPT_HOOK(UnionPassWordSureView, DestroyWindow);
    if (auto* ui = view())
        for (engine::ui::Button* button : {ui->btn_close, ui->btn_create})
            if (button) unBindButton(*button);
    BasicMotionUIView::DestroyWindow();
    if (contextData) contextData->dispose();
    contextData.reset();
}
