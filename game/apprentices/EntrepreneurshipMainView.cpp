/*
 * Binds the entrepreneurship screen's buttons and fills its widgets from the context data.
 * InitWindow wires the clicks once, ShowWindow takes over a model and onDisplayUI copies it into
 * the widgets, hands over the waiting news lines and restarts the typed dialog. A click on the
 * records button goes to the model, and its answer comes back through onBatchUpdate, which either
 * shows the empty state or hides the window. DestroyWindow stops the routines and disposes the
 * model.
 */
#include "game/apprentices/EntrepreneurshipMainView.h"

#include "engine/script/FormHooks.h"
#include "engine/script/MethodHooks.h"
#include "game/apprentices/ApprenticesLaunchers.h"
#include "game/apprentices/TalkText.h"
#include "game/tasks/TasksLaunchers.h"
#include "game/tasks/chat/ScrollTextInfo.h"
#include "ui/bindings/Lookup.h"
#include "ui/bindings/apprentice/apprenticeBindings.h"
#include "ui/framework/BigImageBgLoader.h"
#include "ui/framework/GameTool.h"
#include "ui/framework/UIMgr.h"

using vell::ui::GameTool;
using vell::ui::UIMgr;
using vell::ui::ViewType;

namespace {

// Can yield null, so callers test the result before touching a widget.
Bnd::apprentice::UIEntrepreneurshipMainView* viewOf(const EntrepreneurshipMainView& window) {
    return window.getUI<Bnd::apprentice::UIEntrepreneurshipMainView>();
}

}  // namespace

void EntrepreneurshipMainView::SetWindowId() {
    SCRIPT_HOOK(EntrepreneurshipMainView, SetWindowId);
    setID(ViewType::EntrepreneurshipMain);
}

void EntrepreneurshipMainView::InitWindowData() {
    SCRIPT_HOOK(EntrepreneurshipMainView, InitWindowData);
    resURL = "bnd/apprentice";
    packageName = "apprentice";
    componentName = "EntrepreneurshipMainView";
    windowData.windowGroup = vell::ui::UIWindowGroup::Mid1;
    windowData.windowType = vell::ui::UIWindowType::Normal;
    windowData.showMode = vell::ui::UIWindowShowMode::HideOtherWindow;
    windowData.navigationMode = vell::ui::UIWindowNavigationMode::NormalNavigation;
}

void EntrepreneurshipMainView::InitWindow() {
    SCRIPT_HOOK(EntrepreneurshipMainView, InitWindow);
    UIWindowBase::InitWindow();
    auto* ui = viewOf(*this);
    if (!ui) return;
    // The button callbacks capture this weak handle instead of a raw pointer, since a click
    // handler may run after the window is gone; each one tests it before use.
    engine::runtime::Weak<EntrepreneurshipMainView> self(this);
    if (ui->btn_back)
        bindButton(*ui->btn_back, [self] {
            if (self) self->back();
        });
    if (ui->com_enterMc && ui->com_enterMc->btn_already)
        bindButton(*ui->com_enterMc->btn_already, [self] {
            if (self && self->contextData) self->contextData->CooperationRecordReq();
        });
    if (ui->com_enterMc && ui->com_enterMc->btn_notyet)
        bindButton(*ui->com_enterMc->btn_notyet, [self] {
            if (auto* mgr = UIMgr::getInstance()) showEntrepreneurshipNotyet(*mgr);
            if (self) self->hide();
        });
    if (ui->btn_help)
        bindButton(*ui->btn_help, [] {
            if (auto* mgr = UIMgr::getInstance()) showHelp(*mgr, 502);
        });
    // Stays hidden until onDisplayUI has news lines to put in it.
    if (ui->mc_scroll) ui->mc_scroll->setVisible(false);
}

void EntrepreneurshipMainView::ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> data) {
    SCRIPT_HOOK(EntrepreneurshipMainView, ShowWindow, data);
    // Null data or data of another type fails the cast and leaves the current model in place, so
    // the window can be shown again with what it had.
    if (auto typed = std::dynamic_pointer_cast<EntrepreneurshipMainCxtData>(data)) {
        // The old model is disposed only when a different one replaces it. Without the comparison,
        // showing the window again with the same model would dispose the one about to be drawn.
        if (contextData && contextData != typed) contextData->dispose();
        contextData = std::move(typed);
    }
    if (!contextData) return;
    onDisplayUI();
    UIWindowBase::ShowWindow(contextData);
}

