/*
 * Shows what an unlock grants in two reward lists, with a button that buys it. ShowWindow takes
 * over the model and onDisplayUI copies its texts and lists into the window; the unlock button
 * calls the model's buy and then hides the window. The list renderers hold the view weakly and are
 * removed in DestroyWindow before the base takes the window down.
 */
#include "game/activities/UnLockActivityTopRewardView.h"

#include "engine/script/MethodHooks.h"
#include "game/commerce/CommerceWidgets.h"
#include "ui/bindings/activity/activityBindings.h"

using vell::ui::GameTool;
using vell::ui::RewardItemCxtData;

void UnLockActivityTopRewardView::SetWindowId() {
    SCRIPT_HOOK(UnLockActivityTopRewardView, SetWindowId);
    setID(vell::ui::ViewType::UnLockActivityTopReward);
}

void UnLockActivityTopRewardView::InitWindowData() {
    SCRIPT_HOOK(UnLockActivityTopRewardView, InitWindowData);
    // The base goes first, so the names set below stand whatever it sets.
    BasicMotionUIView::InitWindowData();
    resURL = "bnd/activity";
    packageName = "activity";
    componentName = "UnLockActivityTopRewardView";
}

void UnLockActivityTopRewardView::InitWindow() {
    SCRIPT_HOOK(UnLockActivityTopRewardView, InitWindow);
    auto* ui = getUI<Bnd::activity::UIUnLockActivityTopRewardView>();
    engine::runtime::Weak<UnLockActivityTopRewardView> self(this);
    if (ui && ui->btn_close)
        bindButton(*ui->btn_close, [self] {
            if (self) self->hide();
        });
    if (ui && ui->btn_unlock)
        bindButton(*ui->btn_unlock, [self] {
            if (!self) return;
            // The local reference keeps the model alive through buy, even if the window is
            // destroyed meanwhile and drops its own. For the same reason self is tested again
            // before hide.
            if (auto model = self->contextData) model->buy();
            if (self) self->hide();
        });
    BasicMotionUIView::InitWindow();
}

void UnLockActivityTopRewardView::ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> _contextData) {
    SCRIPT_HOOK(UnLockActivityTopRewardView, ShowWindow, _contextData);
    // Null, the same model or a model of another type leaves the current one in place; a new one
    // replaces it after the old is disposed. With no model at all, onDisplayUI returns by itself
    // and the base is shown with null.
    if (auto model = std::dynamic_pointer_cast<UnLockTopRewardViewCxtData>(_contextData);
        model && model != contextData) {
        if (contextData) contextData->dispose();
        contextData = std::move(model);
    }
    onDisplayUI();
    BasicMotionUIView::ShowWindow(contextData);
}

void UnLockActivityTopRewardView::onDisplayUI() {
    SCRIPT_HOOK(UnLockActivityTopRewardView, onDisplayUI);
    auto* ui = getUI<Bnd::activity::UIUnLockActivityTopRewardView>();
    if (!ui || !contextData) return;
    const auto& d = *contextData;
    if (ui->cStatus) ui->cStatus->setSelectedIndex(d.status);
    if (ui->title1) GameTool::setTextStr(*ui->title1, d.title1);
    if (ui->title2) GameTool::setTextStr(*ui->title2, d.title2);
    // Without a price the button keeps its package caption.
    if (ui->btn_unlock && !d.buttonLabel.empty()) ui->btn_unlock->setTitle(d.buttonLabel);
    const bool now = !d.rewardList1.empty();
    const bool later = !d.rewardList2.empty();
    // Page 2 is for both lists, 1 for immediate rewards only, 0 for later ones only: 3 immediate
    // and no later rewards give page 1. With both empty the page is left as it was.
    if (ui->cType && (now || later)) ui->cType->setSelectedIndex(now && later ? 2 : now ? 1 : 0);
    engine::runtime::Weak<UnLockActivityTopRewardView> self(this);
    auto draw = [self](int32_t, engine::ui::UiObject* cell, RewardItemCxtData reward) {
        if (!self) return;
        // The reward arrives by value, so raising a negative quality to 0 for drawing leaves the
        // model's entry unchanged.
        if (reward.quality < 0) reward.quality = 0;
        commerce::drawRewardCell(*self.get(), cell, reward, false);
    };
    const std::pair<engine::ui::List*, const std::vector<RewardItemCxtData>*> lists[] = {
        {ui->list_immediately, &d.rewardList1}, {ui->list_accumulate, &d.rewardList2}};
    // Each list gets its own shared copy of the rewards and not a pointer into the model, and an
    // empty one is set as well, so entries from an earlier model do not remain.
    for (const auto& [list, rewards] : lists)
        if (list)
            GameTool::setList<RewardItemCxtData>(
                *list, std::make_shared<const std::vector<RewardItemCxtData>>(*rewards), draw);
}

void UnLockActivityTopRewardView::DestroyWindow() {
    SCRIPT_HOOK(UnLockActivityTopRewardView, DestroyWindow);
    // The lists are reached through the window's UI, so this has to happen before the base
    // destroys it.
    if (auto* ui = getUI<Bnd::activity::UIUnLockActivityTopRewardView>())
        for (auto* list : {ui->list_immediately, ui->list_accumulate})
            if (list) list->setItemRenderer({});
    BasicMotionUIView::DestroyWindow();
    if (contextData) contextData->dispose();
    contextData.reset();
}
