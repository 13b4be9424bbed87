/*
 * Shows the notice's title and rich text and handles taps on its links. InitWindow attaches the
 * close button and the link event once; ShowWindow takes the model and writes the texts, and
 * onDisplayUI can run again when the model changes. A tapped link travels from the text field's
 * event to onClickLink, which filters it before opening.
 */
#include "login/GameNoticeView.h"

#include "core/DebugTool.h"
#include "engine/script/MethodHooks.h"
#include "engine/ui/Component.h"
#include "engine/ui/Text.h"
#include "login/LoginScreens.h"
#include "login/LoginUi.h"
#include "ui/bindings/Lookup.h"
#include "ui/bindings/enter/enterBindings.h"

using namespace vell::ui;

namespace {

// The event a rich text raises for a tapped link; its data is the link's target.
constexpr std::string_view kClickLink = "onClickLink";

// The text sits inside mc_content, so it is found by name; null when the container is missing.
engine::ui::TextField* contentText(Bnd::enter::UINoticeWindow& ui) {
    return ui.mc_content ? Bnd::child<engine::ui::TextField>(ui.mc_content, "txt_msg") : nullptr;
}

}  // namespace

void GameNoticeView::SetWindowId() {
    SCRIPT_HOOK(GameNoticeView, SetWindowId);
    setID(ViewType::Notice);
}

void GameNoticeView::InitWindowData() {
    SCRIPT_HOOK(GameNoticeView, InitWindowData);
    BasicMotionUIView::InitWindowData();
    resURL = "bnd/enter";
    packageName = "enter";
    componentName = "NoticeWindow";
}

void GameNoticeView::InitWindow() {
    SCRIPT_HOOK(GameNoticeView, InitWindow);
    auto* ui = getUI<Bnd::enter::UINoticeWindow>();
    if (!ui) return;
    engine::runtime::Weak<GameNoticeView> self(this);
    if (ui->btn_close)
        bindButton(*ui->btn_close, [self] {
            // The qualified call skips any override of hide() in the classes between.
            if (self) self->UIWindowBase::hide();  // hidden, not destroyed
        });
    if (auto* text = contentText(*ui)) {
        text->on(kClickLink).set([self](engine::ui::EventContext& context) {
            // The pointer form of any_cast returns null instead of throwing when the event carries
            // something other than a std::string, and such an event is ignored.
            const auto* target = std::any_cast<std::string>(&context.data);
            if (self && target) self->onClickLink(*target);
        });
    }
}

// The texts are written before the base class shows the window, so it does not open with old
// content.
void GameNoticeView::ShowWindow(std::shared_ptr<BaseWindowContextData> context) {
    SCRIPT_HOOK(GameNoticeView, ShowWindow, context);
    login::takeModel(contextData, context);
    onDisplayUI();
    BasicMotionUIView::ShowWindow(contextData);
}

void GameNoticeView::onDisplayUI() {
    SCRIPT_HOOK(GameNoticeView, onDisplayUI);
    auto* ui = getUI<Bnd::enter::UINoticeWindow>();
    if (!ui || !contextData) return;
    login::setText(ui->txt_NoticeTitle, contextData->noticeTitle);
    login::setText(contentText(*ui), contextData->noticeContent);
}

// The target comes from the notice text, so it is checked first; a rejected one is logged and goes
// no further.
void GameNoticeView::onClickLink(const std::string& target) {
    SCRIPT_HOOK(GameNoticeView, onClickLink, target);
    if (!isWebAddress(target)) {
        vell::core::DebugTool::LogError("notice: a link that is not an http or https address is not opened");
        return;
    }
    LoginUi::get().openURL(target);
}
