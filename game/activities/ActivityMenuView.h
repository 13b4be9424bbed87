#pragma once
// The street's activity menu drawn into the street component: the horizontal and the vertical list
// of buttons, folders that unfold their children, the buttons' red dots; a click runs the entry's
// jump-to command.

#include <memory>

#include "game/activities/ActiveMenuCxtData.h"
#include "ui/bindings/game/gameBindings.h"
#include "ui/framework/BaiscViewController.h"

class ActivityMenuView : public vell::ui::BaiscViewController<Bnd::game::UIGame> {
  public:
    static constexpr float kItemHeight = 92;
    static constexpr float kItemOffset = 38;

    ActivityMenuView(Bnd::game::UIGame* game, std::shared_ptr<ActiveMenuCxtData> contextData);

    std::shared_ptr<ActiveMenuCxtData> contextData;
    float initListHeight = -1;

    void initData(std::vector<std::any> param) override;
    void initUI() override;
    void initEvent() override {}
    void redraw();
    static void onClickItem(const ActiveMenuCxtData::ActivityMenuData& entry);
    void dispose() override;

  private:
    void drawItem(Bnd::game::UIActivityMenuItem& item, const ActiveMenuCxtData::ActivityMenuData& entry);
    void drawButton(Bnd::game::UIActivityMenuButton& button,
                    const ActiveMenuCxtData::ActivityMenuData& entry);
};
