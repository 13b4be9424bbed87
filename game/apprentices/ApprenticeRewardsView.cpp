/*
 * Drives the travel reward window: ShowWindow takes over a data model and onDisplayUI copies its
 * picture and texts into the widgets. The two buttons lead to two ways out: hide runs the model's
 * close callback, while toTraining destroys the window and follows a goto command. Both put that
 * last step off to the end of the frame. The view disposes its model when another replaces it or
 * when the window is destroyed.
 */
#include "game/apprentices/ApprenticeRewardsView.h"

#include "core/GameCore.h"
#include "core/kpUtility.h"
#include "engine/runtime/Routine.h"
#include "engine/script/MethodHooks.h"
#include "ui/bindings/Lookup.h"
#include "ui/bindings/apprentice/apprenticeBindings.h"
#include "ui/bindings/common/commonBindings.h"
#include "ui/framework/GameTool.h"
#include "ui/framework/GotoCommand.h"
#include "ui/framework/UIMgr.h"

using vell::ui::GameTool;
using vell::ui::UIMgr;
using vell::ui::ViewType;

namespace {

// Runs `action` at the end of the frame, outside the window being closed.
void atEndOfFrame(std::function<void()> action) {
    // Without a game core no routine can be started, so the action runs at once instead of being
    // lost.
    auto* core = vell::core::GameCore::It();
    if (!core) {
        action();
        return;
    }
    // The action is handed over as a parameter, not a capture: parameters are kept in the
    // coroutine's own frame, while captures would die with the temporary lambda once the routine
    // is suspended.
    core->startRoutine([](std::function<void()> run) -> engine::runtime::Routine {
        co_await engine::runtime::endOfFrame();
        run();
    }(std::move(action)));
}

}  // namespace

void ApprenticeRewardsView::SetWindowId() {
    SCRIPT_HOOK(ApprenticeRewardsView, SetWindowId);
    setID(ViewType::ApprenticeRewards);
}

void ApprenticeRewardsView::InitWindowData() {
    SCRIPT_HOOK(ApprenticeRewardsView, InitWindowData);
    BasicMotionUIView::InitWindowData();
    resURL = "bnd/apprentice";
    packageName = "apprentice";
    componentName = "ApprenticeRewardsUI";
    effectSound = "spec_award_max";
}

void ApprenticeRewardsView::InitWindow() {
    SCRIPT_HOOK(ApprenticeRewardsView, InitWindow);
    BasicMotionUIView::InitWindow();
    auto* ui = getUI<Bnd::apprentice::UIApprenticeRewardsUI>();
    if (!ui) return;
    // The handlers hold the view weakly, so a click handled after the view is gone does nothing.
    engine::runtime::Weak<ApprenticeRewardsView> self(this);
    if (ui->btn_zaishuo)
        bindButton(*ui->btn_zaishuo, [self] {
            if (self) self->hide();
        });
    if (ui->btn_peiyang)
        bindButton(*ui->btn_peiyang, [self] {
            if (self) self->toTraining();
        });
}

void ApprenticeRewardsView::ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> data) {
    SCRIPT_HOOK(ApprenticeRewardsView, ShowWindow, data);
    // Null data or a model of another type leaves the earlier contextData in place, and the window
    // shows that one again. The comparison keeps a model that is passed in twice from being
    // disposed while still in use.
    if (auto typed = std::dynamic_pointer_cast<ApprenticeRewardsViewCxtData>(data)) {
        if (contextData && contextData != typed) contextData->dispose();
        contextData = std::move(typed);
    }
    if (!contextData) return;
    BasicMotionUIView::ShowWindow(contextData);
    onDisplayUI();
}

void ApprenticeRewardsView::onDisplayUI() {
    SCRIPT_HOOK(ApprenticeRewardsView, onDisplayUI);
    auto* ui = getUI<Bnd::apprentice::UIApprenticeRewardsUI>();
    if (!ui || !contextData) return;
    const auto& d = *contextData;
    if (auto* image = Bnd::as<Bnd::common::UIHeroImageMc>(ui->mc_Image); image && image->loader_img)
        loadImge(*image->loader_img, d.apprenticeImg);
    if (ui->txt_star) GameTool::setTextLabel(*ui->txt_star, d.txt_star);
    if (ui->txt_title) GameTool::setTextLabel(*ui->txt_title, d.txt_title);
    if (ui->txt_litle) GameTool::setTextLabel(*ui->txt_litle, d.txt_litle);
    if (ui->txt_teacher) GameTool::setTextLabel(*ui->txt_teacher, d.txt_teacher);
    if (ui->txt_teacherName) GameTool::setTextLabel(*ui->txt_teacherName, d.txt_teacherName);
    if (ui->btn_zaishuo) ui->btn_zaishuo->setTitle(d.txt_zaishuo);
    if (ui->btn_peiyang) ui->btn_peiyang->setTitle(d.txt_qianwangpy);
}

void ApprenticeRewardsView::hide() {
    SCRIPT_HOOK(ApprenticeRewardsView, hide);
    auto* mgr = UIMgr::getInstance();
    if (!mgr) return;
    // Closing does not keep the model alive: if its last owner lets go before the frame ends, lock
    // gives null and the close callback is skipped.
    std::weak_ptr<ApprenticeRewardsViewCxtData> weak = contextData;
    mgr->HideWindow(ViewType::ApprenticeRewards, [weak] {
        atEndOfFrame([weak] {
            if (auto model = weak.lock()) model->callBack();
        });
    });
}

void ApprenticeRewardsView::toTraining() {
    SCRIPT_HOOK(ApprenticeRewardsView, toTraining);
    auto* mgr = UIMgr::getInstance();
    if (!mgr) return;
    mgr->HideWindow(ViewType::ApprenticeRewards, [] {
        // The model's callBack is not run on this path. Neither lambda captures the view, since
        // the window is destroyed before the jump takes place.
        if (auto* ui = UIMgr::getInstance()) ui->DestroyWindow({ViewType::ApprenticeRewards});
        atEndOfFrame([] {
            auto command = vell::ui::GotoCommand::parse("500");
            auto* ui = UIMgr::getInstance();
            if (!command || !ui) return;
            command->weakGuideId = 11400;
            ui->gotoPlace(*command);
        });
    });
}

void ApprenticeRewardsView::QuitAnimation(std::function<void()> callBack) {
    SCRIPT_HOOK(ApprenticeRewardsView, QuitAnimation, callBack);
    if (callBack) callBack();
}

void ApprenticeRewardsView::DestroyWindow() {
    SCRIPT_HOOK(ApprenticeRewardsView, DestroyWindow);
    BasicMotionUIView::DestroyWindow();
    // The model is ended after the base teardown and then released, so a later ShowWindow without
    // data finds none and returns early.
    if (contextData) contextData->dispose();
    contextData.reset();
}
