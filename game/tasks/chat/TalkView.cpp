/*
 * Draws the chat window from its view-model and passes the player's input back to it. ShowWindow
 * takes the view-model, sets its redraw callback and selects the channel; a later channel change
 * goes to setTalkChannel. onDisplayUI fills the labels and hands curMsgList to the list, which
 * calls drawRow for its items. onSend passes typed text on, while onGui turns the view-model's
 * leftTime into the countdown on the send button. DestroyWindow disposes the view-model, so
 * callbacks test both the window and contextData before use.
 */
#include "game/tasks/chat/TalkView.h"

#include <string>

#include "core/Language.h"
#include "core/StringUtils.h"
#include "engine/script/MethodHooks.h"
#include "engine/ui/List.h"
#include "engine/ui/Loader.h"
#include "engine/ui/ScrollPane.h"
#include "game/tasks/chat/EmojiMgr.h"
#include "model/HeadIconLoader.h"
#include "ui/bindings/game/gameBindings.h"
#include "ui/framework/GameTool.h"
#include "ui/framework/UIMgr.h"

using vell::ui::GameTool;

namespace {

// An empty text counts as blank too, since the search then finds nothing. The test works on bytes,
// so only these six ASCII characters are skipped; a full-width space counts as text.
bool blank(const std::string& text) {
    return text.find_first_not_of(" \t\r\n\f\v") == std::string::npos;
}

}  // namespace

void TalkView::SetWindowId() {
    SCRIPT_HOOK(TalkView, SetWindowId);
    setID(vell::ui::ViewType::TalkSys);
}

void TalkView::InitWindowData() {
    SCRIPT_HOOK(TalkView, InitWindowData);
    resURL = "bnd/enter";
    packageName = "enter";
    componentName = "TalkSysUI";
    windowData.windowGroup = vell::ui::UIWindowGroup::Mid1;
    windowData.windowType = vell::ui::UIWindowType::Normal;
    windowData.showMode = vell::ui::UIWindowShowMode::HideOtherWindow;
    windowData.navigationMode = vell::ui::UIWindowNavigationMode::NormalNavigation;
}

void TalkView::InitWindow() {
    SCRIPT_HOOK(TalkView, InitWindow);
    UIWindowBase::InitWindow();
    auto* ui = view();
    if (!ui) return;
    if (ui->txt_msg) EmojiMgr::addTalkText(*ui->txt_msg);
    // The button callbacks are stored and may run after the window object is gone, so they hold a
    // weak reference and test it instead of capturing this.
    engine::runtime::Weak<TalkView> self(this);
    if (ui->btn_back)
        bindButton(*ui->btn_back, [self] {
            if (self) self->back();
        });
    if (ui->btn_send)
        bindButton(*ui->btn_send, [self] {
            if (self) self->onSend();
        });
    // The view-model may not be set yet at this point, because ShowWindow is what assigns it;
    // onDisplayUI sets the same title and button text again.
    if (contextData) {
        GameTool::setOptionalLabel(ui->txt_title, contextData->title);
        if (ui->btn_send) ui->btn_send->setTitle(contextData->buttonName);
    }
}

void TalkView::ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> context) {
    SCRIPT_HOOK(TalkView, ShowWindow, context);
    // A null context or one of another type leaves the present view-model in place, and without
    // one the window is not shown. Passing the same view-model again must not dispose it, hence
    // the comparison.
    if (auto typed = std::dynamic_pointer_cast<TalkSysCxtData>(context)) {
        if (contextData && contextData != typed) contextData->dispose();
        contextData = std::move(typed);
    }
    if (!contextData) return;
    engine::runtime::Weak<TalkView> self(this);
    contextData->onDisplayUI = [self] {
        if (self) self->onDisplayUI();
    };
    if (auto* ui = view(); ui && ui->channelType) {
        // The old subscription is dropped before the index is set, so that this selection does not
        // come back as a channel change, and showing the window twice does not leave two handlers.
        channelChanged_ = {};
        // The controller's page index is the numeric value of TalkType, here and in the cast back
        // below, so the pages and the enum must keep the same order.
        ui->channelType->setSelectedIndex(static_cast<int>(contextData->curChannel));
        channelChanged_ = ui->channelType->onChanged().add([self](engine::ui::EventContext&) {
            if (!self || !self->contextData || !self->view()) return;
            self->contextData->setTalkChannel(
                static_cast<TalkType>(self->view()->channelType->selectedIndex()));
        });
    }
    // Draws at once, because the view-model may have been filled before its callback was set.
    onDisplayUI();
    UIWindowBase::ShowWindow(contextData);
}

void TalkView::onSend() {
    SCRIPT_HOOK(TalkView, onSend);
    auto* ui = view();
    if (!ui || !ui->txt_msg || !contextData) return;
    const std::string text = ui->txt_msg->text();
    if (blank(text)) {
        if (auto* windows = vell::ui::UIMgr::getInstance())
            windows->showTipBox(vell::core::Language::getText("chat_txt_srnrbnwk"), nullptr);
        return;
    }
    // The text was copied above, so clearing the input does not change what is sent. The focus
    // goes back to the input for the next line.
    ui->txt_msg->setText("");
    ui->txt_msg->requestFocus();
    contextData->SendTalkReq(text);
}

