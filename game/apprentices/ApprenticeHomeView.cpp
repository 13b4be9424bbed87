/*
 * Runs the apprentice home window: wires its buttons, copies the model's pictures and captions
 * into the view, and types the guide's line into the bubble. ShowWindow takes over the model,
 * draws the still parts and hands on to onDisplayUI, which restarts the talk each time it runs on
 * a shown window. The delayed start and the window's own button callbacks hold weak references and
 * test them, because they can run after the window has gone. DestroyWindow stops the routines
 * before it disposes the model they read.
 */
#include "game/apprentices/ApprenticeHomeView.h"

#include "core/Language.h"
#include "core/kpUtility.h"
#include "engine/script/FormHooks.h"
#include "engine/script/MethodHooks.h"
#include "game/apprentices/ApprenticesLaunchers.h"
#include "game/apprentices/TalkText.h"
#include "game/tasks/TasksLaunchers.h"
#include "ui/bindings/Lookup.h"
#include "ui/bindings/apprentice/apprenticeBindings.h"
#include "ui/framework/BigImageBgLoader.h"
#include "ui/framework/GameTool.h"
#include "ui/framework/UIMgr.h"

using vell::ui::GameTool;
using vell::ui::UIMgr;
using vell::ui::ViewType;

namespace {

// The caption of an entry: the build-name item's text.
void setCaption(engine::ui::Component* title, const std::string& text) {
    // A missing title, or one without the text child, is passed over and keeps what it shows.
    if (!title) return;
    if (auto* txt = Bnd::child<engine::ui::TextField>(title, "effectItem.txt_name"))
        GameTool::setTextLabel(*txt, text);
}

}  // namespace

// The result can be null, and the methods here test it before touching a control.
Bnd::apprentice::UIApprenticeHomeView* ApprenticeHomeView::view() const {
    return getUI<Bnd::apprentice::UIApprenticeHomeView>();
}

void ApprenticeHomeView::SetWindowId() {
    SCRIPT_HOOK(ApprenticeHomeView, SetWindowId);
    setID(ViewType::ApprenticeHome);
}

void ApprenticeHomeView::InitWindowData() {
    SCRIPT_HOOK(ApprenticeHomeView, InitWindowData);
    resURL = "bnd/apprentice";
    packageName = "apprentice";
    componentName = "ApprenticeHomeView";
    bgSoung = "bg_apprentice_normal";
    windowData.windowGroup = vell::ui::UIWindowGroup::Mid1;
    windowData.windowType = vell::ui::UIWindowType::Normal;
    windowData.showMode = vell::ui::UIWindowShowMode::HideOtherWindow;
    windowData.navigationMode = vell::ui::UIWindowNavigationMode::NormalNavigation;
}

void ApprenticeHomeView::InitWindow() {
    SCRIPT_HOOK(ApprenticeHomeView, InitWindow);
    UIWindowBase::InitWindow();
    auto* ui = view();
    if (!ui) return;
    // A strong reference in a button callback would keep the window alive through its own
    // controls.
    engine::runtime::Weak<ApprenticeHomeView> self(this);
    if (ui->btn_trainning)
        bindButton(*ui->btn_trainning, [] {
            if (auto* mgr = UIMgr::getInstance()) showApprenticeTrain(*mgr, 0);
        });
    if (ui->btn_business)
        bindButton(*ui->btn_business, [] {
            if (auto* mgr = UIMgr::getInstance()) showEntrepreneurshipMain(*mgr);
        });
    // Shared by the guide picture and the bubble, so both open the same request list.
    auto requests = [self] {
        auto* mgr = UIMgr::getInstance();
        if (!self || !mgr) return;
        // Closing the requests asks the home for the applications again.
        engine::runtime::Weak<ApprenticeHomeView> home = self;
        showEntrepreneurshipRequestView(*mgr, [home] {
            if (home && home->contextData && !home->contextData->disposed())
                home->contextData->GetCooperationApplyReq();
        });
    };
    if (ui->btn_hero) bindButton(*ui->btn_hero, requests);
    if (ui->btn_dialog) bindButton(*ui->btn_dialog, requests);
    if (ui->btn_help)
        bindButton(*ui->btn_help, [] {
            if (auto* mgr = UIMgr::getInstance()) showHelp(*mgr, 500);
        });
    if (ui->btn_back)
        bindButton(*ui->btn_back, [self] {
            if (self) self->back();
        });
}

