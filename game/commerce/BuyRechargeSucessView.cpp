/*
 * Shows the result of a recharge with its texts, rewards and a progress bar, and closes on a click
 * anywhere in the window. ShowWindow takes over the model, wires that click and calls draw, which
 * copies the model's fields into the controls. Closing goes through hide, which also runs the
 * model's callback. DestroyWindow undoes the click handler and the reward list, then lets go of
 * the model.
 */
#include "game/commerce/BuyRechargeSucessView.h"

#include "content/resources/ResMgr.h"
#include "engine/script/MethodHooks.h"
#include "ui/bindings/Lookup.h"
#include "ui/bindings/common/commonBindings.h"
#include "ui/framework/GameTool.h"
#include "ui/framework/UIMgr.h"

using vell::ui::GameTool;
using vell::ui::RewardItemCxtData;
using vell::ui::ViewType;

void BuyRechargeSucessView::SetWindowId() {
    SCRIPT_HOOK(BuyRechargeSucessView, SetWindowId);
    setID(ViewType::RechargeSucess);
}

void BuyRechargeSucessView::InitWindowData() {
    SCRIPT_HOOK(BuyRechargeSucessView, InitWindowData);
    resURL = "bnd/bagpack";
    packageName = "common";
    componentName = "BuyRechargeSucess";
    BasicMotionUIView::InitWindowData();
    // Set after the base call, so this sound is the one that stays whatever the base method
    // assigns.
    effectSound = vell::content::ResMgr::gameSpecAwardMaxSoundURL;
}

void BuyRechargeSucessView::ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> data) {
    SCRIPT_HOOK(BuyRechargeSucessView, ShowWindow, data);
    BasicMotionUIView::ShowWindow(contextData);
    if (auto model = std::dynamic_pointer_cast<BuyRechargeSucessViewCxtData>(data)) {
        // The old model is disposed only if a different one replaces it; showing the same model
        // again must not dispose data that is about to be drawn.
        if (contextData && contextData != model) contextData->dispose();
        contextData = std::move(model);
        contextData->OnUIEnable();
    }
    if (auto* ui = getUI<Bnd::common::UIBuyRechargeSucess>()) {
        engine::runtime::Weak<BuyRechargeSucessView> self(this);
        ui->onClick().set([self](engine::ui::EventContext&) {
            if (self) self->hide();
        });
    }
    draw();
}

void BuyRechargeSucessView::draw() {
    SCRIPT_HOOK(BuyRechargeSucessView, draw);
    auto* ui = getUI<Bnd::common::UIBuyRechargeSucess>();
    if (!ui || !contextData) return;
    const auto& d = *contextData;
    // Page 1 is for the highest level and page 0 for any level below it.
    if (ui->cType) ui->cType->setSelectedIndex(d.isMaxLevel ? 1 : 0);
    if (ui->txt_title) ui->txt_title->setText(d.title);
    if (ui->txt_subtitle) ui->txt_subtitle->setText(d.subTitle);
    if (ui->txt_close) GameTool::setTextValue(*ui->txt_close, d.descript);
    // Both fields receive the same text, so it reads the same whichever of them is on display.
    if (ui->txt_tips) ui->txt_tips->setText(d.descriptLabel);
    if (ui->txt_fullTxt) ui->txt_fullTxt->setText(d.descriptLabel);
    if (ui->list_rewards) {
        engine::runtime::Weak<BuyRechargeSucessView> self(this);
        // The rewards are copied for the list, and the window is held weakly because each item
        // needs it to load its icon.
        GameTool::setList<RewardItemCxtData, Bnd::common::UINeedItemMc>(
            *ui->list_rewards, std::make_shared<const std::vector<RewardItemCxtData>>(d.rewardList),
            [self](int32_t, Bnd::common::UINeedItemMc* item, RewardItemCxtData reward) {
                if (!self || !item) return;
                if (item->mc_item && item->mc_item->loader_img)
                    self->loadImge(*item->mc_item->loader_img, reward.icon);
                if (item->txt_label) GameTool::setTextValue(*item->txt_label, reward.numLabel);
            });
        ui->list_rewards->resizeToFit();
    }
    if (ui->progress) {
        ui->progress->setValue(d.progress);
        // Written after the value, so vipValue is the caption that remains even if setting the
        // value changes the bar's text.
        if (auto* text = Bnd::child<engine::ui::TextField>(ui->progress, "title")) text->setText(d.vipValue);
    }
}

void BuyRechargeSucessView::hide() {
    SCRIPT_HOOK(BuyRechargeSucessView, hide);
    // Keeps the model alive in a local: DestroyWindow resets contextData, so if the base hide
    // leads there the callback could no longer be reached through the member. The callback runs
    // last, once the base hide has returned.
    auto model = contextData;
    BasicMotionUIView::hide();
    if (model) model->callBack();
}

void BuyRechargeSucessView::DestroyWindow() {
    SCRIPT_HOOK(BuyRechargeSucessView, DestroyWindow);
    // The handler is cleared and the reward items go back to the pool before the base teardown,
    // while the UI object can still be fetched.
    if (auto* ui = getUI<Bnd::common::UIBuyRechargeSucess>()) {
        ui->onClick().clear();
        if (ui->list_rewards) ui->list_rewards->removeChildrenToPool();
    }
    BasicMotionUIView::DestroyWindow();
    if (contextData) contextData->dispose();
    contextData.reset();
}
