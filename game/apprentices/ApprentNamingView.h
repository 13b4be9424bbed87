#pragma once
// The naming dialog of an apprentice: free first naming (page 0) or a paid rename (page 1).

#include <memory>

#include "game/apprentices/ApprentNamingCxtData.h"
#include "ui/widgets/BasicMotionUIView.h"

class ApprentNamingView : public vell::ui::BasicMotionUIView {
  public:
    std::shared_ptr<ApprentNamingCxtData> contextData;

    void SetWindowId() override;
    void InitWindowData() override;
    void InitWindow() override;
    void ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> data) override;
    void onDisplayUI() override;
    void DestroyWindow() override;

    void RandomName();
};
