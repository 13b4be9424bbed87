/*
 * Shows the diamond exchange dialog and forwards its input to an ExchangeDiamonViewCxtData.
 * ShowWindow takes over the model, wires the buttons and the slider, then calls onDisplayUI, which
 * copies the model's labels and counts into the controls. The slider writes its value back through
 * setComposeNums, and the exchange button calls the model's exchange. Hiding ends with the model's
 * callBack, and DestroyWindow disposes of the model.
 */
#include "game/commerce/ExchangeDiamonView.h"

#include "engine/script/MethodHooks.h"
#include "ui/bindings/Lookup.h"
#include "ui/bindings/common/commonBindings.h"
#include "ui/bindings/game/gameBindings.h"
#include "ui/framework/GameTool.h"
#include "ui/framework/SliderCom.h"
#include "ui/framework/UIMgr.h"

using Compose = ExchangeDiamonViewCxtData::ComposeNeedItemCxtData;
using vell::ui::GameTool;
using vell::ui::ViewType;

void ExchangeDiamonView::SetWindowId() {
    SCRIPT_HOOK(ExchangeDiamonView, SetWindowId);
    setID(ViewType::ExchangeDiamon);
}

void ExchangeDiamonView::InitWindowData() {
    SCRIPT_HOOK(ExchangeDiamonView, InitWindowData);
    resURL = "bnd/game";
    packageName = "game";
    componentName = "ExchangeDiamonView";
    BasicMotionUIView::InitWindowData();
}

void ExchangeDiamonView::ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> data) {
    SCRIPT_HOOK(ExchangeDiamonView, ShowWindow, data);
    auto model = std::dynamic_pointer_cast<ExchangeDiamonViewCxtData>(data);
    // If the cast fails, the base gets the model already held, so a call with null or foreign data
    // shows the previous content again.
    BasicMotionUIView::ShowWindow(model ? data : contextData);
    // The same model shown twice skips this block; OnUIEnable would otherwise subscribe it to its
    // two values a second time. A replaced model is disposed of before its pointer is dropped.
    if (model && model != contextData) {
        if (contextData) contextData->dispose();
        contextData = std::move(model);
        contextData->OnUIEnable();
    }
    auto* ui = getUI<Bnd::game::UIExchangeDiamonView>();
    if (!ui || !contextData) return;
    // The handlers hold a weak reference, so a click that arrives after the view is gone does
    // nothing.
    engine::runtime::Weak<ExchangeDiamonView> self(this);
    if (ui->btn_exchange) {
        ui->btn_exchange->setTitle(contextData->buttonLabel);
        // Remembers a point 50 right of and 70 above the button's origin; ExchangeDiamondResp
        // later starts the reward effect there.
        contextData->m_pos = {ui->btn_exchange->x() + 50, ui->btn_exchange->y() - 70};
        ui->btn_exchange->onClick().set([self](engine::ui::EventContext&) {
            if (self && self->contextData) self->contextData->exchange();
        });
    }
    if (ui->btn_close)
        ui->btn_close->onClick().set([self](engine::ui::EventContext&) {
            if (self) self->hide();
        });
    if (auto* slider = Bnd::as<vell::ui::SliderCom>(ui->slider)) {
        // The slider gets a weak pointer to the model, so its callback neither keeps a replaced
        // model alive nor writes to a dead one.
        std::weak_ptr<ExchangeDiamonViewCxtData> weak = contextData;
        slider->init(contextData->exchangeMaxNums, static_cast<double>(contextData->currentNums),
                     vell::core::Callback<long>([weak](long value) {
                         if (auto d = weak.lock()) d->setComposeNums(value);
                     }));
    }
    onDisplayUI();
}

void ExchangeDiamonView::onDisplayUI() {
    SCRIPT_HOOK(ExchangeDiamonView, onDisplayUI);
    auto* ui = getUI<Bnd::game::UIExchangeDiamonView>();
    if (!ui || !contextData) return;
    const auto& d = *contextData;
    if (ui->list_compose) {
        engine::runtime::Weak<ExchangeDiamonView> self(this);
        // The renderer works on a shared copy of the entries, so a change to composeDataList
        // during drawing cannot disturb it.
        GameTool::setList<Compose, Bnd::common::UINeedItemMc>(
            *ui->list_compose, std::make_shared<const std::vector<Compose>>(d.composeDataList),
            [self](int32_t, Bnd::common::UINeedItemMc* item, Compose entry) {
                if (!self || !item) return;
                if (item->txt_label) GameTool::setTextValue(*item->txt_label, entry.numLabel);
                if (item->mc_item && item->mc_item->loader_img)
                    self->loadImge(*item->mc_item->loader_img, entry.icon);
            });
    }
    if (auto* blue = Bnd::as<Bnd::common::UINeedItemMc>(ui->compDes)) {
        if (blue->mc_item && blue->mc_item->loader_img) loadImge(*blue->mc_item->loader_img, d.icon);
        if (blue->txt_label) GameTool::setTextValue(*blue->txt_label, std::to_string(d.curBlueNum));
    }
    if (ui->txt_xhNum) ui->txt_xhNum->setText(d.costLabel);
    if (ui->txt_hcNum) ui->txt_hcNum->setText(d.exchangeNum);
    if (ui->txt_tips) ui->txt_tips->setText(d.txt_desc);
    if (auto* slider = Bnd::as<vell::ui::SliderCom>(ui->slider))
        slider->init(d.exchangeMaxNums, static_cast<double>(d.currentNums));
}

void ExchangeDiamonView::hide() {
    SCRIPT_HOOK(ExchangeDiamonView, hide);
    // The local copy keeps the model alive across the base hide: if that leads to DestroyWindow,
    // contextData is already reset when callBack is due.
    auto model = contextData;
    BasicMotionUIView::hide();
    if (model) model->callBack();
}

void ExchangeDiamonView::DestroyWindow() {
    SCRIPT_HOOK(ExchangeDiamonView, DestroyWindow);
    // The handlers are cleared and the list children returned to their pool before the base tears
    // the window down, while the controls can still be looked up.
    if (auto* ui = getUI<Bnd::game::UIExchangeDiamonView>()) {
        ui->onClick().clear();
        if (ui->btn_exchange) ui->btn_exchange->onClick().clear();
        if (ui->btn_close) ui->btn_close->onClick().clear();
        if (ui->list_compose) ui->list_compose->removeChildrenToPool();
    }
    BasicMotionUIView::DestroyWindow();
    if (contextData) contextData->dispose();
    contextData.reset();
}
