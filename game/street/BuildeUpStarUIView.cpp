/*
 * Draws the star-up window from a BuildeUpStarCxtData and turns a press of its upgrade button into
 * a request. ShowWindow takes over the model and copies its prepared texts, star numbers and cost
 * into the controls. The button handler bound in InitWindow reads the held model at press time, so
 * it needs no rebinding when another model is shown. DestroyWindow disposes the model along with
 * the window.
 */
#include "game/street/BuildeUpStarUIView.h"

#include "engine/script/MethodHooks.h"
#include "engine/ui/Controller.h"
#include "game/street/StreetEffects.h"
#include "ui/bindings/common/commonBindings.h"
#include "ui/bindings/game/gameBindings.h"
#include "ui/framework/GameTool.h"
#include "ui/framework/UIMgr.h"

using vell::ui::GameTool;

void BuildeUpStarUIView::SetWindowId() {
    SCRIPT_HOOK(BuildeUpStarUIView, SetWindowId);
    setID(vell::ui::ViewType::BuildeUpStar);
}

void BuildeUpStarUIView::InitWindowData() {
    SCRIPT_HOOK(BuildeUpStarUIView, InitWindowData);
    BasicMotionUIView::InitWindowData();
    resURL = "bnd/game";
    packageName = "game";
    componentName = "BuildUpStarView";
}

void BuildeUpStarUIView::InitWindow() {
    SCRIPT_HOOK(BuildeUpStarUIView, InitWindow);
    BasicMotionUIView::InitWindow();
    auto* ui = getUI<Bnd::game::UIBuildUpStarView>();
    if (!ui) return;
    // The handlers hold a weak reference, so a press that arrives after the view is gone does
    // nothing instead of touching a dead object.
    engine::runtime::Weak<BuildeUpStarUIView> self(this);
    if (ui->btn_close)
        bindButton(*ui->btn_close, [self] {
            if (self) self->hide();
        });
    if (ui->btn_up)
        bindButton(*ui->btn_up, [self] {
            auto* windows = vell::ui::UIMgr::getInstance();
            if (!self || !self->contextData || !windows) return;
            // This check comes before the item check, so a full building never gets as far as
            // asking for the cost item.
            if (self->contextData->starStatus == BuildeUpStarCxtData::StarStaus::IsFULL) return;
            if (windows->hasEngoughItem(self->contextData->costItemId, "1", true, std::nullopt))
                self->contextData->UpBuildingStarReq();
        });
}

void BuildeUpStarUIView::ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> data) {
    SCRIPT_HOOK(BuildeUpStarUIView, ShowWindow, data);
    if (auto model = std::dynamic_pointer_cast<BuildeUpStarCxtData>(data)) {
        // Showing the same model again must not dispose it; only a different one does. Null or
        // data of another type leaves the held model in place.
        if (contextData && contextData != model) contextData->dispose();
        contextData = std::move(model);
    }
    auto* ui = getUI<Bnd::game::UIBuildUpStarView>();
    if (ui && contextData) {
        const auto& d = *contextData;
        // Star numbers serve directly as controller indexes: curStar 2 and nextStar 3 select
        // indexes 2 and 3.
        if (ui->beforStarMc && ui->beforStarMc->cLevel) ui->beforStarMc->cLevel->setSelectedIndex(d.curStar);
        if (ui->afterStarMc && ui->afterStarMc->cLevel) ui->afterStarMc->cLevel->setSelectedIndex(d.nextStar);
        if (auto* button = ui->btn_up ? ui->btn_up->as<Bnd::common::UIbtn_yellow_Big_Item>() : nullptr) {
            if (button->mc_item && button->mc_item->mc_item && button->mc_item->mc_item->loader_img)
                loadImge(*button->mc_item->mc_item->loader_img, d.costItemImg);
            if (button->mc_item && button->mc_item->title)
                GameTool::setOptionalLabel(button->mc_item->title, d.costItemNum);
            if (button->cType)
                button->cType->setSelectedIndex(d.starStatus == BuildeUpStarCxtData::StarStaus::IsFULL ? 1
                                                                                                       : 0);
        }
        GameTool::setOptionalLabel(ui->txt_title, d.title);
        GameTool::setOptionalLabel(ui->txt_buildPer, d.txt_buildPer);
        GameTool::setOptionalLabel(ui->txt_buildLimitLv, d.txt_buildLimitLv);
        GameTool::setOptionalLabel(ui->txt_buildHeroNum, d.txt_buildHeroNum);
        GameTool::setOptionalLabel(ui->txt_upPer, d.txt_upPer);
        GameTool::setOptionalLabel(ui->txt_upLv, d.txt_upLv);
        GameTool::setOptionalLabel(ui->txt_upHeroNum, d.txt_upHeroNum);
    }
    // The base gets the held model rather than the argument, so it works on the same object even
    // when the cast failed.
    BasicMotionUIView::ShowWindow(contextData);
}

void BuildeUpStarUIView::DestroyWindow() {
    SCRIPT_HOOK(BuildeUpStarUIView, DestroyWindow);
    street::removeEffect(vell::ui::EffectType::BuildStarUp);
    // reset only drops this view's reference, and another holder may keep the object alive, so the
    // model is disposed explicitly first.
    if (contextData) contextData->dispose();
    contextData.reset();
    BasicMotionUIView::DestroyWindow();
}