void EntrepreneurshipMainView::onDisplayUI() {
    SCRIPT_HOOK(EntrepreneurshipMainView, onDisplayUI);
    auto* ui = viewOf(*this);
    if (!ui || !contextData) return;
    auto& d = *contextData;
    // Goes back to page 0, because an empty records reply leaves the controller on page 1.
    if (ui->com_enterMc && ui->com_enterMc->cStatus) ui->com_enterMc->cStatus->setSelectedIndex(0);
    if (ui->txt_title) GameTool::setTextLabel(*ui->txt_title, d.txt_title);
    if (auto* enter = ui->com_enterMc) {
        if (enter->btn_already) enter->btn_already->setTitle(d.btn_ycy);
        if (enter->btn_notyet) enter->btn_notyet->setTitle(d.btn_wcy);
    }
    if (auto* bg = Bnd::as<vell::ui::BigImageBgLoader>(ui->com_bg)) bg->loadImg(d.bgImage);
    if (ui->com_heroImg)
        if (auto* img = Bnd::child<engine::ui::Loader>(ui->com_heroImg, "loader_img"))
            loadImge(*img, d.heroImage);
    if (!d.msgList.empty()) {
        if (auto* scroll = Bnd::as<ScrollTextInfo>(ui->mc_scroll)) {
            scroll->setVisible(true);
            for (std::size_t i = 0; i < d.msgList.size(); ++i)
                scroll->AddMessage(d.msgList[i], 1, ScrollTextInfo::MoveDirection::toLeft, 2.0f,
                                   static_cast<std::int32_t>(i), 0.0f);
        }
        // Lines are handed over once; if they stayed, the next redraw would add the same messages
        // to the scroller again.
        d.msgList.clear();
    }
    // Ends a dialog still being typed. Otherwise two routines would write into the same text
    // field; as it is, each redraw starts the line from its beginning.
    stopAllRoutines();
    startRoutine(playTalk(d.dialog));
}

// The text is taken by value so that it lives in the coroutine frame; a reference could dangle
// after the first suspension. The label is held weakly because the text field may vanish while the
// typing goes on.
engine::runtime::Routine EntrepreneurshipMainView::playTalk(std::string text) {
    SCRIPT_HOOK_ROUTINE(EntrepreneurshipMainView, playTalk, text);
    auto* ui = viewOf(*this);
    engine::runtime::Weak<engine::ui::TextField> label(ui ? ui->txt_dialog : nullptr);
    co_await apprentices::typeOut(label, std::move(text), contextData ? contextData->speekDuration : 0.1f,
                                  0.5f);
}

void EntrepreneurshipMainView::onBatchUpdate() {
    SCRIPT_HOOK(EntrepreneurshipMainView, onBatchUpdate);
    if (!contextData) return;
    // Reads the outcome of CooperationRecordReq: no records means page 1 of the entry controller,
    // while any record means the model has already asked for the records window and this one gives
    // way.
    if (contextData->recordList.empty()) {
        if (auto* ui = viewOf(*this); ui && ui->com_enterMc && ui->com_enterMc->cStatus)
            ui->com_enterMc->cStatus->setSelectedIndex(1);
        return;
    }
    hide();
}

void EntrepreneurshipMainView::DestroyWindow() {
    SCRIPT_HOOK(EntrepreneurshipMainView, DestroyWindow);
    // Routines stop before the base teardown, so playTalk does not resume against a window being
    // destroyed. The model is disposed next, and its pointer is dropped at the very end.
    stopAllRoutines();
    UIWindowBase::DestroyWindow();
    if (contextData) contextData->dispose();
    if (auto* ui = viewOf(*this)) {
        if (ui->btn_back) unBindButton(*ui->btn_back);
        if (ui->com_enterMc && ui->com_enterMc->btn_notyet) unBindButton(*ui->com_enterMc->btn_notyet);
    }
    contextData.reset();
}
