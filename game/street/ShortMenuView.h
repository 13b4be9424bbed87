#pragma once
// The shortcut menu of the street and the city: the main-task button and the notice button.

#include "ui/bindings/game/gameBindings.h"
#include "ui/framework/BaiscViewController.h"

class ShortMenuView : public vell::ui::BaiscViewController<Bnd::game::UIShortcutMenu> {
  public:
    // Seam: the main task's view-model (MainTaskCxtData) comes with the tasks area; its title then
    // shows on btn_task.
    explicit ShortMenuView(Bnd::game::UIShortcutMenu* menu);

    void initData(std::vector<std::any> param) override;
    void initUI() override;
    void initEvent() override;
    void onDisplayUI() override;
};
