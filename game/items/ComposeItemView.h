#pragma once
// The composition dialog: the item to make, its first ingredient with owned and needed counts, a
// count slider and the compose button. A greyed button stays grey until the dialog shows again.

#include <memory>

#include "game/items/ComposeItemCxtData.h"
#include "ui/widgets/BasicMotionUIView.h"

class ComposeItemView : public vell::ui::BasicMotionUIView {
  public:
    std::shared_ptr<ComposeItemCxtData> contextData;

    void SetWindowId() override;
    void InitWindowData() override;
    void ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> data) override;
    void ScrollOnChange(std::int64_t itemNums);
    void onDisplayUI() override;
    void DestroyWindow() override;

  private:
    void initSlider();
    engine::ui::Vec2 effectPos_{};
};
