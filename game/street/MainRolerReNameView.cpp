/*
 * Runs the rename dialog from input to request. InitWindow binds the buttons, ShowWindow takes the
 * view-model and empties the input, and both confirm buttons end in send, which passes the typed
 * text to the view-model. A successful answer closes the dialog from the view-model's side.
 * DestroyWindow undoes the bindings and gives up the view-model.
 */
#include "game/street/MainRolerReNameView.h"

#include "core/DebugTool.h"
#include "core/GameConfig.h"
#include "engine/script/MethodHooks.h"
#include "ui/bindings/Lookup.h"
#include "ui/framework/GameTool.h"

using vell::ui::GameTool;

MainRolerReNameView::~MainRolerReNameView() {
    vell::core::DebugTool::Log("~MainRolerReNameView===================");
}

void MainRolerReNameView::SetWindowId() {
    SCRIPT_HOOK(MainRolerReNameView, SetWindowId);
    setID(vell::ui::ViewType::MainRolerReName);
}

void MainRolerReNameView::InitWindowData() {
    SCRIPT_HOOK(MainRolerReNameView, InitWindowData);
    // The base goes first, so the resource names below are the ones that stand.
    BasicMotionUIView::InitWindowData();
    resURL = "bnd/apprentice";
    packageName = "apprentice";
    componentName = "ApprentNamingView";
}

void MainRolerReNameView::InitWindow() {
    SCRIPT_HOOK(MainRolerReNameView, InitWindow);
    BasicMotionUIView::InitWindow();
    auto* ui = view();
    if (!ui) return;
    // The button handlers hold a weak reference and test it on each click, so a click that comes
    // after the view is gone does nothing.
    engine::runtime::Weak<MainRolerReNameView> self(this);
    if (ui->txt_name) GameTool::setInputTextLimit(*ui->txt_name, MainRolerReNameCxtData::kNameLimit);
    if (ui->btn_roll)
        bindButton(*ui->btn_roll, [self] {
            // The view and its input are looked up again at click time instead of being captured,
            // as the handler can outlast them.
            if (auto* v = self.get(); v && v->view() && v->view()->txt_name)
                v->view()->txt_name->setText(vell::core::GameConfig::GetRanDomName(0));
        });
    if (ui->btn_ok)
        bindButton(*ui->btn_ok, [self] {
            if (self) self->send(true);
        });
    // The two confirm buttons differ only in the flag: btn_ok cuts the text to the limit before
    // sending, btn_firstOk sends it as the input holds it.
    if (ui->btn_firstOk)
        bindButton(*ui->btn_firstOk, [self] {
            if (self) self->send(false);
        });
    if (ui->btn_close)
        bindButton(*ui->btn_close, [self] {
            if (self) self->hide();
        });
}

void MainRolerReNameView::send(bool cut) {
    SCRIPT_HOOK(MainRolerReNameView, send, cut);
    auto* ui = view();
    if (!ui || !ui->txt_name || !contextData) return;
    // Must run before the text is read below, so that the request carries the shortened name.
    if (cut) GameTool::checkInputTextLimit(*ui->txt_name, MainRolerReNameCxtData::kNameLimit);
    contextData->ChangeNameReq(ui->txt_name->text());
}

void MainRolerReNameView::ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> context) {
    SCRIPT_HOOK(MainRolerReNameView, ShowWindow, context);
    if (auto typed = std::dynamic_pointer_cast<MainRolerReNameCxtData>(context)) {
        // Showing the same view-model again must not dispose it, so only a different one is
        // released. A context of another type is ignored and the current one stays.
        if (contextData && contextData != typed) contextData->dispose();
        contextData = std::move(typed);
    }
    if (!contextData) return;
    BasicMotionUIView::ShowWindow(contextData);
    // The window object can be shown more than once, so a name typed earlier is removed on each
    // show.
    if (auto* ui = view(); ui && ui->txt_name) ui->txt_name->setText("");
    onDisplayUI();
}

void MainRolerReNameView::onDisplayUI() {
    SCRIPT_HOOK(MainRolerReNameView, onDisplayUI);
    auto* ui = view();
    if (!ui || !contextData) return;
    if (ui->txt_title) GameTool::setTextLabel(*ui->txt_title, contextData->btn_qm);
    if (ui->cIsFirst) ui->cIsFirst->setSelectedIndex(1);
    // The cost on the confirm button: the count in its cost item's title, the icon in its item icon.
    if (auto* count = Bnd::child<engine::ui::TextField>(ui->btn_ok, "mc_item.title"))
        GameTool::setTextLabel(*count, contextData->costNum);
    if (auto* icon = Bnd::child<engine::ui::Loader>(ui->btn_ok, "mc_item.mc_item.loader_img"))
        loadImge(*icon, contextData->itemUrl);
}

void MainRolerReNameView::DestroyWindow() {
    SCRIPT_HOOK(MainRolerReNameView, DestroyWindow);
    // Unbinding needs the controls, so it comes before the base tears the window down. The
    // view-model is released last, and the test covers a dialog that was destroyed without ever
    // being shown.
    if (auto* ui = view())
        for (engine::ui::Button* button : {ui->btn_roll, ui->btn_close, ui->btn_ok, ui->btn_firstOk})
            if (button) unBindButton(*button);
    BasicMotionUIView::DestroyWindow();
    if (contextData) contextData->dispose();
    contextData.reset();
}
