/*
 * Opens the help dialog by filling its title and text from a HelpCxtData and then letting the base
 * class show it. The view-model stays with the window until DestroyWindow disposes and releases
 * it.
 */
#include "game/tasks/HelpView.h"

#include "engine/script/MethodHooks.h"
#include "ui/framework/GameTool.h"

using vell::ui::GameTool;

void HelpView::SetWindowId() {
    SCRIPT_HOOK(HelpView, SetWindowId);
    setID(vell::ui::ViewType::Help);
}

void HelpView::InitWindowData() {
    SCRIPT_HOOK(HelpView, InitWindowData);
    BasicMotionUIView::InitWindowData();
    resURL = "bnd/game";
    packageName = "common";
    componentName = "HelpViewUI";
}

void HelpView::ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> context) {
    SCRIPT_HOOK(HelpView, ShowWindow, context);
    // A null context or one of another type leaves the earlier view-model in place, and its texts
    // are shown again.
    if (auto typed = std::dynamic_pointer_cast<HelpCxtData>(context)) contextData = std::move(typed);
    auto* ui = view();
    if (ui && contextData) {
        if (ui->mc_title) GameTool::setOptionalLabel(ui->mc_title->txt_title, contextData->title);
        GameTool::setOptionalLabel(ui->txt_text, contextData->helpText);
        // The close handler outlives this call, so it holds the window weakly and checks it before
        // hiding.
        engine::runtime::Weak<HelpView> self(this);
        if (ui->btn_close)
            bindButton(*ui->btn_close, [self] {
                if (self) self->hide();
            });
    }
    BasicMotionUIView::ShowWindow(contextData);
}

void HelpView::DestroyWindow() {
    SCRIPT_HOOK(HelpView, DestroyWindow);
    BasicMotionUIView::DestroyWindow();
    if (contextData) contextData->dispose();
    contextData.reset();
}
