#pragma once
// The union shop window: the player's contributions and one row per good, bought with contribution.

#include <memory>

#include "game/union/shop/UnionShopCxtData.h"
#include "ui/bindings/union/unionBindings.h"
#include "ui/framework/UIWindowBase.h"

class UnionShopView : public vell::ui::UIWindowBase {
  public:
    std::shared_ptr<UnionShopCxtData> contextData;

    void SetWindowId() override;
    void InitWindowData() override;
    void InitWindow() override;
    void ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> context) override;
    void onDisplayUI() override;
    // The two contribution texts only.
    void onBatchUpdate() override;
    void DestroyWindow() override;

    Bnd::union_::UIUnionShopView* view() const { return getUI<Bnd::union_::UIUnionShopView>(); }

  private:
    void drawRow(Bnd::union_::UIUnionShopItem& item, const UnionShopCxtData::UnionShopItemCxtData& row);
};
