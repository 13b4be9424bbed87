#pragma once
// One shop on a street: touchable unless locked, its built page, a dark tint until built, and its
// level and lock plates.

#include <memory>

#include "game/street/BuildeCxtData.h"
#include "ui/bindings/game/gameBindings.h"
#include "ui/framework/BaiscViewController.h"

class BudilerFuncView : public vell::ui::BaiscViewController<engine::ui::Component> {
  public:
    BudilerFuncView(engine::ui::Component* shop, Bnd::game::UIBuidleLevelItem* name,
                    Bnd::game::UILockIconItem* lock, std::shared_ptr<BuildeCxtData> data);
    ~BudilerFuncView() override;

    std::shared_ptr<BuildeCxtData> contextData;
    Bnd::game::UIBuidleLevelItem* nameItem = nullptr;
    Bnd::game::UILockIconItem* lockItem = nullptr;

    void setData(std::shared_ptr<vell::ui::BaseWindowContextData> data) override;
    void onDisplayUI() override;
    void initData(std::vector<std::any> param) override;
    void initUI() override;
    void initEvent() override;
    void dispose() override;

  protected:
    struct Deferred {};
    // Keeps the model and plates only; the derived view wires itself.
    BudilerFuncView(engine::ui::Component* shop, Bnd::game::UIBuidleLevelItem* name,
                    Bnd::game::UILockIconItem* lock, std::shared_ptr<BuildeCxtData> data, Deferred);
};
