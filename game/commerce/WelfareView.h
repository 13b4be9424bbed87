#pragma once
// The welfare window: the menu of VIP gifts, month cards, year card and funds on the left with their
// red dots, and the page of the selected entry on the right.

#include <memory>

#include "game/commerce/VipMonthCardInfoView.h"
#include "game/commerce/WelfareFundInfoView.h"
#include "game/commerce/WelfareVIPCardInfoView.h"
#include "game/commerce/WelfareViewCxtData.h"
#include "game/commerce/WelfareYearCardInfoView.h"
#include "model/BaseActivityView.h"
#include "ui/bindings/welfare/welfareBindings.h"

// The month-card page of the welfare window is the card page of the recharge window.
using WelfareMonthCardInfoView = VipMonthCardInfoView;

class WelfareView : public BaseActivityView {
  public:
    using MenuCxtData = WelfareViewCxtData::MenuCxtData;

    std::shared_ptr<WelfareViewCxtData> welfareData;
    std::unique_ptr<WelfareMonthCardInfoView> MonthnfoView;
    std::unique_ptr<WelfareVIPCardInfoView> VIPInfoView;
    std::unique_ptr<WelfareYearCardInfoView> YearInfoView;
    std::unique_ptr<WelfareGrowthFundInfoView> GrowthFundView;
    std::unique_ptr<WelfareFashionFundInfoView> FashionFundView;
    engine::runtime::Weak<Bnd::welfare::UIWelfareMenuItem> curItem;

    void SetWindowId() override;
    void InitWindowData() override;
    void InitWindow() override;
    void ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> data) override;
    void onDisplayUI() override;
    void onRenderMenuList(int32_t idx, Bnd::welfare::UIWelfareMenuItem& row, const MenuCxtData& data);
    void onClickCallback(Bnd::welfare::UIWelfareMenuItem& row);
    void selecteItem(Bnd::welfare::UIWelfareMenuItem& row);
    void DestroyWindow() override;

  private:
    Bnd::welfare::UIWelfareView* view() const { return getUI<Bnd::welfare::UIWelfareView>(); }
    // The row the opening selection falls on: the entry of the opening page and parameter (the VIP
    // gift of that level, the year card, a fund), else the top row.
    std::int32_t openingRow() const;
    void buildYearPanel();
    void showPage(std::int32_t page);
    void disposePanels();
};
