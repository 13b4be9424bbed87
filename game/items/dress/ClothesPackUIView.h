#pragma once
// The wardrobe: a page of every piece of a menu kind with the collection progress and a page of
// every suit with its owned share; a tap opens the piece's or the suit's detail dialog.

#include <cstdint>
#include <memory>

#include "engine/runtime/Subscription.h"
#include "game/items/dress/ClothesPackViewCxtData.h"
#include "net/EventHandler.h"
#include "net/messages/street.pb.h"
#include "ui/bindings/clothes/clothesBindings.h"
#include "ui/framework/UIWindowBase.h"

class ClothesPackUIView : public vell::ui::UIWindowBase, public vell::core::EventHandler {
  public:
    std::shared_ptr<ClothesPackViewCxtData> contextData;
    engine::runtime::Weak<Bnd::clothes::UIClothesTabItem> currentTab;
    ApparelMenuType curSeltype = ApparelMenuType::All;
    bool initSuit = false;

    void SetWindowId() override;
    void InitWindow() override;
    void InitWindowData() override;
    void ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> data) override;
    void DestroyWindow() override;
    void onDisplayUI() override;
    void onEnable() override;
    void onDisable() override;

    void onTypeChange();
    void selectTab(Bnd::clothes::UIClothesTabItem& tab, ApparelMenuType type);
    void SyncExpireApparelMsg(const moraline::SyncExpireApparelMsg& message);
    const vell::core::MethodTable& eventMethods() const override;

  private:
    Bnd::clothes::UIClothesPackViewUI* view() const { return getUI<Bnd::clothes::UIClothesPackViewUI>(); }
    engine::runtime::Subscription typeChanged_;
};
