#pragma once
// The bag window: props four to a row (a tap opens the detail panel under the row) and recipes three
// to a row, each with a compose button; it refreshes after every use or composition answer.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/runtime/Subscription.h"
#include "game/items/BagPackCxtData.h"
#include "ui/bindings/bagpack/bagpackBindings.h"
#include "ui/framework/UIWindowBase.h"

class BagPackUIView : public vell::ui::UIWindowBase {
  public:
    std::shared_ptr<BagPackCxtData> contextData;
    std::int64_t currentItemId = -1;
    engine::runtime::Weak<Bnd::bagpack::UIBagItemMc> currentItem;
    bool moveing = false;

    void SetWindowId() override;
    void InitWindowData() override;
    void InitWindow() override;
    void ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> data) override;
    void onDisplayUI() override;
    void DestroyWindow() override;

    void onTabChange();
    // Selects (or, when it is the selected one, unselects) the entry of a props row.
    void selectEntry(Bnd::bagpack::UIBagItemMc& entry, const BagPackCxtData::BagItemCxtData& data,
                     engine::ui::Component& row);
    void unSelect(bool fit);
    // Scrolls the list so that the row, at its grown height, shows between the list's top and the
    // bottom of the UI root.
    void scrollRowIntoView(engine::ui::Component& row, float grownHeight);
    BagPackTabType currentTab() const;

  private:
    void bindRows();
    engine::runtime::Subscription tabChanged_;
    engine::runtime::Weak<engine::ui::Component> panelRow_;
    BagPackCxtData::ItemFuncType currentFunc_ = BagPackCxtData::ItemFuncType::Normal;
    std::shared_ptr<std::vector<BagPackCxtData::BagLineItemData>> rows_;
};
