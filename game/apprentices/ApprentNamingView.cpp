/*
 * Runs the naming dialog: InitWindow binds the buttons, ShowWindow takes the model, and
 * onDisplayUI picks the page and fills it. The typed text stays in the input field until a confirm
 * button hands it to the model, which sends it and closes the window on a good reply. The confirm
 * handlers look up the widgets and the model at each click, so one that runs after DestroyWindow
 * has dropped the model sends nothing.
 */
#include "game/apprentices/ApprentNamingView.h"

#include "core/GameConfig.h"
#include "engine/script/MethodHooks.h"
#include "ui/bindings/Lookup.h"
#include "ui/bindings/apprentice/apprenticeBindings.h"
#include "ui/framework/GameTool.h"

using vell::ui::GameTool;

namespace {

Bnd::apprentice::UIApprentNamingView* namingUI(const ApprentNamingView& view) {
    return view.getUI<Bnd::apprentice::UIApprentNamingView>();
}

}  // namespace

void ApprentNamingView::SetWindowId() {
    SCRIPT_HOOK(ApprentNamingView, SetWindowId);
    setID(vell::ui::ViewType::ApprentNaming);
}

void ApprentNamingView::InitWindowData() {
    SCRIPT_HOOK(ApprentNamingView, InitWindowData);
    BasicMotionUIView::InitWindowData();
    resURL = "bnd/apprentice";
    packageName = "apprentice";
    componentName = "ApprentNamingView";
}

void ApprentNamingView::InitWindow() {
    SCRIPT_HOOK(ApprentNamingView, InitWindow);
    BasicMotionUIView::InitWindow();
    auto* ui = namingUI(*this);
    if (!ui) return;
    engine::runtime::Weak<ApprentNamingView> self(this);
    if (ui->btn_roll)
        bindButton(*ui->btn_roll, [self] {
            if (self) self->RandomName();
        });
    if (ui->btn_close)
        bindButton(*ui->btn_close, [self] {
            if (self) self->hide();
        });
    if (ui->btn_ok)
        bindButton(*ui->btn_ok, [self] {
            // Looked up again at click time instead of captured, since the raw widget pointer from
            // InitWindow may no longer be valid by then.
            auto* ui = self ? namingUI(*self) : nullptr;
            if (!ui || !ui->txt_name || !self->contextData) return;
            // The limit is applied before the text is read, so the request carries what the field
            // holds after the check.
            GameTool::checkInputTextLimit(*ui->txt_name, ApprentNamingCxtData::kNameLimit);
            self->contextData->ApprenticeChangeNameReq(ui->txt_name->text());
        });
    if (ui->btn_firstOk)
        bindButton(*ui->btn_firstOk, [self] {
            auto* ui = self ? namingUI(*self) : nullptr;
            if (!ui || !ui->txt_name || !self->contextData) return;
            self->contextData->ApprenticeChangeNameReq(ui->txt_name->text());
        });
    // With an ideograph counting 2, the limit of 12 leaves room for six of them.
    if (ui->txt_name) GameTool::setInputTextLimit(*ui->txt_name, ApprentNamingCxtData::kNameLimit);
}

// Only fills the input field; the name goes to the server when a confirm button is pressed, so the
// player can roll again first.
void ApprentNamingView::RandomName() {
    SCRIPT_HOOK(ApprentNamingView, RandomName);
    auto* ui = namingUI(*this);
    if (!ui || !ui->txt_name || !contextData) return;
    ui->txt_name->setText(vell::core::GameConfig::GetRanDomName(contextData->curNo));
}

void ApprentNamingView::ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> data) {
    SCRIPT_HOOK(ApprentNamingView, ShowWindow, data);
    // Null or data of another type keeps the current model; if there is none either, the window is
    // not shown.
    if (auto typed = std::dynamic_pointer_cast<ApprentNamingCxtData>(data)) {
        if (contextData && contextData != typed) contextData->dispose();
        contextData = std::move(typed);
    }
    if (!contextData) return;
    onDisplayUI();
    BasicMotionUIView::ShowWindow(contextData);
}

void ApprentNamingView::onDisplayUI() {
    SCRIPT_HOOK(ApprentNamingView, onDisplayUI);
    auto* ui = namingUI(*this);
    if (!ui || !contextData) return;
    const auto& d = *contextData;
    if (ui->txt_title) GameTool::setTextLabel(*ui->txt_title, d.btn_qm);
    // Cleared on each display, so a name typed earlier does not carry over.
    if (ui->txt_name) ui->txt_name->setText("");
    // Whatever the name suggests, isFirst 0 gives page 0, the free first naming, and a non-zero
    // value gives page 1, the paid rename. Only the latter goes on to fill in the price and icon
    // of btn_ok.
    if (ui->cIsFirst) ui->cIsFirst->setSelectedIndex(d.isFirst != 0 ? 1 : 0);
    if (d.isFirst == 0 || !ui->btn_ok) return;
    if (auto* title = Bnd::child<engine::ui::TextField>(ui->btn_ok, "mc_item.title"))
        GameTool::setTextValue(*title, d.costNum);
    if (auto* icon = Bnd::child<engine::ui::Loader>(ui->btn_ok, "mc_item.mc_item.loader_img"))
        loadImge(*icon, d.itemUrl);
}

void ApprentNamingView::DestroyWindow() {
    SCRIPT_HOOK(ApprentNamingView, DestroyWindow);
    BasicMotionUIView::DestroyWindow();
    if (contextData) contextData->dispose();
    if (auto* ui = namingUI(*this))
        for (auto* button : {ui->btn_roll, ui->btn_close, ui->btn_ok, ui->btn_firstOk})
            if (button) unBindButton(*button);
    contextData.reset();
}
