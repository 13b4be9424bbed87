#pragma once
// The try-on window: the avatar in the whole suit of a piece; a tap on a piece takes it off or puts
// it on again. Nothing is saved.

#include <memory>

#include "game/items/dress/ClothingViewCxtData.h"
#include "ui/bindings/common/commonBindings.h"
#include "ui/framework/UIWindowBase.h"

class ClothingView : public vell::ui::UIWindowBase {
  public:
    std::shared_ptr<ClothingViewCxtData> contextData;

    void SetWindowId() override;
    void InitWindow() override;
    void InitWindowData() override;
    void ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> data) override;
    void DestroyWindow() override;
    void onBatchUpdate() override;
    void onDisplayUI() override;

    void onclickApparel(Bnd::common::UIClothesItem& item);

  private:
    Bnd::common::UIClothingView* view() const { return getUI<Bnd::common::UIClothingView>(); }
    void showSkins();
};
