#pragma once
// The shop mall: the single goods page and the discount packages page, their buy buttons, the
// activity period and its countdown.

#include <cstdint>
#include <memory>
#include <string>

#include "game/commerce/ShopMallVeiwCxtData.h"
#include "ui/bindings/shop/shopBindings.h"
#include "ui/framework/UIWindowBase.h"

class ShopMallVeiw : public vell::ui::UIWindowBase {
  public:
    std::shared_ptr<ShopMallVeiwCxtData> contextData;

    void SetWindowId() override;
    void InitWindowData() override;
    void ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> data) override;
    void onDisplayUI() override;
    void onTypeChanged();
    void onDisplaySingleItemInfo(int32_t index, Bnd::shop::UIShopItem* item, const SingleItemInfoData& good);
    void onRenderPackageItem(Bnd::shop::UIGiftPackageItem* item, const DisCountShopItemCxtData& package);
    void onRenderRewardList(Bnd::shop::UIPackageItem* entry, const vell::ui::RewardItemCxtData& reward);
    engine::ui::UiObject* getButton(const std::string& buttonName) const override;
    void DestroyWindow() override;

  private:
    bool singleFirstShow_ = true;
    bool packageFirstShow_ = true;
};
