#pragma once
// Announces an apprentice met on travel; "later" closes it (running its close callback), "train"
// jumps to the apprentice home.

#include <memory>

#include "game/apprentices/ApprenticeRewardsViewCxtData.h"
#include "ui/widgets/BasicMotionUIView.h"

class ApprenticeRewardsView : public vell::ui::BasicMotionUIView {
  public:
    std::shared_ptr<ApprenticeRewardsViewCxtData> contextData;

    void SetWindowId() override;
    void InitWindowData() override;
    void InitWindow() override;
    void ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> data) override;
    void onDisplayUI() override;
    void hide() override;
    void toTraining();
    // The window closes without a closing tween.
    void QuitAnimation(std::function<void()> callBack) override;
    void DestroyWindow() override;
};
