/*
 * Shows a dialog whose texts come from a view-model handed over at show time. ShowWindow takes
 * over the model and calls draw, which copies the captions into the widgets; DestroyWindow
 * disposes of it. The close button is bound once in InitWindow and doesn't depend on the model.
 */
#include "game/commerce/OrderDetailView.h"

#include "engine/script/MethodHooks.h"
#include "ui/bindings/activity/activityBindings.h"

using vell::ui::ViewType;

void OrderDetailView::SetWindowId() {
    SCRIPT_HOOK(OrderDetailView, SetWindowId);
    setID(ViewType::OrderDetail);
}

void OrderDetailView::InitWindowData() {
    SCRIPT_HOOK(OrderDetailView, InitWindowData);
    // The general window defaults, not the dialog's.
    resURL = "bnd/activity";
    packageName = "activity";
    componentName = "OrderDetailView";
}

void OrderDetailView::ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> data) {
    SCRIPT_HOOK(OrderDetailView, ShowWindow, data);
    if (auto model = std::dynamic_pointer_cast<OrderDetailViewCxtData>(data)) {
        // Null or a model of another type leaves the held one in place. Showing the same model
        // again must not dispose of it, hence the comparison.
        if (contextData && contextData != model) contextData->dispose();
        contextData = std::move(model);
    }
    draw();
    // Passes on the held model rather than data, so a call with null still hands over the model
    // already shown.
    BasicMotionUIView::ShowWindow(contextData);
}

void OrderDetailView::InitWindow() {
    SCRIPT_HOOK(OrderDetailView, InitWindow);
    BasicMotionUIView::InitWindow();
    auto* ui = getUI<Bnd::activity::UIOrderDetailView>();
    if (ui && ui->btn_close) {
        engine::runtime::Weak<OrderDetailView> self(this);
        bindButton(*ui->btn_close, [self] {
            if (self) self->hide();
        });
    }
}

void OrderDetailView::draw() {
    SCRIPT_HOOK(OrderDetailView, draw);
    auto* ui = getUI<Bnd::activity::UIOrderDetailView>();
    if (!ui || !contextData) return;
    const auto& d = *contextData;
    if (ui->txt_title) ui->txt_title->setText(d.title);
    // Two text objects carry the same caption, so both are set together.
    for (auto* head : {ui->txt_head1, ui->txt_head2})
        if (head) head->setText(d.label1);
    for (auto* head : {ui->txt_headFrame1, ui->txt_headFrame2})
        if (head) head->setText(d.label2);
}

void OrderDetailView::DestroyWindow() {
    SCRIPT_HOOK(OrderDetailView, DestroyWindow);
    BasicMotionUIView::DestroyWindow();
    if (contextData) contextData->dispose();
    contextData.reset();
}
