#pragma once
// The diamond exchange dialog: a slider over the owned star diamonds, the cost and the gain, and the
// exchange button.

#include <memory>

#include "game/commerce/ExchangeDiamonViewCxtData.h"
#include "ui/widgets/BasicMotionUIView.h"

class ExchangeDiamonView : public vell::ui::BasicMotionUIView {
  public:
    std::shared_ptr<ExchangeDiamonViewCxtData> contextData;

    void SetWindowId() override;
    void InitWindowData() override;
    void ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> data) override;
    void onDisplayUI() override;
    void hide() override;
    void DestroyWindow() override;
};
