/*
 * Draws one pet's card in two windows, a detail dialog and a reward pop-up. ShowWindow adopts the
 * model it is handed, fills the bound widgets with the help of the shared drawCard, binds the
 * buttons and then passes control to the base class. DestroyWindow releases the figure first, then
 * the base window, then the model. The button callbacks hold the view weakly, so a late click does
 * not touch a view that is gone.
 */
#include "game/heroes/PetDialogViews.h"

#include "content/resources/ResMgr.h"
#include "engine/script/MethodHooks.h"
#include "engine/ui/Widgets.h"
#include "game/heroes/HeroesLaunchers.h"
#include "ui/bindings/Lookup.h"
#include "ui/bindings/pet/petBindings.h"
#include "ui/framework/GameTool.h"
#include "ui/framework/SpineLoader.h"
#include "ui/framework/UICenterMasterManager.h"
#include "ui/framework/UIMgr.h"

using vell::ui::GameTool;
using vell::ui::ViewType;

namespace {

// Reaches the button's inner text field in steps; a null button, one that is not a Label or one
// without a title field is left alone.
void setTitle(engine::ui::UiObject* button, const std::string& key, const std::string& text) {
    auto* label = button ? button->as<engine::ui::Label>() : nullptr;
    auto* title = label ? label->titleField() : nullptr;
    if (title) GameTool::setText(*title, key, text);
}

// The texts both dialogs share, by the pet's kind.
template <class Ui, class Model>
void drawCard(Ui& ui, const Model& model, engine::ui::TextField* ordinaryLevel) {
    // Kinds count from 1 and pages from 0, so kind 2 selects page 1, while kind 0 leaves the page
    // as it was.
    const PetCxtData& c = model.data;
    // A pet kind without a table row (logged where it is read) has no kind page.
    if (ui.cType && static_cast<int>(c.type) > 0) ui.cType->setSelectedIndex(static_cast<int>(c.type) - 1);
    if (ui.txt_title) GameTool::setTextLabel(*ui.txt_title, model.title);
    if (ui.txt_fashion1) {
        // The entry "-1" stands for no bonus and hides the whole field, caption included.
        ui.txt_fashion1->setVisible(c.addtion != "-1");
        GameTool::setTextLabel(*ui.txt_fashion1, model.label2);
        GameTool::setTextValue(*ui.txt_fashion1, c.addtion);
    }
    if (ui.txt_fashion2) {
        ui.txt_fashion2->setVisible(c.percent != "-1");
        GameTool::setTextLabel(*ui.txt_fashion2, model.label2);
    }
    // The two layouts keep an ordinary pet's level in different fields, so the caller passes the
    // right one; the other kinds share txt_level2.
    if (c.type == PetType::Normal) {
        if (ordinaryLevel) GameTool::setTextValue(*ordinaryLevel, c.level);
    } else {
        if (ui.txt_level2) ui.txt_level2->setText(c.level);
        if (ui.txt_fashion2) GameTool::setTextValue(*ui.txt_fashion2, c.percent);
    }
    if (auto* figure = petFigureOf(ui.mc_spine)) {
        figure->setScale(c.UIScale, c.UIScale);
        figure->loadSpine(c.spineUlr);
    }
}

}  // namespace

vell::ui::SpineLoader* petFigureOf(engine::ui::Component* holder) {
    return Bnd::child<vell::ui::SpineLoader>(holder, "spine");
}

void PetDetailUIView::SetWindowId() {
    SCRIPT_HOOK(PetDetailUIView, SetWindowId);
    setID(ViewType::PetDetail);
}

void PetDetailUIView::InitWindowData() {
    SCRIPT_HOOK(PetDetailUIView, InitWindowData);
    resURL = "bnd/pet";
    packageName = "pet";
    componentName = "PetDetailUI";
    BasicMotionUIView::InitWindowData();
}

