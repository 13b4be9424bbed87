#pragma once
// The journey's item dialog: the item, its effect and source, the count slider and the use button.

#include <memory>

#include "game/apprentices/UseMedicineViewCxtData.h"
#include "ui/widgets/BasicMotionUIView.h"

class UseMedicineView : public vell::ui::BasicMotionUIView {
  public:
    std::shared_ptr<UseMedicineViewCxtData> contextData;

    void SetWindowId() override;
    void InitWindowData() override;
    void InitWindow() override;
    void ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> data) override;
    void onDisplayUI() override;
    void DestroyWindow() override;
};
