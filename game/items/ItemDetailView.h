#pragma once
// The item tip: name, effect and source of an item, placed against its icon with the arrow at the
// icon's centre; the next touch end anywhere closes it. ItemDetailInfoView is the same panel as an
// embeddable sub-view.

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/runtime/Subscription.h"
#include "game/items/ItemInfoViewCxtData.h"
#include "ui/bindings/common/commonBindings.h"
#include "ui/framework/BaiscViewController.h"
#include "ui/framework/UIWindowBase.h"

class ItemDetailView : public vell::ui::UIWindowBase {
  public:
    std::shared_ptr<ItemInfoViewCxtData> contextData;

    void SetWindowId() override;
    void InitWindowData() override;
    void adapterUI() override {}
    void ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> data) override;
    void onDisplayUI() override;
    void DestroyWindow() override;

  private:
    engine::runtime::Subscription touchEnd_;
};

class ItemDetailInfoView : public vell::ui::BaiscViewController<Bnd::common::UIItemDetailInfoView> {
  public:
    ItemDetailInfoView(Bnd::common::UIItemDetailInfoView* binding,
                       std::shared_ptr<ItemInfoViewCxtData> model);

    void initData(std::vector<std::any> param) override;
    void initUI() override { onDisplayUI(); }
    void initEvent() override {}
    void onDisplayUI() override;

    std::shared_ptr<ItemInfoViewCxtData> model;
};

// Fills the panel's texts and icon from the model.
void drawItemInfo(Bnd::common::UIItemDetailInfoView& panel, const ItemInfoViewCxtData& model,
                  const std::function<void(engine::ui::Loader&, const std::string&)>& loadImage);
