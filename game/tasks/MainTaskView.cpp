/*
 * Shows the main-task dialog from its view-model and passes the clicks on. ShowWindow adopts the
 * view-model, wires the buttons once and fills the controls through onDisplayUI. The claim button
 * sends the request through the view-model, while the go button hides and destroys the window
 * before it runs the jump. The window disposes of its view-model when another replaces it and when
 * it is destroyed.
 */
#include "game/tasks/MainTaskView.h"

#include "core/DebugTool.h"
#include "engine/script/MethodHooks.h"
#include "game/items/ItemLoader.h"
#include "game/items/ToolTipDir.h"
#include "game/tasks/TaskText.h"
#include "ui/bindings/Lookup.h"
#include "ui/bindings/common/commonBindings.h"
#include "ui/bindings/enter/enterBindings.h"
#include "ui/framework/GameTool.h"
#include "ui/framework/UICenterMasterManager.h"

using vell::ui::GameTool;
using vell::ui::ViewType;

namespace {

Bnd::enter::UIMainTaskView* viewOf(const MainTaskView& window) {
    return window.getUI<Bnd::enter::UIMainTaskView>();
}

}  // namespace

MainTaskView::~MainTaskView() {
    vell::core::DebugTool::Log("~MainTaskView===================");
}

void MainTaskView::SetWindowId() {
    SCRIPT_HOOK(MainTaskView, SetWindowId);
    setID(ViewType::MainTask);
}

void MainTaskView::InitWindowData() {
    SCRIPT_HOOK(MainTaskView, InitWindowData);
    resURL = "bnd/enter";
    packageName = "enter";
    componentName = "MainTaskView";
    BasicMotionUIView::InitWindowData();
}

void MainTaskView::initButtons() {
    SCRIPT_HOOK(MainTaskView, initButtons);
    auto* ui = viewOf(*this);
    // Without a view the flag stays false, so the next show tries again; with one, the handlers
    // are set a single time.
    if (!ui || buttonsReady_) return;
    buttonsReady_ = true;
    // The middle of the view, where the reward effect starts: a view of 600 by 400 gives (300,
    // 200).
    effectPos_ = {ui->width() / 2, ui->height() / 2};
    // The handlers belong to the buttons, so they hold the window weakly and do nothing once it is
    // gone.
    engine::runtime::Weak<MainTaskView> self(this);
    if (ui->btn_goto)
        ui->btn_goto->onClick().set([self](engine::ui::EventContext&) {
            if (self) self->onGotoClick();
        });
    if (ui->btn_ok)
        ui->btn_ok->onClick().set([self](engine::ui::EventContext&) {
            if (self && self->contextData) self->contextData->GetTaskRewardReq(self->effectPos_);
        });
    if (ui->btn_close)
        ui->btn_close->onClick().set([self](engine::ui::EventContext&) {
            if (self) self->hide();
        });
}

void MainTaskView::ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> data) {
    SCRIPT_HOOK(MainTaskView, ShowWindow, data);
    if (!data) {
        BasicMotionUIView::ShowWindow(nullptr);
        return;
    }
    // Showing the same view-model again must not dispose of it, hence the comparison. Data of
    // another type leaves the current view-model in place.
    if (auto model = std::dynamic_pointer_cast<MainTaskViewCxtData>(data); model && model != contextData) {
        if (contextData) contextData->dispose();
        contextData = std::move(model);
    }
    // The base call comes before initButtons and onDisplayUI, which both do nothing while there is
    // no view.
    BasicMotionUIView::ShowWindow(contextData);
    initButtons();
    onDisplayUI();
}

void MainTaskView::onDisplayUI() {
    SCRIPT_HOOK(MainTaskView, onDisplayUI);
    auto* ui = viewOf(*this);
    if (!ui || !contextData) return;
    const auto& d = *contextData;
    // The status is used directly as the page index of the controller, so status 1 selects page 1.
    // A new status value needs a page of its own.
    if (ui->cType) ui->cType->setSelectedIndex(d.curStatus);
    if (ui->btn_goto) ui->btn_goto->setTitle(d.btn_goto);
    if (ui->btn_ok) ui->btn_ok->setTitle(d.btn_get);
    if (ui->list_rewards) {
        engine::runtime::Weak<MainTaskView> self(this);
        // The list gets its own copy of the rewards, so clearing or refilling taskItems later does
        // not touch what the item callback reads.
        GameTool::setList<TaskRewardItem, Bnd::common::UINeedItemMc>(
            *ui->list_rewards, std::make_shared<const std::vector<TaskRewardItem>>(d.taskItems),
            [self](std::int32_t, Bnd::common::UINeedItemMc* item, TaskRewardItem reward) {
                if (!self || !item) return;
                if (item->txt_label) item->txt_label->setText(reward.itemNum);
                if (auto* icon = item->mc_item) {
                    if (icon->loader_img) self->loadImge(*icon->loader_img, reward.itemImg);
                    if (auto* loader = Bnd::as<ItemLoader>(icon))
                        loader->setToolTipData(reward.itemID, ToolTipDir::UP);
                }
            });
    }
    if (ui->txt_title) ui->txt_title->setText(d.txt_title);
    if (ui->txt_taskName) ui->txt_taskName->setText(d.txt_taskName);
    if (ui->txt_taskReward) ui->txt_taskReward->setText(d.txt_taskReward);
    if (ui->txt_taskDesc) ui->txt_taskDesc->setText(d.txt_taskDesc);
    if (ui->txt_taskNum) ui->txt_taskNum->setText(d.txt_taskNum);
}

void MainTaskView::onGotoClick() {
    SCRIPT_HOOK(MainTaskView, onGotoClick);
    if (!contextData) return;
    // Taken now: the window and its view-model are gone when the jump runs.
    auto command = contextData->gotoCommand;
    const auto guide = contextData->weakGuideId;
    const auto condition = contextData->task_completion_condition;
    engine::runtime::Weak<MainTaskView> self(this);
    auto* manager = vell::ui::UICenterMasterManager::Instance();
    if (!manager) return;
    // The callback destroys the window if it still exists and then jumps in either case, using
    // only the copied values. Without a manager there is neither a close nor a jump.
    manager->HideWindow(ID(), [self, command, guide, condition] {
        if (auto* window = self.get()) window->DestroyWindow();
        tasks::jump(command, guide, condition);
    });
}

void MainTaskView::DestroyWindow() {
    SCRIPT_HOOK(MainTaskView, DestroyWindow);
    auto* ui = viewOf(*this);
    BasicMotionUIView::DestroyWindow();
    // The view-model is disposed of before the reference is dropped, since others may still share
    // it. A click that arrives afterwards finds contextData null and is ignored.
    if (contextData) contextData->dispose();
    if (ui) {
        if (ui->list_rewards) ui->list_rewards->removeChildrenToPool();
        if (ui->btn_ok) ui->btn_ok->onClick().clear();
        if (ui->btn_close) ui->btn_close->onClick().clear();
    }
    contextData.reset();
}
