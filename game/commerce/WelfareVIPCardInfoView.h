#pragma once
// The VIP gift page of the welfare window: follows the gift view-model held in "welfare_vip_data" and
// draws its items, its showpiece hero, pet or suit and its button (recharge, claim, claimed).

#include <memory>

#include "game/commerce/VipCardViewCxtData.h"
#include "ui/bindings/welfare/welfareBindings.h"
#include "ui/framework/BaiscViewController.h"

class WelfareVIPCardInfoView : public vell::ui::BaiscViewController<Bnd::welfare::UIWelfareVipMc> {
  public:
    explicit WelfareVIPCardInfoView(Bnd::welfare::UIWelfareVipMc* panel);
    // The gift view-model outlives the page in the store: it stops drawing here.
    ~WelfareVIPCardInfoView() override;

    std::shared_ptr<VipCardViewCxtData> contextData;

    void initData(std::vector<std::any> param) override;
    void initUI() override;
    void initEvent() override;
    void onDataChanged(const std::shared_ptr<VipCardViewCxtData>& last,
                       const std::shared_ptr<VipCardViewCxtData>& current, bool isFirst);
    void onDisplayUI() override;
    void onClickRecharge();
    void dispose() override;

  private:
    void drawShowpiece(const HightestRewardCxtData& entry, std::size_t count);
};
