/*
 * Labels and binds the bottom bar's buttons as soon as the view is constructed. Each link of the
 * menu's list supplies a button's title and the window type it opens; without a bar, data or list,
 * nothing is bound.
 */
#include "game/street/MainMenuView.h"

#include <string>

#include "engine/script/MethodHooks.h"
#include "ui/framework/GameTool.h"

MainMenuView::MainMenuView(Bnd::game::UIGameBottomBar* bar, std::shared_ptr<GameMenuCxtData> data)
    : BaiscViewController(bar), contextData(std::move(data)) {
    initData({});
    initUI();
    initEvent();
}

void MainMenuView::initData(std::vector<std::any> param) {
    SCRIPT_HOOK(MainMenuView, initData, param);
}

void MainMenuView::initUI() {
    SCRIPT_HOOK(MainMenuView, initUI);
    if (!ui || !contextData || !contextData->linkList) return;
    const auto& links = *contextData->linkList;
    // Stops at the shorter of the list and six: with 8 links the last two get no button, with 4
    // the buttons btn_4 and btn_5 are left as they are.
    for (std::size_t i = 0; i < links.size() && i < 6; ++i) {
        auto* button = ui->getChild("btn_" + std::to_string(i));
        if (!button) continue;
        if (auto* label = button->as<engine::ui::Label>()) label->setTitle(links[i].name);
        bindButton(*button, links[i].type);
    }
}
