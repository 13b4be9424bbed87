#pragma once
// The order query: a dialog with a "completed" and a "not completed" tab.

#include <memory>

#include "game/commerce/OrderDetailViewCxtData.h"
#include "ui/widgets/BasicMotionUIView.h"

class OrderDetailView : public vell::ui::BasicMotionUIView {
  public:
    std::shared_ptr<OrderDetailViewCxtData> contextData;

    void SetWindowId() override;
    void InitWindowData() override;
    void InitWindow() override;
    void ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> data) override;
    void DestroyWindow() override;

  private:
    void draw();
};
