#pragma once
// The not-enough-item dialog: the item, its description and where it is obtained, each source with a
// jump button; the dialog stays open after a jump.

#include <memory>

#include "game/items/NoEnoughItemCxtData.h"
#include "ui/widgets/BasicMotionUIView.h"

class NoEnoughItemView : public vell::ui::BasicMotionUIView {
  public:
    std::shared_ptr<NoEnoughItemCxtData> contextData;

    void SetWindowId() override;
    void InitWindowData() override;
    void InitWindow() override;
    void ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> data) override;
    void onDisplayUI() override;
    void DestroyWindow() override;
};
