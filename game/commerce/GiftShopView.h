/*
 * Declares the shop window and the controller of its detail panel. The window owns the controller
 * and shares the shop data, while the cells belong to the list and are held only weakly.
 */
#pragma once
// The cash gift-pack shop window: the packs of the gift-pack activity on the left and the selected
// pack's detail panel with its buy button and countdown.

#include <memory>

#include "game/commerce/GiftShopCxtData.h"
#include "model/BaseActivityView.h"
#include "ui/bindings/welfare/welfareBindings.h"
#include "ui/framework/BaiscViewController.h"

class GiftShopInfoMcView : public vell::ui::BaiscViewController<Bnd::welfare::UIGiftShopInfoMc> {
  public:
    GiftShopInfoMcView(Bnd::welfare::UIGiftShopInfoMc* panel, std::shared_ptr<GiftShopInfoMcCxtData> data);

    // The pack being shown. setData disposes the former one, so a record should not be shared
    // between two controllers.
    std::shared_ptr<GiftShopInfoMcCxtData> contextData;

    void initData(std::vector<std::any> param) override;
    void initUI() override;
    void initEvent() override;
    void setData(std::shared_ptr<vell::ui::BaseWindowContextData> data) override;
    void onDisplayUI() override;
    void dispose() override;
};

class GiftShopView : public BaseActivityView {
  public:
    // Null until ShowWindow receives data of this type; onDisplayUI draws nothing before that.
    std::shared_ptr<GiftShopCxtData> shopData;
    // Null until a pack is first selected. Call its dispose() before replacing it, since
    // successive controllers share one panel.
    std::unique_ptr<GiftShopInfoMcView> infoView;
    // The highlighted cell. While it is empty, the next cell drawn selects itself.
    engine::runtime::Weak<Bnd::welfare::UIgiftMenuItem> curItem;

    void SetWindowId() override;
    void InitWindowData() override;
    void InitWindow() override;
    void ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> data) override;
    void onDisplayUI() override;
    void onRenderMenu(int32_t idx, Bnd::welfare::UIgiftMenuItem& item,
                      const GiftShopCxtData::MenuListData& data);
    void onClickMenu(Bnd::welfare::UIgiftMenuItem& item);
    void selecteItem(Bnd::welfare::UIgiftMenuItem& item);
    void DestroyWindow() override;
};
