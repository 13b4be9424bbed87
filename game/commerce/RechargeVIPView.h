#pragma once
// The recharge and VIP window: the recharge items with the next VIP gift (page 0), the VIP levels
// with their privileges (page 1), the card page (page 2), and the bottom bar with the VIP progress
// and the order query.

#include <memory>

#include "game/commerce/VipMonthCardInfoView.h"
#include "game/commerce/VipViewCxtData.h"
#include "model/BaseActivityView.h"

class RechargeVIPView : public BaseActivityView {
  public:
    std::shared_ptr<VipViewCxtData> vipData;
    std::unique_ptr<VipMonthCardInfoView> cardView;

    void SetWindowId() override;
    void InitWindowData() override;
    void ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> data) override;
    void InitWindow() override;
    void onDisplayUI() override;
    void onTypeChanged();
    void ClickBuyCallback(const VipViewCxtData::MoneyItemData& item);
    void DestroyWindow() override;
};
