#pragma once
// The bottom bar of the street and the city: each of its buttons opens the window of its menu entry.

#include <memory>

#include "game/street/GameMenuCxtData.h"
#include "ui/bindings/game/gameBindings.h"
#include "ui/framework/BaiscViewController.h"

class MainMenuView : public vell::ui::BaiscViewController<Bnd::game::UIGameBottomBar> {
  public:
    MainMenuView(Bnd::game::UIGameBottomBar* bar, std::shared_ptr<GameMenuCxtData> data);

    std::shared_ptr<GameMenuCxtData> contextData;

    void initData(std::vector<std::any> param) override;
    void initUI() override;
    void initEvent() override {}
};
