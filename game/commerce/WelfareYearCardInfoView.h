#pragma once
// The year-card page of the welfare window: the card's showpiece hero, reward lines and weekly items,
// the countdown while it runs and the buy or claim button.

#include <memory>

#include "game/commerce/YearCardViewCxtData.h"
#include "ui/bindings/welfare/welfareBindings.h"
#include "ui/framework/BaiscViewController.h"

class WelfareYearCardInfoView : public vell::ui::BaiscViewController<Bnd::welfare::UIWelfareYearCardMc> {
  public:
    WelfareYearCardInfoView(Bnd::welfare::UIWelfareYearCardMc* panel,
                            std::shared_ptr<YearCardViewCxtData> data);

    std::shared_ptr<YearCardViewCxtData> contextData;

    void initData(std::vector<std::any> param) override;
    void initUI() override;
    void initEvent() override;
    void onDisplayUI() override;
    void onBuyMonthCard();
    void onGetReward();
    void dispose() override;
};
