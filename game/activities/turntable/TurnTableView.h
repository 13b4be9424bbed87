#pragma once
// The turntable window: the lucky wheel, the star wheel and the turntable shop on three pages, the
// draw buttons, the spin and the marquee of the latest wins.

#include <memory>
#include <vector>

#include "game/activities/turntable/TurnAnimation.h"
#include "game/activities/turntable/TurnTableViewCxtData.h"
#include "ui/bindings/turntable/turntableBindings.h"
#include "ui/framework/UIWindowBase.h"

class TurnTableView : public vell::ui::UIWindowBase {
  public:
    std::shared_ptr<TurnTableViewCxtData> contextData;
    std::unique_ptr<TurnElment> turnElment;
    std::vector<Bnd::turntable::UITurnLuckItem*> luckItems;
    std::vector<Bnd::turntable::UITurnStarItem*> starItems;

    void SetWindowId() override;
    void InitWindowData() override;
    void InitWindow() override;
    void ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> context) override;
    void onDisplayUI() override;
    void onBatchUpdate() override;
    void DestroyWindow() override;
    void onUpdate() override;
    // The draw buttons: the wheel of the page on screen.
    void onDraw(std::int32_t num);
    void onClickBuy(const TurnTableViewCxtData::LuckShopItemData& entry);
    // The wheel of the page on screen.
    TurnTableType pageWheel() const;

  private:
    Bnd::turntable::UITurnTableView* view() const { return getUI<Bnd::turntable::UITurnTableView>(); }
    void renderShop(Bnd::turntable::UITurnShopItem* item,
                    const TurnTableViewCxtData::LuckShopItemData& entry);
    void feedMarquee();
};