void PetDetailUIView::ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> data) {
    SCRIPT_HOOK(PetDetailUIView, ShowWindow, data);
    // Null or a model of another type keeps the current model and redraws it. The comparison
    // matters when the same model is shown again: without it, the model about to be drawn would be
    // disposed.
    if (auto model = std::dynamic_pointer_cast<PetDetailCxtData>(data)) {
        if (contextData && contextData != model) contextData->dispose();
        contextData = std::move(model);
    }
    auto* ui = getUI<Bnd::pet::UIPetDetailUI>();
    if (ui && contextData) {
        // The layout position is stored once, before an offset is applied. Reading it on each show
        // would add the offsets up: from y 100 with an offset of 20, the second show would end at
        // 140 instead of 120.
        if (ui->mc_spine && !originalTaken) {
            originalPos = ui->mc_spine->position();
            originalTaken = true;
        }
        // The name is the label part of txt_name; drawCard then writes an ordinary pet's level as
        // the value part of the same field.
        if (ui->txt_name) GameTool::setTextLabel(*ui->txt_name, contextData->data.name);
        drawCard(*ui, *contextData, ui->txt_name);
        if (ui->mc_spine) ui->mc_spine->setY(originalPos.y + contextData->data.UIoffset.y);
        engine::runtime::Weak<PetDetailUIView> self(this);
        if (ui->btn_close)
            bindButton(*ui->btn_close, [self] {
                if (self) self->hide();
            });
    }
    BasicMotionUIView::ShowWindow(contextData);
}

void PetDetailUIView::DestroyWindow() {
    SCRIPT_HOOK(PetDetailUIView, DestroyWindow);
    auto* ui = getUI<Bnd::pet::UIPetDetailUI>();
    // The figure is found through the bound widgets, so it is released before the base class takes
    // the window down.
    if (auto* figure = ui ? petFigureOf(ui->mc_spine) : nullptr) figure->dispose(true);
    BasicMotionUIView::DestroyWindow();
    if (contextData) contextData->dispose();
    contextData.reset();
}

void GetNewPetUIView::SetWindowId() {
    SCRIPT_HOOK(GetNewPetUIView, SetWindowId);
    setID(ViewType::GetNewPet);
}

void GetNewPetUIView::InitWindowData() {
    SCRIPT_HOOK(GetNewPetUIView, InitWindowData);
    resURL = "bnd/pet";
    packageName = "pet";
    componentName = "GetPetRewardUI";
    effectSound = std::string(vell::content::ResMgr::gameSpecAwardMaxSoundURL);
    BasicMotionUIView::InitWindowData();
}

void GetNewPetUIView::ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> data) {
    SCRIPT_HOOK(GetNewPetUIView, ShowWindow, data);
    if (auto model = std::dynamic_pointer_cast<Reward_GePetCxtData>(data)) {
        if (contextData && contextData != model) contextData->dispose();
        contextData = std::move(model);
    }
    auto* ui = getUI<Bnd::pet::UIGetPetRewardUI>();
    if (ui && contextData) {
        if (ui->txt_name) GameTool::setTextValue(*ui->txt_name, contextData->data.name);
        setTitle(ui->btn_goto, "label", contextData->buttonLabel2);
        setTitle(ui->btn_ok, "value", contextData->buttonLabel);
        // The name already fills the value part of txt_name here, so an ordinary pet's level goes
        // to txt_level1.
        drawCard(*ui, *contextData, ui->txt_level1);
        engine::runtime::Weak<GetNewPetUIView> self(this);
        if (ui->btn_ok)
            bindButton(*ui->btn_ok, [self] {
                if (self) self->hide();
            });
        if (ui->btn_goto)
            bindButton(*ui->btn_goto, [self] {
                auto* manager = vell::ui::UICenterMasterManager::Instance();
                if (!self || !manager) return;
                // The view is destroyed and the hero list opened in the callback handed to
                // HideWindow, in that order. Only the destroy step depends on the view, so the
                // list opens even if the view has gone by then.
                manager->HideWindow(self->ID(), [self] {
                    if (auto* w = self.get()) w->DestroyWindow();
                    if (auto* windows = vell::ui::UIMgr::getInstance()) showHeroList(*windows);
                });
            });
    }
    BasicMotionUIView::ShowWindow(contextData);
}

void GetNewPetUIView::DestroyWindow() {
    SCRIPT_HOOK(GetNewPetUIView, DestroyWindow);
    auto* ui = getUI<Bnd::pet::UIGetPetRewardUI>();
    if (auto* figure = ui ? petFigureOf(ui->mc_spine) : nullptr) figure->dispose(true);
    BasicMotionUIView::DestroyWindow();
    if (contextData) contextData->dispose();
    contextData.reset();
}
