/*
 * Shows the summed rewards of a quick travel in nested lists, groups outside and cells inside.
 * Showing takes over the data object and fills the lists, and the rows add up their heights so
 * that the outer list can be sized afterwards. Closing runs the data's callback before the window
 * hides, which is how the caller's next step begins; destroying the window disposes the data.
 */
#include "game/apprentices/QuickTravelRewardsView.h"

#include "engine/script/MethodHooks.h"
#include "ui/bindings/apprentice/apprenticeBindings.h"
#include "ui/bindings/common/commonBindings.h"
#include "ui/framework/GameTool.h"

using vell::ui::GameTool;
using Cell = QuickTravelRewardsCxtData::DetailResuleData;
using Group = QuickTravelRewardsCxtData::QuickResultData;

void QuickTravelRewardsView::SetWindowId() {
    SCRIPT_HOOK(QuickTravelRewardsView, SetWindowId);
    setID(vell::ui::ViewType::QuickTravel);
}

void QuickTravelRewardsView::InitWindowData() {
    SCRIPT_HOOK(QuickTravelRewardsView, InitWindowData);
    BasicMotionUIView::InitWindowData();
    resURL = "bnd/apprentice";
    packageName = "apprentice";
    componentName = "QuickTravelRewardsView";
    effectSound = "spec_award_max";
}

void QuickTravelRewardsView::InitWindow() {
    SCRIPT_HOOK(QuickTravelRewardsView, InitWindow);
    BasicMotionUIView::InitWindow();
    // The handler holds the window weakly and checks it, so a click that comes after the window is
    // gone does nothing.
    engine::runtime::Weak<QuickTravelRewardsView> self(this);
    if (auto* ui = getUI<Bnd::apprentice::UIQuickTravelRewardsView>())
        bindButton(*ui, [self] {
            if (self) self->hide();
        });
}

void QuickTravelRewardsView::ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> data) {
    SCRIPT_HOOK(QuickTravelRewardsView, ShowWindow, data);
    // Data of another type casts to null and leaves the earlier contextData in place. A replaced
    // object is disposed, but the same one shown again is not, since it is about to be drawn.
    if (auto typed = std::dynamic_pointer_cast<QuickTravelRewardsCxtData>(data)) {
        if (contextData && contextData != typed) contextData->dispose();
        contextData = std::move(typed);
    }
    if (!contextData) return;
    BasicMotionUIView::ShowWindow(contextData);
    onDisplayUI();
}

void QuickTravelRewardsView::onDisplayUI() {
    SCRIPT_HOOK(QuickTravelRewardsView, onDisplayUI);
    auto* ui = getUI<Bnd::apprentice::UIQuickTravelRewardsView>();
    if (!ui || !contextData) return;
    if (ui->txt_getReward) GameTool::setTextLabel(*ui->txt_getReward, contextData->txt_getReward);
    if (ui->txt_close) GameTool::setTextLabel(*ui->txt_close, contextData->txt_close);
    if (!ui->list_Rewards) return;
    // The row callbacks add to this, so it restarts at 0; otherwise a second display would count
    // the first one's rows too.
    totalHeight = 0;
    engine::runtime::Weak<QuickTravelRewardsView> self(this);
    GameTool::setList<Group, Bnd::apprentice::UIQuickTravelRewardItem>(
        *ui->list_Rewards, contextData->quickResults,
        [self](int32_t, Bnd::apprentice::UIQuickTravelRewardItem* row, Group group) {
            if (!self || !row) return;
            if (row->txt_title) GameTool::setTextLabel(*row->txt_title, group.title);
            if (!row->list_rewards) return;
            GameTool::setList<Cell, Bnd::common::UIQuickTravelItemMc>(
                *row->list_rewards, group.eventRewards,
                [self](int32_t, Bnd::common::UIQuickTravelItemMc* cell, Cell data) {
                    if (!self || !cell) return;
                    if (cell->cType) cell->cType->setSelectedIndex(data.type);
                    if (cell->cItem) cell->cItem->setSelectedIndex(data.cItem);
                    if (cell->txt_intimacy) GameTool::setTextLabel(*cell->txt_intimacy, data.itemNum);
                    if (cell->txt_itemNum) GameTool::setTextLabel(*cell->txt_itemNum, data.itemNum);
                    if (cell->txt_label) GameTool::setTextValue(*cell->txt_label, data.itemNum);
                    if (cell->mc_item && cell->mc_item->loader_img)
                        self->loadImge(*cell->mc_item->loader_img, data.icon);
                    if (cell->hero_item && cell->hero_item->loader_img)
                        self->loadImge(*cell->hero_item->loader_img, data.icon);
                    if (cell->loader_img) self->loadImge(*cell->loader_img, data.itemIcon);
                });
            // Must come before the height reads below. With the inner list at y 40 and 200 high
            // after the resize, the row becomes 240 high, while totalHeight grows by 200 alone.
            row->list_rewards->resizeToFit(static_cast<int>(group.eventRewards->size()));
            // The group is as tall as its cells: the groups below move down under them.
            row->setHeight(row->list_rewards->y() + row->list_rewards->height());
            self->totalHeight += row->list_rewards->height();
        });
    // Uses the sum of the rows whose callbacks have run by now; when no height is returned, the
    // list is left as it is.
    if (const auto height = QuickTravelRewardsCxtData::listHeight(totalHeight))
        ui->list_Rewards->setHeight(*height);
}

void QuickTravelRewardsView::hide() {
    SCRIPT_HOOK(QuickTravelRewardsView, hide);
    if (!closed_ && contextData) {
        // Set before the callback so that a hide() called from within it does not run it again.
        closed_ = true;
        contextData->callBack();
    }
    BasicMotionUIView::hide();
}

void QuickTravelRewardsView::DestroyWindow() {
    SCRIPT_HOOK(QuickTravelRewardsView, DestroyWindow);
    // Empties the list before the base class tears the window down; the data is disposed last,
    // once that is done.
    if (auto* ui = getUI<Bnd::apprentice::UIQuickTravelRewardsView>(); ui && ui->list_Rewards)
        ui->list_Rewards->setNumItems(0);
    BasicMotionUIView::DestroyWindow();
    if (contextData) contextData->dispose();
    contextData.reset();
}
