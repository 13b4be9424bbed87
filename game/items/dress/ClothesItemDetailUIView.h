#pragma once
// The apparel detail dialog: an apparel piece (or any item) with its description, fashion bonus,
// owned count and the places where it is obtained, each with a button that jumps there.

#include <memory>

#include "game/items/dress/ClothesItemDetailCxtData.h"
#include "ui/bindings/common/commonBindings.h"
#include "ui/widgets/BasicMotionUIView.h"

class ClothesItemDetailUIView : public vell::ui::BasicMotionUIView {
  public:
    static constexpr float kNoSourceHeight = 463;

    std::shared_ptr<ClothesItemDetailCxtData> contextData;

    void SetWindowId() override;
    void InitWindow() override;
    void InitWindowData() override;
    void ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> data) override;
    void DestroyWindow() override;
    void onDisplayUI() override;

  private:
    Bnd::common::UIClothesDetailViewUI* view() const { return getUI<Bnd::common::UIClothesDetailViewUI>(); }
};
