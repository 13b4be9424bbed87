/*
 * Binds the investment button to its view-model: a click sends the investment request, and
 * onDisplayUI copies the status, texts and countdown from the model to the widgets. setData also
 * runs from the constructor and stores the model before drawing, because the drawing reads
 * contextData. The callbacks given to the button and the timer hold the model weakly, so they
 * don't extend its life.
 */
#include "game/street/InvesMentBuildeMenu.h"

#include "engine/script/MethodHooks.h"
#include "engine/ui/Controller.h"
#include "ui/framework/GameTool.h"

using vell::ui::GameTool;

InvesMentBuildeMenu::InvesMentBuildeMenu(Bnd::game::UIjourneyMenuMc* button,
                                         std::shared_ptr<InvestmentBuildeCxtData> data)
    : BaiscViewController(button) {
    setData(std::move(data));
}

void InvesMentBuildeMenu::setData(std::shared_ptr<vell::ui::BaseWindowContextData> data) {
    SCRIPT_HOOK(InvesMentBuildeMenu, setData, data);
    contextData = std::dynamic_pointer_cast<InvestmentBuildeCxtData>(data);
    if (ui && ui->btn && contextData) {
        std::weak_ptr<InvestmentBuildeCxtData> weak = contextData;
        ui->btn->onClick().set([weak](engine::ui::EventContext&) {
            if (auto model = weak.lock()) model->InvestMentReq();
        });
    }
    BaiscViewController::setData(std::move(data));
    onDisplayUI();
}

void InvesMentBuildeMenu::onDisplayUI() {
    SCRIPT_HOOK(InvesMentBuildeMenu, onDisplayUI);
    if (!ui || !ui->btn || !contextData) return;
    auto* btn = ui->btn;
    // The enum value doubles as the controller's page index: YES selects 0 and NO selects 1.
    if (btn->cStatus) btn->cStatus->setSelectedIndex(static_cast<int>(contextData->status));
    if (btn->txt_name) GameTool::setTextLabel(*btn->txt_name, contextData->txtMenuLabel);
    if (btn->txt_num) GameTool::setTextValue(*btn->txt_num, contextData->investmentTimeNums);
    if (btn->txt_addTime) GameTool::setTextLabel(*btn->txt_addTime, contextData->cellAddNum);
    // The model creates a timer only when no charge is left and the recovery time lies ahead;
    // otherwise no countdown label is attached.
    if (contextData->timer && btn->txt_time) {
        engine::runtime::Weak<engine::ui::TextField> label(btn->txt_time);
        std::weak_ptr<InvestmentBuildeCxtData> weak = contextData;
        contextData->timer->addLabel(
            [label](const std::string& text) {
                if (auto* t = label.get()) t->setText(text);
            },
            [weak](const std::any&) {
                if (auto model = weak.lock()) model->SyncInvestmentReq();
            });
    }
}

void InvesMentBuildeMenu::endTimeCallback(const std::any& param) {
    SCRIPT_HOOK(InvesMentBuildeMenu, endTimeCallback, param);
    if (contextData) contextData->SyncInvestmentReq();
}

void InvesMentBuildeMenu::dispose() {
    SCRIPT_HOOK(InvesMentBuildeMenu, dispose);
    if (ui && ui->btn) ui->btn->onClick().clear();
    // Disposing the model also ends its countdown timer, so the model must not be used by others
    // after this.
    if (contextData) contextData->dispose();
    contextData.reset();
    BaiscViewController::dispose();
}
