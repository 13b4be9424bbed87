/*
 * Draws one mail and forwards its claim button to the view-model. ShowWindow takes the context and
 * installs a redraw callback in it, so each later change of the mail comes back through
 * onDisplayUI. InitWindow binds the buttons once, and they look up the current context at the
 * press instead of holding one. DestroyWindow ends the context, which belongs to this window from
 * ShowWindow on.
 */
#include "game/tasks/mail/GameMailDetailView.h"

#include "content/tables/ListText.h"
#include "engine/script/MethodHooks.h"
#include "engine/ui/List.h"
#include "game/items/ItemLoader.h"
#include "ui/bindings/Lookup.h"
#include "ui/framework/GameTool.h"

using vell::ui::GameTool;

void GameMailDetailView::SetWindowId() {
    SCRIPT_HOOK(GameMailDetailView, SetWindowId);
    setID(vell::ui::ViewType::MailDetail);
}

void GameMailDetailView::InitWindowData() {
    SCRIPT_HOOK(GameMailDetailView, InitWindowData);
    // The base goes first, so the values set below stand over whatever it fills in.
    BasicMotionUIView::InitWindowData();
    resURL = "bnd/common";
    packageName = "common";
    componentName = "MailDetailWindow";
}

void GameMailDetailView::InitWindow() {
    SCRIPT_HOOK(GameMailDetailView, InitWindow);
    BasicMotionUIView::InitWindow();
    auto* ui = view();
    if (!ui) return;
    // The handlers hold a weak reference, so a press that arrives after the window is gone does
    // nothing.
    engine::runtime::Weak<GameMailDetailView> self(this);
    if (ui->btn_close)
        bindButton(*ui->btn_close, [self] {
            if (self) self->hide();
        });
    if (ui->btn_reward)
        bindButton(*ui->btn_reward, [self] {
            if (self && self->contextData) self->contextData->GetMailRewardReq();
        });
}

void GameMailDetailView::ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> context) {
    SCRIPT_HOOK(GameMailDetailView, ShowWindow, context);
    // A context of another type, or null, leaves the present one in place and redraws it; without
    // any context the window is not shown. Showing the same context again must not dispose it,
    // hence the comparison.
    if (auto typed = std::dynamic_pointer_cast<GameMailDetailCxtData>(context)) {
        if (contextData && contextData != typed) contextData->dispose();
        contextData = std::move(typed);
    }
    if (!contextData) return;
    engine::runtime::Weak<GameMailDetailView> self(this);
    contextData->onDisplayUI = [self] {
        if (self) self->onDisplayUI();
    };
    // Filled before the base shows the window, so the first visible frame already has this mail's
    // content.
    onDisplayUI();
    BasicMotionUIView::ShowWindow(contextData);
}

void GameMailDetailView::onDisplayUI() {
    SCRIPT_HOOK(GameMailDetailView, onDisplayUI);
    auto* ui = view();
    if (!ui || !contextData) return;
    const auto& d = *contextData;
    GameTool::setOptionalLabel(ui->txt_title, d.title);
    GameTool::setOptionalLabel(ui->txt_mailTitle, d.mailTitle);
    GameTool::setOptionalLabel(ui->txt_timeValue, d.mailTime);
    GameTool::setOptionalLabel(ui->txt_time, d.time);
    if (ui->mc_content && ui->mc_content->txt_msg)
        GameTool::setTextStr(*ui->mc_content->txt_msg, d.mailcontent);
    if (ui->btn_reward) ui->btn_reward->setTitle(d.buttonLabel);
    GameTool::setOptionalLabel(ui->txt_geted, d.buttonLabel);
    if (ui->list_reward) {
        // Without rewards the list shrinks to a height of 1, so it takes up next to no room in the
        // layout.
        if (d.rewardList.empty()) {
            ui->list_reward->setNumItems(0);
            ui->list_reward->setHeight(1);
        } else {
            engine::runtime::Weak<GameMailDetailView> self(this);
            // The cells get their own copy of the rewards, because the view-model clears and
            // refills its list on the next mail change.
            GameTool::setList<vell::ui::RewardItemCxtData, Bnd::common::UINeedItemMc>(
                *ui->list_reward,
                std::make_shared<const std::vector<vell::ui::RewardItemCxtData>>(d.rewardList),
                [self](int32_t, Bnd::common::UINeedItemMc* cell, vell::ui::RewardItemCxtData item) {
                    if (!self || !cell) return;
                    if (cell->mc_item && cell->mc_item->loader_img)
                        self->loadImge(*cell->mc_item->loader_img, item.icon);
                    auto* icon = Bnd::as<ItemLoader>(cell->mc_item);
                    // The item id is text; one that is no number leaves the cell without a tooltip
                    // but still with icon and count.
                    if (auto id = vell::content::parseInt32(item.itemId); icon && id)
                        icon->setToolTipData(*id, ToolTipDir::UP);
                    GameTool::setOptionalValue(cell->txt_label, item.numLabel);
                });
        }
    }
    // The enum value is the page index: 0 without a reward, 1 claimable, 2 claimed.
    if (ui->cType) ui->cType->setSelectedIndex(static_cast<int>(d.status));
}

void GameMailDetailView::DestroyWindow() {
    SCRIPT_HOOK(GameMailDetailView, DestroyWindow);
    // The context is disposed after the base has torn the window down, so the teardown still finds
    // it intact.
    BasicMotionUIView::DestroyWindow();
    if (contextData) contextData->dispose();
    contextData.reset();
}
