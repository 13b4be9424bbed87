/*
 * Shows a newly gained suit in two stages. ShowWindow fills in the texts and the bonus list while
 * the figure stays hidden, and EnterAnimationComplete reveals the figure dressed in the model's
 * skins. The OK button leads to the hero window if the model found a hero among the rewards, and
 * then hides this one. The model belongs to the window, which disposes of it on replacement and on
 * destruction.
 */
#include "game/items/GetNewSuitView.h"

#include "content/resources/ResMgr.h"
#include "engine/script/MethodHooks.h"
#include "engine/ui/Widgets.h"
#include "ui/bindings/Lookup.h"
#include "ui/bindings/common/commonBindings.h"
#include "ui/framework/GameTool.h"
#include "ui/framework/SpineLoader.h"

using vell::ui::GameTool;

void GetNewSuitView::SetWindowId() {
    SCRIPT_HOOK(GetNewSuitView, SetWindowId);
    setID(vell::ui::ViewType::GetNewSuit);
}

void GetNewSuitView::InitWindowData() {
    SCRIPT_HOOK(GetNewSuitView, InitWindowData);
    resURL = "bnd/common";
    packageName = "common";
    componentName = "GetNewSuitView";
    effectSound = std::string(vell::content::ResMgr::gameSpecAwardMaxSoundURL);
    BasicMotionUIView::InitWindowData();
}

void GetNewSuitView::ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> data) {
    SCRIPT_HOOK(GetNewSuitView, ShowWindow, data);
    // Data of another type, or null, keeps the model already held. The old model is disposed of
    // only when a different one takes its place.
    if (auto model = std::dynamic_pointer_cast<GetNewSuitViewCxtData>(data)) {
        if (contextData && contextData != model) contextData->dispose();
        contextData = std::move(model);
    }
    auto* ui = getUI<Bnd::common::UIGetNewSuitView>();
    if (ui && contextData) {
        // Hidden on each show, so that a figure from an earlier suit is not seen before
        // EnterAnimationComplete sets the new skins.
        if (ui->mc_spine) ui->mc_spine->setVisible(false);
        if (ui->txt_title) GameTool::setTextValue(*ui->txt_title, contextData->txt_title);
        if (ui->txt_name) GameTool::setTextValue(*ui->txt_name, contextData->txt_suitName);
        if (ui->txt_level) ui->txt_level->setText(contextData->txt_quality);
        if (ui->list_add)
            GameTool::setList<GetNewSuitViewCxtData::FashionAddData>(
                *ui->list_add, contextData->fashionList,
                [](int32_t, engine::ui::UiObject* row, GetNewSuitViewCxtData::FashionAddData line) {
                    // A row without a txt_title text field is skipped, since each step of the
                    // lookup may give null.
                    auto* component = row ? row->as<engine::ui::Component>() : nullptr;
                    auto* text = component ? component->getChild("txt_title") : nullptr;
                    if (auto* field = text ? text->as<engine::ui::TextField>() : nullptr)
                        GameTool::setTextLabel(*field, line.msg);
                });
        // Label and click handler are set up on the first show only. The handler reads contextData
        // when clicked, so it also serves a model that arrives on a later show.
        if (isfirstInit && ui->btn_ok) {
            isfirstInit = false;
            if (auto* label = ui->btn_ok->as<engine::ui::Label>())
                if (auto* title = label->titleField()) GameTool::setTextLabel(*title, contextData->btnLabel);
            engine::runtime::Weak<GetNewSuitView> self(this);
            bindButton(*ui->btn_ok, [self] {
                if (!self) return;
                // A heroRewardId of 0 means that the rewards held no hero, and OK then just closes
                // the window.
                if (self->contextData && self->contextData->heroRewardId != 0)
                    GetNewSuitViewCxtData::ShowNextWindow(self->contextData->heroRewardId);
                self->hide();
            });
        }
    }
    BasicMotionUIView::ShowWindow(contextData);
}

void GetNewSuitView::EnterAnimationComplete() {
    SCRIPT_HOOK(GetNewSuitView, EnterAnimationComplete);
    auto* ui = getUI<Bnd::common::UIGetNewSuitView>();
    // The model is tested again because this runs later than ShowWindow, which may also have been
    // left without one.
    if (!ui || !ui->mc_spine || !contextData) return;
    ui->mc_spine->setVisible(true);
    if (auto* figure = Bnd::as<vell::ui::SpineLoader>(ui->mc_spine))
        figure->resetSkin(contextData->spineSkins);
}

// The base closes first, while contextData is still set; the model is then disposed of and
// released.
void GetNewSuitView::DestroyWindow() {
    SCRIPT_HOOK(GetNewSuitView, DestroyWindow);
    BasicMotionUIView::DestroyWindow();
    if (contextData) contextData->dispose();
    contextData.reset();
}
