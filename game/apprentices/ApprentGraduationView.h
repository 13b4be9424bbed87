#pragma once
// The graduation dialog: shows the graduate; a click anywhere closes it.

#include <memory>

#include "game/apprentices/ApprentGraduationCxtData.h"
#include "ui/widgets/BasicMotionUIView.h"

class ApprentGraduationView : public vell::ui::BasicMotionUIView {
  public:
    std::shared_ptr<ApprentGraduationCxtData> contextData;

    void SetWindowId() override;
    void InitWindowData() override;
    void InitWindow() override;
    void ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> data) override;
    void onDisplayUI() override;
    void DestroyWindow() override;
};
