#pragma once
// The sound window: toggles the music and the effects on and off; the choice is stored.

#include <memory>

#include "login/SoundControlCxtData.h"
#include "ui/widgets/BasicMotionUIView.h"

class SoundControlView : public vell::ui::BasicMotionUIView {
  public:
    std::shared_ptr<SoundControlCxtData> contextData;

    void SetWindowId() override;
    void InitWindowData() override;
    void InitWindow() override;
    void ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> context) override;

    // One click on a toggle: 1 becomes 0, anything else 1; the choice is stored.
    void toggleBgSound();
    void toggleEffectSound();
    // The page of a toggle's `status` controller for a factor: 0 on, 1 off.
    static int statusPage(float factor) { return factor == 1.0f ? 0 : 1; }

  private:
    void showToggles();
};
