#pragma once
// The card page of the recharge window: the month card box and the privilege month card box with
// their price, claim button and time left, and the privilege button.

#include <memory>

#include "game/commerce/VipViewCxtData.h"
#include "ui/bindings/common/commonBindings.h"
#include "ui/framework/BaiscViewController.h"

class VipMonthCardInfoView : public vell::ui::BaiscViewController<Bnd::common::UIWelfareMonthCardMc> {
  public:
    using Model = VipViewCxtData::MonthCardViewCxtData;

    VipMonthCardInfoView(Bnd::common::UIWelfareMonthCardMc* panel, std::shared_ptr<Model> contextData);

    std::shared_ptr<Model> contextData;

    void initData(std::vector<std::any> param) override;
    void initUI() override;
    void initEvent() override;
    void onDisplayUI() override;
    void onRenderMonthCard(Bnd::common::UIMonCardBuyItem& item, const Model::MonthCardCxtData& data);
    void onBuyMonthCard(const Model::MonthCardCxtData& data);
    void onGetReward(const Model::MonthCardCxtData& data);
    void dispose() override;
};
