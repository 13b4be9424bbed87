#include "game/street/ShortMenuView.h"

#include "engine/script/MethodHooks.h"
#include "ui/framework/UIMgr.h"

ShortMenuView::ShortMenuView(Bnd::game::UIShortcutMenu* menu) : BaiscViewController(menu) {
    initData({});
    initUI();
    initEvent();
}

void ShortMenuView::initData(std::vector<std::any> param) {
    SCRIPT_HOOK(ShortMenuView, initData, param);
}

void ShortMenuView::initUI() {
    SCRIPT_HOOK(ShortMenuView, initUI);
    onDisplayUI();
}

void ShortMenuView::onDisplayUI() {
    SCRIPT_HOOK(ShortMenuView, onDisplayUI);
    if (ui) ui->setX(6);
}

void ShortMenuView::initEvent() {
    SCRIPT_HOOK(ShortMenuView, initEvent);
    if (!ui) return;
    if (ui->btn_notice) bindButton(*ui->btn_notice, vell::ui::ViewType::Notice);
    if (ui->btn_task) bindButton(*ui->btn_task, vell::ui::ViewType::MainTask);
}