void TalkView::onGui() {
    SCRIPT_HOOK(TalkView, onGui);
    auto* ui = view();
    if (!ui || !ui->btn_send || !contextData) return;
    // A reference to the view-model's own pointer: the reset below ends the cooldown for the
    // view-model as well, not just for this call.
    auto& timer = contextData->leftTime;
    auto* button = ui->btn_send;
    if (!timer) {
        button->setTouchable(true);
        button->setGrayed(false);
        return;
    }
    // The value counts up and is compared with cellTime: with a cellTime of 3, an elapsed 1 shows
    // "2s", and an elapsed 3 ends the cooldown and restores the button's text.
    const std::int64_t elapsed = timer->leftTime();
    if (elapsed >= timer->cellTime) {
        timer->dispose();
        timer.reset();
        button->setTitle(contextData->buttonName);
        button->setTouchable(true);
        button->setGrayed(false);
        return;
    }
    button->setTitle(std::to_string(timer->cellTime - elapsed) + "s");
    button->setTouchable(false);
    button->setGrayed(true);
}

void TalkView::onDisplayUI() {
    SCRIPT_HOOK(TalkView, onDisplayUI);
    auto* ui = view();
    if (!ui || !contextData) return;
    const auto& d = *contextData;
    GameTool::setOptionalLabel(ui->txt_title, d.title);
    GameTool::setOptionalLabel(ui->txt_tabel1, d.tabName1);
    GameTool::setOptionalLabel(ui->txt_tabel2, d.tabName2);
    GameTool::setOptionalLabel(ui->txt_tabel3, d.tabName3);
    // During a cooldown the title belongs to onGui's countdown, so a redraw caused by a new
    // message must not overwrite it.
    if (ui->btn_send && !d.leftTime) ui->btn_send->setTitle(d.buttonName);
    if (ui->txt_msg) ui->txt_msg->setPrompt(d.toolTips);
    if (!ui->list_talk) return;
    engine::runtime::Weak<TalkView> self(this);
    GameTool::setVirtualList<TalkInfo>(*ui->list_talk, d.curMsgList,
                                       [self](int32_t, engine::ui::UiObject* item, const TalkInfo& row) {
                                           if (self) self->drawRow(item, row);
                                       });
    // Scrolls after the rows are set, so that the end is that of the new list.
    if (auto* pane = ui->list_talk->scrollPane()) pane->scrollBottom();
}

void TalkView::drawRow(engine::ui::UiObject* item, const TalkInfo& row) {
    SCRIPT_HOOK(TalkView, drawRow, item, row);
    auto* r = item ? item->as<Bnd::enter::UITalkItem>() : nullptr;
    if (!r) return;
    // The page index is the numeric TalkMsgType, 0 for another player's line up to 3 for system
    // news; reordering the enum would select the wrong layout.
    if (r->cType) r->cType->setSelectedIndex(static_cast<int>(row.type));
    for (engine::ui::Loader* vip : {r->loader_vip1, r->loader_vip2})
        if (vip) loadImge(*vip, row.vipIcon);
    // Back to page 0 first: an item used before for a row with honours would otherwise keep page
    // 1.
    if (r->cVIP) r->cVIP->setSelectedIndex(0);
    // The text goes into all four fields and the name into both of its fields, whatever the type,
    // so no field keeps the text of an earlier row.
    for (engine::ui::TextField* text : {r->txt_msg1, r->txt_msg2, r->txt_msg3, r->txt_msg4})
        GameTool::setOptionalValue(text, row.msg);
    GameTool::setOptionalValue(r->txt_name, row.name);
    GameTool::setOptionalValue(r->txt_name2, row.name);
    for (engine::ui::TextField* text : {r->txt_msg1, r->txt_msg2})
        if (text) EmojiMgr::addTalkText(*text);
    // The player's own rows use the second honour list and other players' rows the first; time and
    // system rows fill neither.
    engine::ui::List* honours = row.type == TalkMsgType::Self ? r->list_honor2 : r->list_honor1;
    if (honours && (row.type == TalkMsgType::Self || row.type == TalkMsgType::Other)) {
        // The list gets its own copy of the honours, so its cells do not depend on how long the
        // row lives.
        auto data = std::make_shared<const std::vector<HornorData>>(row.honours);
        engine::runtime::Weak<TalkView> self(this);
        GameTool::setList<HornorData>(*honours, data,
                                      [self](int32_t, engine::ui::UiObject* cell, const HornorData& honour) {
                                          auto* h = cell ? cell->as<Bnd::game::UImainHonorItem>() : nullptr;
                                          if (self && h && h->itemMc && h->itemMc->loader_img)
                                              self->loadImge(*h->itemMc->loader_img, honour.url);
                                      });
        honours->resizeToFit(static_cast<int>(row.honours.size()));
        if (!row.honours.empty() && r->cVIP) r->cVIP->setSelectedIndex(1);
    }
    if (!r->mc_head) return;
    if (auto* head = r->mc_head->as<HeadIconLoader>()) head->setHeadAllData(row.headIcon, row.headFrame);
    engine::runtime::Weak<TalkView> self(this);
    // The click comes long after this call, when the reference to the row may no longer be valid,
    // so the callback keeps a copy.
    const TalkInfo copy = row;
    bindButton(*r->mc_head, [self, copy] {
        if (self && self->contextData) self->contextData->ShowUserDataReq(copy.userId, 0);
    });
}

void TalkView::DestroyWindow() {
    SCRIPT_HOOK(TalkView, DestroyWindow);
    // The subscription goes first, so that nothing during the teardown can switch the channel. The
    // view-model is disposed last, after the list is emptied and the base class has closed the
    // window.
    channelChanged_ = {};
    if (auto* ui = view(); ui && ui->list_talk) ui->list_talk->setNumItems(0);
    UIWindowBase::DestroyWindow();
    if (contextData) contextData->dispose();
    contextData.reset();
}
