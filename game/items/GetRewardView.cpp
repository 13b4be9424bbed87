/*
 * Draws a reward model as a list of cells, then on a tap opens the follow-up window for the
 * held-back ids and closes itself. ShowWindow takes the model, draws it and hooks the tap; onClick
 * passes recordList to the model and calls hide, which leaves the close callback and the teardown
 * until the manager has hidden the window. contextData is the state these steps share, and it is
 * disposed when another model replaces it or the window is destroyed.
 */
#include "game/items/GetRewardView.h"

#include "core/AudioMgr.h"
#include "core/kpUtility.h"
#include "engine/script/MethodHooks.h"
#include "ui/bindings/common/commonBindings.h"
#include "ui/framework/UICenterMasterManager.h"

using vell::ui::GameTool;
using vell::ui::RewardItemCxtData;

void GetRewardView::SetWindowId() {
    SCRIPT_HOOK(GetRewardView, SetWindowId);
    setID(vell::ui::ViewType::GetReward);
}

void GetRewardView::InitWindowData() {
    SCRIPT_HOOK(GetRewardView, InitWindowData);
    BasicMotionUIView::InitWindowData();
    resURL = "bnd/bagpack";
    packageName = "common";
    componentName = "GetRewardViewUI";
}

// Null or a model of another type leaves contextData as it was, and the window is drawn again from
// that.
void GetRewardView::ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> data) {
    SCRIPT_HOOK(GetRewardView, ShowWindow, data);
    if (auto model = std::dynamic_pointer_cast<GetRewardViewCxtData>(data)) {
        // The same model may be passed in again, and it must not be disposed just before it is
        // drawn.
        if (contextData && contextData != model) contextData->dispose();
        contextData = std::move(model);
    }
    onDisplayUI();
    // Hooked on the first show only; a handler added on each show would make one tap run onClick
    // several times.
    if (isfirstInit) {
        isfirstInit = false;
        engine::runtime::Weak<GetRewardView> self(this);
        OnMouseClick([self](engine::ui::EventContext&) {
            if (self) self->onClick();
        });
        // Only held-back items: the follow-up opens on the next frame, without a tap.
        if (contextData && contextData->rewardItemList->empty() && !contextData->recordList.empty())
            startRoutine(vell::core::kpUtility::DelayCallBack([self] {
                if (self) self->onClick();
            }));
    }
    BasicMotionUIView::ShowWindow(contextData);
}

void GetRewardView::onDisplayUI() {
    SCRIPT_HOOK(GetRewardView, onDisplayUI);
    auto* ui = getUI<Bnd::common::UIGetRewardViewUI>();
    if (!ui || !contextData) return;
    vell::core::AudioMgr::playSound(contextData->soundUrl, 0, 1);
    if (ui->cType) ui->cType->setSelectedIndex(contextData->uiCtype);
    if (ui->txt_msg) GameTool::setTextLabel(*ui->txt_msg, contextData->msg);
    if (ui->txt_getReward) GameTool::setTextValue(*ui->txt_getReward, contextData->txt_getReward);
    if (ui->txt_close) GameTool::setTextValue(*ui->txt_close, contextData->txt_close);
    if (!ui->list_rewards) return;
    engine::runtime::Weak<GetRewardView> self(this);
    GameTool::setList<RewardItemCxtData, Bnd::common::UINeedItemMc>(
        *ui->list_rewards, contextData->rewardItemList,
        [self](int32_t, Bnd::common::UINeedItemMc* cell, RewardItemCxtData item) {
            if (!self || !cell) return;
            if (cell->txt_label) GameTool::setTextValue(*cell->txt_label, item.numLabel);
            if (cell->mc_item && cell->mc_item->loader_img)
                self->loadImge(*cell->mc_item->loader_img, item.icon);
        });
    ui->list_rewards->resizeToFit();
}

void GetRewardView::onClick() {
    SCRIPT_HOOK(GetRewardView, onClick);
    // ShowNextWindow takes recordList by reference and empties it, so a second tap during hiding
    // opens no second window.
    if (contextData && !contextData->recordList.empty())
        GetRewardViewCxtData::ShowNextWindow(contextData->recordList);
    hide();
}

void GetRewardView::hide() {
    SCRIPT_HOOK(GetRewardView, hide);
    auto* manager = vell::ui::UICenterMasterManager::Instance();
    if (!manager) return;
    engine::runtime::Weak<GetRewardView> self(this);
    // Held weakly, so a pending hide does not keep the model alive; if it is gone by then, its
    // callback is skipped.
    std::weak_ptr<GetRewardViewCxtData> model = contextData;
    const int id = ID();
    manager->HideWindow(id, [self, model, id] {
        if (auto* m = vell::ui::UICenterMasterManager::Instance()) m->CloseWindow(id);
        // Has to run before DestroyWindow, which disposes the model and drops the window's
        // reference to it.
        if (auto m = model.lock()) m->callBack();
        if (auto* w = self.get()) w->DestroyWindow();
    });
}

void GetRewardView::DestroyWindow() {
    SCRIPT_HOOK(GetRewardView, DestroyWindow);
    // The cells go first, while the binding can still be reached; the base teardown follows.
    if (auto* ui = getUI<Bnd::common::UIGetRewardViewUI>())
        if (ui->list_rewards) ui->list_rewards->setNumItems(0);
    BasicMotionUIView::DestroyWindow();
    if (contextData) contextData->dispose();
    contextData.reset();
}