void ApprenticeHomeView::ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> data) {
    SCRIPT_HOOK(ApprenticeHomeView, ShowWindow, data);
    if (auto typed = std::dynamic_pointer_cast<ApprenticeHomeCxtData>(data)) {
        // The replaced model is disposed before its pointer is overwritten. Passing the same model
        // again must not dispose it, or the window would go on showing a dead one.
        if (contextData && contextData != typed) contextData->dispose();
        contextData = std::move(typed);
    }
    // Null data or data of another type keeps the model already held. Only a window that never had
    // one stops here.
    if (!contextData) return;
    if (auto* ui = view()) {
        const auto& d = *contextData;
        // The business entry takes the cy picture and caption, the training entry below takes the
        // py pair.
        if (ui->btn_business) {
            if (ui->btn_business->loader_img) loadImge(*ui->btn_business->loader_img, d.buttonCyUrl);
            setCaption(ui->btn_business->btn_title, d.txt_cy);
        }
        if (ui->btn_trainning) {
            if (ui->btn_trainning->loader_img) loadImge(*ui->btn_trainning->loader_img, d.buttonPyUrl);
            setCaption(ui->btn_trainning->btn_title, d.txt_py);
        }
        if (auto* bg = Bnd::as<vell::ui::BigImageBgLoader>(ui->mc_bg)) bg->loadImg(d.bgImage);
        if (ui->btn_hero && ui->btn_hero->loader_img) loadImge(*ui->btn_hero->loader_img, d.heroImage);
        // Empties the bubble so that an old line does not stand there during the pause before
        // typing starts.
        if (ui->btn_dialog && ui->btn_dialog->txt_dialog) ui->btn_dialog->txt_dialog->setText("");
    }
    UIWindowBase::ShowWindow(contextData);
    // Called after the base class has handled the show, since onDisplayUI starts the talk only
    // when isShown is set.
    onDisplayUI();
}

void ApprenticeHomeView::onDisplayUI() {
    SCRIPT_HOOK(ApprenticeHomeView, onDisplayUI);
    auto* ui = view();
    if (!ui) return;
    if (ui->txt_title) GameTool::setTextLabel(*ui->txt_title, vell::core::Language::getText("txt_xueyuan"));
    // Ends a pending delay or a half-typed line from an earlier call. Without this, two routines
    // would write to the same bubble.
    stopAllRoutines();
    // A hidden home types nothing; it redraws when it is shown again.
    if (!isShown) return;
    engine::runtime::Weak<ApprenticeHomeView> self(this);
    // heroTalk is read after the half-second pause, not before it, so a reply that comes within
    // that time is typed in place of the default line.
    startRoutine(vell::core::kpUtility::DelayCallBack(0.5, [self] {
        if (self && self->contextData && self->isShown)
            self->startRoutine(self->playTalk(self->contextData->heroTalk));
    }));
}

// The text is taken by value because the routine outlives the call that starts it, and a reference
// could dangle after the first suspension.
engine::runtime::Routine ApprenticeHomeView::playTalk(std::string text) {
    SCRIPT_HOOK_ROUTINE(ApprenticeHomeView, playTalk, text);
    auto* ui = view();
    engine::runtime::Weak<engine::ui::TextField> label(ui && ui->btn_dialog ? ui->btn_dialog->txt_dialog
                                                                            : nullptr);
    // The label is held weakly while typing is suspended. The fallback of 0.1 equals the model's
    // default pace.
    co_await apprentices::typeOut(label, std::move(text), contextData ? contextData->speekDuration : 0.1f);
}

void ApprenticeHomeView::back() {
    SCRIPT_HOOK(ApprenticeHomeView, back);
    UIWindowBase::back();
    if (auto* mgr = UIMgr::getInstance()) DestroyApprentice(*mgr);
}

void ApprenticeHomeView::DestroyWindow() {
    SCRIPT_HOOK(ApprenticeHomeView, DestroyWindow);
    // Stopped first, so that no typing step runs while the window and its model are taken down.
    stopAllRoutines();
    UIWindowBase::DestroyWindow();
    if (contextData) contextData->dispose();
    if (auto* ui = view())
        for (engine::ui::UiObject* button : {static_cast<engine::ui::UiObject*>(ui->btn_back),
                                             static_cast<engine::ui::UiObject*>(ui->btn_trainning),
                                             static_cast<engine::ui::UiObject*>(ui->btn_business),
                                             static_cast<engine::ui::UiObject*>(ui->btn_hero)})
            if (button) unBindButton(*button);
    // Released last. Callbacks that still hold the window find no model and do nothing.
    contextData.reset();
}
