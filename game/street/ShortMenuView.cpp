/*
 * Runs the shortcut menu: it shows the main task's name on the task button and binds two buttons
 * to their windows. The constructor loads the data before initUI(), because the first draw already
 * reads mainTask_.
 */
#include "game/street/ShortMenuView.h"

#include "engine/script/MethodHooks.h"
#include "ui/framework/GameTool.h"
#include "ui/framework/UIMgr.h"

ShortMenuView::ShortMenuView(Bnd::game::UIShortcutMenu* menu, std::shared_ptr<MainTaskCxtData> mainTask)
    : BaiscViewController(menu) {
    initData({std::move(mainTask)});
    initUI();
    initEvent();
}

void ShortMenuView::initData(std::vector<std::any> param) {
    SCRIPT_HOOK(ShortMenuView, initData, param);
    if (param.empty()) return;
    // The cast matches only this exact pointer type, and a null task is passed over, so setData()
    // is not called for it.
    if (const auto* task = std::any_cast<std::shared_ptr<MainTaskCxtData>>(&param.front()); task && *task)
        setData(*task);
}

void ShortMenuView::setData(std::shared_ptr<vell::ui::BaseWindowContextData> data) {
    SCRIPT_HOOK(ShortMenuView, setData, data);
    // The cast has to come before the next line, which moves data away.
    mainTask_ = std::dynamic_pointer_cast<MainTaskCxtData>(data);
    BaiscViewController::setData(std::move(data));
}

void ShortMenuView::initUI() {
    SCRIPT_HOOK(ShortMenuView, initUI);
    onDisplayUI();
}

void ShortMenuView::onDisplayUI() {
    SCRIPT_HOOK(ShortMenuView, onDisplayUI);
    if (!ui) return;
    ui->setX(6);
    if (mainTask_ && ui->btn_task && ui->btn_task->txt_title)
        vell::ui::GameTool::setTextValue(*ui->btn_task->txt_title, mainTask_->name);
}

void ShortMenuView::initEvent() {
    SCRIPT_HOOK(ShortMenuView, initEvent);
    if (!ui) return;
    if (ui->btn_notice) bindButton(*ui->btn_notice, vell::ui::ViewType::Notice);
    if (ui->btn_task) bindButton(*ui->btn_task, vell::ui::ViewType::MainTask);
}

void ShortMenuView::dispose() {
    SCRIPT_HOOK(ShortMenuView, dispose);
    // Disposes the task view-model itself, so others who share it are affected too.
    if (mainTask_) mainTask_->dispose();
    mainTask_.reset();
    BaiscViewController::dispose();
}
