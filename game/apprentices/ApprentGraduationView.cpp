/*
 * Shows one graduation record in a window that closes on a click. ShowWindow takes over the model,
 * onDisplayUI copies its strings into the widgets, and DestroyWindow lets go of both the click
 * handler and the model. The window disposes the model it holds when another replaces it or when
 * the window ends.
 */
#include "game/apprentices/ApprentGraduationView.h"

#include "engine/script/MethodHooks.h"
#include "ui/bindings/Lookup.h"
#include "ui/bindings/apprentice/apprenticeBindings.h"
#include "ui/framework/GameTool.h"

using vell::ui::GameTool;

void ApprentGraduationView::SetWindowId() {
    SCRIPT_HOOK(ApprentGraduationView, SetWindowId);
    setID(vell::ui::ViewType::ApprenticeGraduation);
}

void ApprentGraduationView::InitWindowData() {
    SCRIPT_HOOK(ApprentGraduationView, InitWindowData);
    BasicMotionUIView::InitWindowData();
    resURL = "bnd/apprentice";
    packageName = "apprentice";
    componentName = "ApprentGraduationView";
    effectSound = "build_upgrade";
}

void ApprentGraduationView::InitWindow() {
    SCRIPT_HOOK(ApprentGraduationView, InitWindow);
    BasicMotionUIView::InitWindow();
    // The handler holds the view weakly, so a click that arrives after the view is gone does
    // nothing.
    engine::runtime::Weak<ApprentGraduationView> self(this);
    OnMouseClick([self](engine::ui::EventContext&) {
        if (self) self->hide();
    });
}

void ApprentGraduationView::ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> data) {
    SCRIPT_HOOK(ApprentGraduationView, ShowWindow, data);
    // Data of another type, or null, keeps the model already held. The old model is disposed only
    // if it is a different object; showing the same one again would otherwise dispose what is
    // about to be drawn.
    if (auto typed = std::dynamic_pointer_cast<ApprentGraduationCxtData>(data)) {
        if (contextData && contextData != typed) contextData->dispose();
        contextData = std::move(typed);
    }
    if (!contextData) return;
    onDisplayUI();
    BasicMotionUIView::ShowWindow(contextData);
}

void ApprentGraduationView::onDisplayUI() {
    SCRIPT_HOOK(ApprentGraduationView, onDisplayUI);
    auto* ui = getUI<Bnd::apprentice::UIApprentGraduationView>();
    if (!ui || !contextData) return;
    const auto& d = *contextData;
    // Widgets are paired with their texts so that a layout lacking one field skips that line only.
    for (auto [field, text] :
         {std::pair{ui->txt_title, &d.txt_title}, std::pair{ui->txt_Des, &d.txt_Des},
          std::pair{ui->txt_job, &d.txt_job}, std::pair{ui->txt_teacherName, &d.txt_teacherName},
          std::pair{ui->txt_fashion, &d.txt_fashion}, std::pair{ui->txt_earnSpeed, &d.txt_earnSpeed}})
        if (field) GameTool::setTextLabel(*field, *text);
    if (ui->com_heroMc)
        if (auto* img = Bnd::child<engine::ui::Loader>(ui->com_heroMc, "loader_img"))
            loadImge(*img, d.heroImg);
}

void ApprentGraduationView::DestroyWindow() {
    SCRIPT_HOOK(ApprentGraduationView, DestroyWindow);
    BasicMotionUIView::DestroyWindow();
    OnMouseClick(nullptr);
    if (contextData) contextData->dispose();
    contextData.reset();
}
