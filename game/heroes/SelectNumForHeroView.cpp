/*
 * Lets the player choose a count with a slider and confirm it. InitWindow binds the buttons;
 * ShowWindow adopts the model and links it both ways, so that the model can redraw the view and
 * the slider writes its count into the model. Confirming calls SelectNumUseItem on the model and
 * hides the window.
 */
#include "game/heroes/SelectNumForHeroView.h"

#include "engine/script/MethodHooks.h"
#include "engine/ui/Widgets.h"
#include "ui/bindings/Lookup.h"
#include "ui/framework/SliderCom.h"

void SelectNumForHeroView::SetWindowId() {
    SCRIPT_HOOK(SelectNumForHeroView, SetWindowId);
    setID(vell::ui::ViewType::SelectNumForHero);
}

void SelectNumForHeroView::InitWindowData() {
    SCRIPT_HOOK(SelectNumForHeroView, InitWindowData);
    resURL = "bnd/bagpack";
    packageName = "bagpack";
    componentName = "SelectNumForHeroView";
    BasicMotionUIView::InitWindowData();
}

void SelectNumForHeroView::InitWindow() {
    SCRIPT_HOOK(SelectNumForHeroView, InitWindow);
    BasicMotionUIView::InitWindow();
    auto* ui = view();
    if (!ui) return;
    engine::runtime::Weak<SelectNumForHeroView> self(this);
    if (ui->btn_close)
        bindButton(*ui->btn_close, [self] {
            if (self) self->hide();
        });
    if (ui->btn_use) {
        if (contextData) ui->btn_use->setTitle(contextData->useLabel);
        // The model is looked up at the click, not captured, so the button works on whichever
        // model the latest ShowWindow adopted.
        bindButton(*ui->btn_use, [self] {
            if (!self) return;
            // Comes before hide, because tearing the window down drops the model.
            if (self->contextData) self->contextData->SelectNumUseItem();
            self->hide();
        });
    }
}

void SelectNumForHeroView::ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> data) {
    SCRIPT_HOOK(SelectNumForHeroView, ShowWindow, data);
    if (auto model = std::dynamic_pointer_cast<SelectNumForHeroViewCxtData>(data)) {
        if (contextData && contextData != model) contextData->dispose();
        contextData = std::move(model);
    }
    // Without a model the base ShowWindow is not reached either.
    if (!contextData) return;
    engine::runtime::Weak<SelectNumForHeroView> self(this);
    // The view owns the model and the model keeps this callback; a strong reference back would be
    // a cycle that keeps both alive.
    contextData->onDisplayUI = [self] {
        if (self) self->onDisplayUI();
    };
    if (auto* slider = Bnd::as<vell::ui::SliderCom>(view() ? view()->slider : nullptr)) {
        // The slider keeps its callback, so a shared pointer would hold the model past
        // DestroyWindow. With the weak one, a movement after that changes nothing.
        std::weak_ptr<SelectNumForHeroViewCxtData> model = contextData;
        slider->init(static_cast<double>(contextData->composeMaxNums),
                     static_cast<double>(contextData->currentNums), [model](long count) {
                         if (auto m = model.lock()) m->setComposeNums(count);
                     });
    }
    onDisplayUI();
    BasicMotionUIView::ShowWindow(contextData);
}

void SelectNumForHeroView::onDisplayUI() {
    SCRIPT_HOOK(SelectNumForHeroView, onDisplayUI);
    auto* ui = view();
    if (!ui || !contextData) return;
    if (ui->txt_title) ui->txt_title->setText(contextData->title);
    if (ui->txt_itemName) ui->txt_itemName->setText(contextData->name);
    if (ui->txt_itemDesc) ui->txt_itemDesc->setText(contextData->desc);
    if (ui->itemMc)
        if (auto* loader = Bnd::child<engine::ui::Loader>(ui->itemMc, "loader_img"))
            loadImge(*loader, contextData->icon);
}

void SelectNumForHeroView::DestroyWindow() {
    SCRIPT_HOOK(SelectNumForHeroView, DestroyWindow);
    BasicMotionUIView::DestroyWindow();
    if (contextData) contextData->dispose();
    contextData.reset();
}
