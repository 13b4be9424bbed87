#pragma once
// The investment button of the home window: charges left, recovery amount and countdown; a click
// invests.

#include <memory>

#include "game/street/InvestmentBuildeCxtData.h"
#include "ui/bindings/game/gameBindings.h"
#include "ui/framework/BaiscViewController.h"

class InvesMentBuildeMenu : public vell::ui::BaiscViewController<Bnd::game::UIjourneyMenuMc> {
  public:
    InvesMentBuildeMenu(Bnd::game::UIjourneyMenuMc* button, std::shared_ptr<InvestmentBuildeCxtData> data);

    std::shared_ptr<InvestmentBuildeCxtData> contextData;

    void setData(std::shared_ptr<vell::ui::BaseWindowContextData> data) override;
    void onDisplayUI() override;
    void endTimeCallback(const std::any& param);
    void initData(std::vector<std::any>) override {}
    void initUI() override {}
    void initEvent() override {}
    void dispose() override;
};
