/*
 * Shows one notice and passes control on once the window is gone. ShowWindow adopts the model and
 * draws it, a click hides the window, and DestroyWindow runs the model's callBack unless the model
 * was already disposed. The follow-up therefore hangs on destruction, not on the click itself.
 */
#include "game/union/UnionMessageView.h"

#include "engine/script/MethodHooks.h"
#include "game/union/UnionWidgets.h"
#include "ui/framework/GameTool.h"

using vell::ui::GameTool;

void UnionMessageView::SetWindowId() {
    SCRIPT_HOOK(UnionMessageView, SetWindowId);
    setID(vell::ui::ViewType::UnionMessage);
}

void UnionMessageView::InitWindowData() {
    SCRIPT_HOOK(UnionMessageView, InitWindowData);
    BasicMotionUIView::InitWindowData();
    resURL = "bnd/union";
    packageName = "union";
    componentName = "UnionMessageView";
}

void UnionMessageView::InitWindow() {
    SCRIPT_HOOK(UnionMessageView, InitWindow);
    BasicMotionUIView::InitWindow();
    // The handler holds a weak reference, so a click that arrives after the view has died does
    // nothing.
    engine::runtime::Weak<UnionMessageView> self(this);
    if (auto* ui = view())
        bindButton(*ui, [self] {
            if (self) self->hide();
        });
}

void UnionMessageView::ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> context) {
    SCRIPT_HOOK(UnionMessageView, ShowWindow, context);
    // A notice shown over this one takes the window; the replaced one is dropped without its callback.
    if (auto typed = std::dynamic_pointer_cast<UnionMessageCxtData>(context)) {
        // Showing the same model again must not dispose it, hence the comparison; only a different
        // one ends the old model.
        if (contextData && contextData != typed) contextData->dispose();
        contextData = std::move(typed);
    }
    // A context of the wrong type leaves the current model in place and redraws it; with no model
    // at all, nothing is shown.
    if (!contextData) return;
    onDisplayUI();
    BasicMotionUIView::ShowWindow(contextData);
}

void UnionMessageView::onDisplayUI() {
    SCRIPT_HOOK(UnionMessageView, onDisplayUI);
    auto* ui = view();
    if (!ui || !contextData) return;
    const auto& d = *contextData;
    // The controller's page names have to be the numeric values of UnionMsgType, so renumbering
    // the enum would select the wrong page.
    if (ui->c1) ui->c1->setSelectedPage(std::to_string(static_cast<int>(d.msgType)));
    GameTool::setOptionalLabel(ui->txt_label1, d.unionName);
    GameTool::setOptionalLabel(ui->txt_Des1, d.descript1);
    GameTool::setOptionalLabel(ui->txt_Des2, d.descript2);
    showBanner(ui->mc_banner, d.bannerImage);
}

void UnionMessageView::DestroyWindow() {
    SCRIPT_HOOK(UnionMessageView, DestroyWindow);
    if (auto* ui = view()) unBindButton(*ui);
    // Taken out first: the base destroy disposes it, and the callback may open windows.
    auto model = std::move(contextData);
    // Read before the base destroy: afterwards the model counts as disposed and its callback would
    // never run.
    const bool live = model && !model->disposed();
    BasicMotionUIView::DestroyWindow();
    if (!model) return;
    if (live) model->callBack();
    model->dispose();
}
