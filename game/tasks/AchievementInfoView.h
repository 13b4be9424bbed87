#pragma once
// The achievement chain dialog: the held step with its progress, reward item, go and claim buttons,
// and the chain's other steps. Opened only for a chain the task model holds.

#include <memory>

#include "engine/ui/Types.h"
#include "game/tasks/AchievementInfoViewCxtData.h"
#include "ui/widgets/BasicMotionUIView.h"

class AchievementInfoView : public vell::ui::BasicMotionUIView {
  public:
    std::shared_ptr<AchievementInfoViewCxtData> contextData;

    ~AchievementInfoView() override;
    void SetWindowId() override;
    void InitWindowData() override;
    void ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> data) override;
    void onDisplayUI() override;
    void DestroyWindow() override;

  private:
    void initButtons();
    bool buttonsReady_ = false;
};
