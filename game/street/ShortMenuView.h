#pragma once
// The shortcut menu of the street and the city: the main-task button with the main-task bar's line,
// and the notice button.

#include <memory>

#include "game/tasks/MainTaskCxtData.h"
#include "ui/bindings/game/gameBindings.h"
#include "ui/framework/BaiscViewController.h"

class ShortMenuView : public vell::ui::BaiscViewController<Bnd::game::UIShortcutMenu> {
  public:
    // Without a task view-model the task button keeps its title.
    explicit ShortMenuView(Bnd::game::UIShortcutMenu* menu,
                           std::shared_ptr<MainTaskCxtData> mainTask = nullptr);

    void initData(std::vector<std::any> param) override;
    void initUI() override;
    void initEvent() override;
    void onDisplayUI() override;
    void setData(std::shared_ptr<vell::ui::BaseWindowContextData> data) override;
    void dispose() override;

  private:
    std::shared_ptr<MainTaskCxtData> mainTask_;
};
