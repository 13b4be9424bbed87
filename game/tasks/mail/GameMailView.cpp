/*
 * Shows the mail rows prepared by the view-model and passes a tap on a row back to it. ShowWindow
 * hooks onDisplayUI into the context, so every rebuilt list is drawn again from the start. The
 * window disposes its context when another replaces it and when it is destroyed.
 */
#include "game/tasks/mail/GameMailView.h"

#include "engine/script/MethodHooks.h"
#include "engine/ui/List.h"
#include "ui/framework/GameTool.h"

using vell::ui::GameTool;

void GameMailView::SetWindowId() {
    SCRIPT_HOOK(GameMailView, SetWindowId);
    setID(vell::ui::ViewType::MailHome);
}

void GameMailView::InitWindowData() {
    SCRIPT_HOOK(GameMailView, InitWindowData);
    resURL = "bnd/common";
    packageName = "common";
    componentName = "GameMaiiWindow";
    windowData.windowGroup = vell::ui::UIWindowGroup::Mid1;
    windowData.windowType = vell::ui::UIWindowType::Normal;
    windowData.showMode = vell::ui::UIWindowShowMode::HideOtherWindow;
    windowData.navigationMode = vell::ui::UIWindowNavigationMode::NormalNavigation;
}

void GameMailView::InitWindow() {
    SCRIPT_HOOK(GameMailView, InitWindow);
    UIWindowBase::InitWindow();
    auto* ui = view();
    if (!ui || !ui->btn_back) return;
    engine::runtime::Weak<GameMailView> self(this);
    bindButton(*ui->btn_back, [self] {
        if (self) self->back();
    });
}

void GameMailView::ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> context) {
    SCRIPT_HOOK(GameMailView, ShowWindow, context);
    // Null or a context of another type keeps the one already held. The same context may come in
    // twice and must survive that, so only a different one is disposed.
    if (auto typed = std::dynamic_pointer_cast<GameMailCxtData>(context)) {
        if (contextData && contextData != typed) contextData->dispose();
        contextData = std::move(typed);
    }
    if (!contextData) return;
    engine::runtime::Weak<GameMailView> self(this);
    // The context may be held elsewhere and outlive the window, so the callback checks a weak
    // reference.
    contextData->onDisplayUI = [self] {
        if (self) self->onDisplayUI();
    };
    onDisplayUI();
    UIWindowBase::ShowWindow(contextData);
}

void GameMailView::onDisplayUI() {
    SCRIPT_HOOK(GameMailView, onDisplayUI);
    auto* ui = view();
    if (!ui || !contextData) return;
    const auto& d = *contextData;
    GameTool::setOptionalLabel(ui->txt_title, d.title);
    GameTool::setOptionalLabel(ui->txt_num, d.mailNumLbabel);
    GameTool::setOptionalLabel(ui->txt_tips, d.tips);
    if (!ui->list_mail) return;
    using Row = GameMailCxtData::MailItemCxtData;
    engine::runtime::Weak<GameMailView> self(this);
    // The list shares the view-model's vector instead of copying it; the renderer takes each row
    // by value.
    GameTool::setList<Row, Bnd::common::UIMailItem>(
        *ui->list_mail, d.mailList, [self](int32_t, Bnd::common::UIMailItem* item, Row row) {
            if (!self || !item) return;
            GameTool::setOptionalLabel(item->txt_msg, row.title);
            GameTool::setOptionalLabel(item->txt_time, row.time);
            // The state's number picks the page, so the enum's values must match the page order of
            // the row component.
            if (item->cStatus) item->cStatus->setSelectedIndex(static_cast<int>(row.status));
            // The tap keeps the mail's id, not its index: a rebuild can move the row, and the id
            // still opens the right mail.
            const std::int64_t mailId = row.mailId;
            self->bindButton(*item, [self, mailId] {
                if (self && self->contextData) self->contextData->openMail(mailId);
            });
        });
}

void GameMailView::DestroyWindow() {
    SCRIPT_HOOK(GameMailView, DestroyWindow);
    // The rows are dropped while the UI still exists; after the base's teardown the list may no
    // longer be reachable.
    if (auto* ui = view(); ui && ui->list_mail) ui->list_mail->setNumItems(0);
    UIWindowBase::DestroyWindow();
    if (contextData) contextData->dispose();
    contextData.reset();
}
